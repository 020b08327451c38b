/*
 * Tests CustomerRegisterRules: rules(state) yields a CommandStates whose enabled and hidden lists
 * are checked, and checkedCommands(state) gives the checked view and order commands. The helpers
 * build a State from a default one by setting one field at a time, and they compose by value, as
 * in withHistory(browsing(1)). Each expected enabled list is Always plus the commands the row
 * adds, sorted, because enabled() is compared to a list in command order.
 */
#include "customers/customer_register_rules.h"

#include <QTest>

using Command = CustomerRegisterRules::Command;
using State = CustomerRegisterRules::State;

class TestCustomerRegisterRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
    void checkedCommands_data();
    void checkedCommands();
};

namespace {

// Enabled whatever the state.
const QList<Command> Always = {Command::AddNew, Command::PreviewList, Command::PrintList, Command::Search,
                               Command::Close, Command::FindByName, Command::FindByPhone, Command::ShowAll,
                               Command::FilterByGroup, Command::FilterByDistrict, Command::SortById,
                               Command::SortByName, Command::CreditReset, Command::SettleAll, Command::RecomputeAll,
                               Command::SpecialProcessing};
// Enabled while a row is current.
const QList<Command> OnARow = {Command::ChangeId, Command::SettleOne, Command::RecomputeOne,
                               Command::PurchaseSummary, Command::PurchaseDetails};

// A default State with only the number of rows in view set; editing and the other flags keep their
// defaults.
State browsing(int rows)
{
    State state;
    state.rowsInView = rows;
    return state;
}

State editing(int rows, bool hasDistrictCode)
{
    State state = browsing(rows);
    state.editing = true;
    state.hasDistrictCode = hasDistrictCode;
    return state;
}

// Takes the State by value and returns the changed copy, so it can wrap any other helper.
State withHistory(State state)
{
    state.historyShown = true;
    return state;
}

State maintenance(State state)
{
    state.maintenanceLogin = true;
    return state;
}

// Sorts by the Command enum's values, the order in which enabled() is expected to list commands.
QList<Command> sorted(QList<Command> commands)
{
    std::sort(commands.begin(), commands.end());
    return commands;
}

} // namespace

void TestCustomerRegisterRules::enabledCommands_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<Command>>("enabledBesides");
    QTest::addColumn<bool>("specialShown");
    // With no rows in view only the Always commands are enabled.
    QTest::newRow("empty view") << browsing(0) << QList<Command>{} << false;
    // A single row enables the row commands and Edit but not Delete, which needs a second row in
    // view.
    QTest::newRow("one row: no delete") << browsing(1) << (OnARow + QList{Command::Edit}) << false;
    QTest::newRow("two rows: delete") << browsing(2) << (OnARow + QList{Command::Edit, Command::Delete}) << false;
    // Editing swaps Edit for Save; without a district code only the province picker is offered.
    QTest::newRow("editing without district code: province only")
        << editing(2, false) << (OnARow + QList{Command::Save, Command::Delete, Command::ChooseProvince}) << false;
    // With a district code both pickers are offered, and with one row there is still no Delete.
    QTest::newRow("editing with district code: both pickers")
        << editing(1, true) << (OnARow + QList{Command::Save, Command::ChooseProvince, Command::ChooseDistrict})
        << false;
    QTest::newRow("history shown: report preview and print")
        << withHistory(browsing(1))
        << (OnARow + QList{Command::Edit, Command::PreviewReport, Command::PrintReport}) << false;
    // SpecialProcessing is in Always and so is enabled in every row, but only a maintenance login
    // stops it from being hidden.
    QTest::newRow("maintenance login: special processing shown")
        << maintenance(browsing(1)) << (OnARow + QList{Command::Edit}) << true;
}

void TestCustomerRegisterRules::enabledCommands()
{
    QFETCH(State, state);
    QFETCH(QList<Command>, enabledBesides);
    QFETCH(bool, specialShown);
    const CommandStates<Command> states = CustomerRegisterRules::rules(state);
    QCOMPARE(states.enabled(), sorted(Always + enabledBesides));
    QCOMPARE(states.hidden(), specialShown ? QList<Command>{} : QList{Command::SpecialProcessing});
}

void TestCustomerRegisterRules::checkedCommands_data()
{
    QTest::addColumn<State::RowSet>("rows");
    QTest::addColumn<State::Order>("order");
    QTest::addColumn<QList<Command>>("expected");
    QTest::newRow("at start") << State::RowSet::All << State::Order::ById
                              << QList{Command::ShowAll, Command::SortById};
    QTest::newRow("group by name") << State::RowSet::Group << State::Order::ByName
                                   << QList{Command::FilterByGroup, Command::SortByName};
    QTest::newRow("district by id") << State::RowSet::District << State::Order::ById
                                    << QList{Command::FilterByDistrict, Command::SortById};
}

void TestCustomerRegisterRules::checkedCommands()
{
    QFETCH(State::RowSet, rows);
    QFETCH(State::Order, order);
    QFETCH(QList<Command>, expected);
    State state;
    state.rows = rows;
    state.order = order;
    // The expected list is the row-set command followed by the order command.
    QCOMPARE(CustomerRegisterRules::checkedCommands(state), expected);
}

QTEST_GUILESS_MAIN(TestCustomerRegisterRules)
#include "tst_customer_register_rules.moc"
