#include "shopsetup/ui/employees_commands.h"
#include "shopsetup/ui/store_details_commands.h"
#include "shopsetup/ui/system_setup_commands.h"

#include <QTest>

using E = EmployeesCommand;
using S = StoreDetailsCommand;

// The enabling rules of the administration windows, as tables of window state.
class TestAdminCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void employees_data();
    void employees();
    void storeDetails_data();
    void storeDetails();
    void systemSetup();
};

void TestAdminCommands::employees_data()
{
    QTest::addColumn<EmployeesState>("state");
    QTest::addColumn<QList<EmployeesCommand>>("enabled");
    QTest::addColumn<bool>("panelShown");
    const QList<E> always = {E::Search, E::RightsPanel, E::Close};
    const QList<E> editing = {E::Save, E::Delete, E::Image, E::SetPassword};
    QTest::newRow("supervisor on a user, middle row")
        << EmployeesState{1, false, 3, 1, 2}
        << QList<E>{E::AddNew, E::ChooseLevel, E::First, E::Previous, E::Next, E::Last} + editing + always << true;
    QTest::newRow("supervisor with an exclusive in the register")
        << EmployeesState{1, true, 3, 0, 2} << QList<E>{E::AddNew, E::Next, E::Last} + editing + always << true;
    QTest::newRow("supervisor on the exclusive's row")
        << EmployeesState{1, true, 3, 2, 3} << QList<E>{E::AddNew, E::First, E::Previous} + always << true;
    QTest::newRow("exclusive on the exclusive's row")
        << EmployeesState{3, true, 3, 2, 3}
        << QList<E>{E::AddNew, E::ChooseLevel, E::First, E::Previous} + editing + always << true;
    QTest::newRow("user") << EmployeesState{2, false, 3, 1, 2}
                          << QList<E>{E::First, E::Previous, E::Next, E::Last} + always << false;
    QTest::newRow("supervisor, empty register") << EmployeesState{1, false, 0, -1, 0}
                                                << QList<E>{E::AddNew} + always << true;
}

void TestAdminCommands::employees()
{
    QFETCH(EmployeesState, state);
    QFETCH(QList<EmployeesCommand>, enabled);
    QFETCH(bool, panelShown);
    std::sort(enabled.begin(), enabled.end());
    const CommandStates<EmployeesCommand> states = employeesCommandStates(state);
    QCOMPARE(states.enabled(), enabled);
    QCOMPARE(states.isShown(E::RightsPanel), panelShown);
}

void TestAdminCommands::storeDetails_data()
{
    QTest::addColumn<StoreDetailsState>("state");
    QTest::addColumn<QList<StoreDetailsCommand>>("enabled");
    const QList<S> common = {S::AddNew, S::Logo, S::SetMainDatabase, S::SetSecondDatabase, S::SetPictureFolder,
                             S::Close};
    QTest::newRow("locked") << StoreDetailsState{true, true} << QList<S>{S::Edit} + common;
    QTest::newRow("editing") << StoreDetailsState{false, true} << QList<S>{S::Save} + common;
    QTest::newRow("no shop open") << StoreDetailsState{true, false} << QList<S>{S::Close};
}

void TestAdminCommands::storeDetails()
{
    QFETCH(StoreDetailsState, state);
    QFETCH(QList<StoreDetailsCommand>, enabled);
    std::sort(enabled.begin(), enabled.end());
    QCOMPARE(storeDetailsCommandStates(state).enabled(), enabled);
}

void TestAdminCommands::systemSetup()
{
    using C = SystemSetupCommand;
    QCOMPARE(systemSetupCommandStates({true}).enabled(), (QList<C>{C::Ok, C::Cancel, C::ChooseFont}));
    QCOMPARE(systemSetupCommandStates({false}).enabled(), (QList<C>{C::Cancel, C::ChooseFont}));
}

QTEST_GUILESS_MAIN(TestAdminCommands)
#include "tst_admin_commands.moc"
