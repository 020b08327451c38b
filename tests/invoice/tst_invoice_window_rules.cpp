#include "invoice/invoice_window_state.h"

#include <QTest>

using namespace Qt::StringLiterals;

using C = InvoiceCommand;
using Mode = InvoiceWindowState::Mode;

class TestInvoiceWindowState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
    void editableBy_data();
    void editableBy();
};

namespace {

const QList<C> Always = {C::NewInvoice, C::FindByNumber, C::FindOfCustomer, C::Close, C::SearchAll,
                         C::PickCustomerFromList};
const QList<C> Shown = {C::PrintToPrinter, C::SupervisorUnlock, C::PrintBlankPaper, C::PrintForm, C::PrintReceipt};
const QList<C> Open = {C::ChooseBill, C::PickCustomerByCode, C::PickCustomerByName, C::EditVat, C::EditRemarks,
                       C::EditNotes};

QList<C> sorted(QList<C> commands)
{
    std::sort(commands.begin(), commands.end());
    return commands;
}

InvoiceWindowState stateOf(Mode mode, bool changed, bool lineCurrent)
{
    InvoiceWindowState state;
    state.mode = mode;
    state.linesChanged = changed;
    state.lineCurrent = lineCurrent;
    return state;
}

} // namespace

void TestInvoiceWindowState::enabledCommands_data()
{
    QTest::addColumn<InvoiceWindowState>("state");
    QTest::addColumn<QList<C>>("enabled");

    QTest::newRow("empty") << stateOf(Mode::Empty, false, false) << Always;
    QTest::newRow("read-only") << stateOf(Mode::ReadOnly, false, true) << Always + Shown;
    QTest::newRow("editable, no line") << stateOf(Mode::Editable, false, false) << Always + Shown + Open;
    QTest::newRow("editable, note changed on a line")
        << stateOf(Mode::Editable, true, true) << Always + Shown + Open + QList<C>{C::SaveLines, C::DeleteLine};
    QTest::newRow("unlocked") << stateOf(Mode::Unlocked, false, true)
                              << Always + Shown + Open
                                     + QList<C>{C::DeleteLine, C::EditQuantities, C::EditDiscount, C::EditBillNumber};
    QTest::newRow("printed, changes kept to save")
        << stateOf(Mode::Printed, true, true) << Always + Shown + QList<C>{C::SaveLines};
}

void TestInvoiceWindowState::enabledCommands()
{
    QFETCH(InvoiceWindowState, state);
    QFETCH(QList<C>, enabled);
    const auto states = invoiceCommandStates(state);
    QCOMPARE(states.enabled(), sorted(enabled));
    QVERIFY(!states.isEnabled(C::NewCustomer));
}

void TestInvoiceWindowState::editableBy_data()
{
    QTest::addColumn<QString>("saleDate");
    QTest::addColumn<qint64>("issuer");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("editable");

    QTest::newRow("today, own") << u"2568/03/01"_s << qint64(7) << 2 << true;
    QTest::newRow("today, another's, supervisor") << u"2568/03/01"_s << qint64(8) << 1 << true;
    QTest::newRow("today, another's") << u"2568/03/01"_s << qint64(8) << 2 << false;
    QTest::newRow("yesterday, own") << u"2568/02/29"_s << qint64(7) << 2 << false;
    QTest::newRow("yesterday, supervisor") << u"2568/02/29"_s << qint64(7) << 1 << false;
}

void TestInvoiceWindowState::editableBy()
{
    QFETCH(QString, saleDate);
    QFETCH(qint64, issuer);
    QFETCH(int, right);
    QTEST(InvoiceWindowState::editableBy(saleDate, u"2568/03/01"_s, issuer, 7, right), "editable");
}

QTEST_GUILESS_MAIN(TestInvoiceWindowState)
#include "tst_invoice_window_state.moc"
