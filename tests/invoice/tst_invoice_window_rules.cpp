/*
 * Checks InvoiceWindowRules in two ways: which commands each window state enables, and whether a
 * saved invoice may be edited given its sale day, its issuer and the user's right. Expected
 * command lists are built from three shared groups plus the extras a state adds, and are sorted
 * before comparing.
 */
#include "invoice/invoice_window_rules.h"

#include <QTest>

using namespace Qt::StringLiterals;

using C = InvoiceWindowRules::Command;
using State = InvoiceWindowRules::State;
using Mode = State::Mode;

class TestInvoiceWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
    void editableBy_data();
    void editableBy();
};

namespace {

// Enabled in every row, even the empty mode with no invoice shown.
const QList<C> Always = {C::NewInvoice, C::FindByNumber, C::FindOfCustomer, C::Close, C::SearchAll,
                         C::PickCustomerFromList};
// Added in each mode that shows an invoice, Printed included.
const QList<C> Shown = {C::PrintToPrinter, C::SupervisorUnlock, C::PrintBlankPaper, C::PrintForm, C::PrintReceipt};
// Added only in the Editable and Unlocked rows; ReadOnly and Printed leave it out.
const QList<C> Open = {C::ChooseBill, C::PickCustomerByCode, C::PickCustomerByName, C::EditVat, C::EditRemarks,
                       C::EditNotes};

// enabled() is compared as an ordered list, so the expected list is put in enum order first.
QList<C> sorted(QList<C> commands)
{
    std::sort(commands.begin(), commands.end());
    return commands;
}

// Rows that leave out the last argument run without a customer register.
State stateOf(Mode mode, bool changed, bool lineCurrent, bool customerRegister = false)
{
    State state;
    state.mode = mode;
    state.linesChanged = changed;
    state.lineCurrent = lineCurrent;
    state.customerRegister = customerRegister;
    return state;
}

} // namespace

void TestInvoiceWindowRules::enabledCommands_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<C>>("enabled");

    QTest::newRow("empty") << stateOf(Mode::Empty, false, false) << Always;
    QTest::newRow("empty, register at hand") << stateOf(Mode::Empty, false, false, true) << Always;
    QTest::newRow("read-only") << stateOf(Mode::ReadOnly, false, true) << Always + Shown;
    QTest::newRow("read-only, register at hand") << stateOf(Mode::ReadOnly, false, true, true) << Always + Shown;
    QTest::newRow("editable, no line") << stateOf(Mode::Editable, false, false) << Always + Shown + Open;
    QTest::newRow("editable, no line, register at hand")
        << stateOf(Mode::Editable, false, false, true) << Always + Shown + Open;
    // SaveLines comes only with linesChanged, and DeleteLine only with a current line; the
    // editable row without a line has neither.
    QTest::newRow("editable, note changed on a line")
        << stateOf(Mode::Editable, true, true) << Always + Shown + Open + QList<C>{C::SaveLines, C::DeleteLine};
    // NewCustomer needs the register, an Editable mode and a current line together. The register
    // rows without a line, and the Printed ones, do not get it.
    QTest::newRow("editable on a line, register at hand")
        << stateOf(Mode::Editable, false, true, true)
        << Always + Shown + Open + QList<C>{C::DeleteLine, C::NewCustomer};
    // Unlocking adds the quantity, discount and bill-number edits on top of the Editable set.
    QTest::newRow("unlocked") << stateOf(Mode::Unlocked, false, true)
                              << Always + Shown + Open
                                     + QList<C>{C::DeleteLine, C::EditQuantities, C::EditDiscount, C::EditBillNumber};
    // A printed invoice with changed lines still offers SaveLines but loses the Open group.
    QTest::newRow("printed, changes kept to save")
        << stateOf(Mode::Printed, true, true) << Always + Shown + QList<C>{C::SaveLines};
    QTest::newRow("printed, register at hand")
        << stateOf(Mode::Printed, false, true, true) << Always + Shown;
}

void TestInvoiceWindowRules::enabledCommands()
{
    QFETCH(State, state);
    QFETCH(QList<C>, enabled);
    const auto states = InvoiceWindowRules::rules(state);
    QCOMPARE(states.enabled(), sorted(enabled));
    // No row hides any command.
    QCOMPARE(states.hidden(), QList<C>());
}

void TestInvoiceWindowRules::editableBy_data()
{
    QTest::addColumn<QString>("saleDate");
    QTest::addColumn<qint64>("issuer");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("editable");

    // The day text passed below and employee 7 stand for today and the current user; only the sale
    // day, issuer and right vary.
    QTest::newRow("today, own") << u"2568/03/01"_s << qint64(7) << 2 << true;
    QTest::newRow("today, another's, supervisor") << u"2568/03/01"_s << qint64(8) << 1 << true;
    QTest::newRow("today, another's") << u"2568/03/01"_s << qint64(8) << 2 << false;
    // An earlier sale day refuses editing whatever the right, even the right 1 that allows another
    // clerk's invoice of the same day.
    QTest::newRow("yesterday, own") << u"2568/02/29"_s << qint64(7) << 2 << false;
    QTest::newRow("yesterday, supervisor") << u"2568/02/29"_s << qint64(7) << 1 << false;
}

void TestInvoiceWindowRules::editableBy()
{
    QFETCH(QString, saleDate);
    QFETCH(qint64, issuer);
    QFETCH(int, right);
    QTEST(InvoiceWindowRules::editableBy(saleDate, u"2568/03/01"_s, issuer, 7, right), "editable");
}

QTEST_GUILESS_MAIN(TestInvoiceWindowRules)
#include "tst_invoice_window_rules.moc"
