/*
 * Tests SalesReportRules::rules, which maps the sales summary window's state to the commands it
 * enables. The state covers the viewer's right, the kind of report built if any, whether a detail
 * is built, whether a build is running, and whether sales tax is shown. Each row lists the
 * expected enabled commands, and in every row no command is hidden.
 */
#include "reports/sales_report_rules.h"

#include <QTest>

using C = SalesReportRules::Command;
using State = SalesReportRules::State;
using Commands = QList<C>;

// Which of the sales summary's commands each state of the window offers.
class TestSalesReportRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
};

namespace {

// The report choices are enabled in every tested state except while building.
const Commands Kinds{C::Bills, C::Products, C::Customer, C::CustomerPrefix, C::CustomerGroup, C::ChooseTemplate};
// Output commands appear only once a report is built or sales tax is shown.
const Commands Outputs{C::Preview, C::Print, C::ExportCsv, C::ExportXlsx};

// The braces fill State's fields in declaration order. salesTaxShown is set separately where
// needed.
State stateOf(int right, std::optional<SalesReportKind> built, bool detail = false, bool building = false)
{
    return {right, built, detail, building};
}

// Rows may list commands in any order, but enabled() must return them already sorted for the
// comparison to pass.
Commands sorted(Commands commands)
{
    std::sort(commands.begin(), commands.end());
    return commands;
}

} // namespace

void TestSalesReportRules::enabledCommands_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Commands>("enabled");
    QTest::newRow("opened, right 1") << stateOf(1, std::nullopt)
                                     << Kinds + Commands{C::Salesperson, C::SalesTax, C::Exit, C::Close};
    // Right 2 loses Salesperson and SalesTax, which rights 1 and 3 both get.
    QTest::newRow("opened, right 2") << stateOf(2, std::nullopt) << Kinds + Commands{C::Exit, C::Close};
    QTest::newRow("opened, right 3") << stateOf(3, std::nullopt)
                                     << Kinds + Commands{C::Salesperson, C::SalesTax, C::Exit, C::Close};
    // A built bill list adds BuildDetail and BillLines. ShowDetail appears only once the detail is
    // built.
    QTest::newRow("bills built") << stateOf(2, SalesReportKind::Bills)
                                 << Kinds + Outputs + Commands{C::BuildDetail, C::BillLines, C::Exit, C::Close};
    QTest::newRow("detail built") << stateOf(2, SalesReportKind::Bills, true)
                                  << Kinds + Outputs
                                         + Commands{C::BuildDetail, C::ShowDetail, C::BillLines, C::Exit, C::Close};
    // A built product summary offers neither bill lines nor a detail.
    QTest::newRow("products built") << stateOf(2, SalesReportKind::Products) << Kinds + Outputs
                                                                                   + Commands{C::Exit, C::Close};
    QTest::newRow("group built") << stateOf(2, SalesReportKind::CustomerGroup)
                                 << Kinds + Outputs + Commands{C::BillLines, C::Exit, C::Close};
    // A built salesperson report gets BuildDetail and BillLines just as the bill list does.
    QTest::newRow("salesperson built") << stateOf(1, SalesReportKind::Salesperson)
                                       << Kinds + Outputs
                                              + Commands{C::Salesperson, C::SalesTax, C::BuildDetail, C::BillLines,
                                                         C::Exit, C::Close};
    State salesTax = stateOf(3, std::nullopt);
    salesTax.salesTaxShown = true;
    QTest::newRow("sales tax shown") << salesTax
                                     << Kinds + Outputs + Commands{C::Salesperson, C::SalesTax, C::Exit, C::Close};
    // While building, only CancelBuild stays enabled, so even Exit and Close are off.
    QTest::newRow("building") << stateOf(1, SalesReportKind::Bills, true, true) << Commands{C::CancelBuild};
}

void TestSalesReportRules::enabledCommands()
{
    QFETCH(State, state);
    QFETCH(Commands, enabled);
    const CommandStates<C> states = SalesReportRules::rules(state);
    QCOMPARE(states.enabled(), sorted(enabled));
    // In every row, commands are disabled rather than hidden.
    QCOMPARE(states.hidden(), Commands());
}

QTEST_GUILESS_MAIN(TestSalesReportRules)
#include "tst_sales_report_rules.moc"
