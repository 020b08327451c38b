/*
 * Runs CustomerListPrint::fill against each database engine and reads back the work database's
 * Customers table. The tests check which shop customers land there and in what order, how a long
 * address is split across two lines, and that the default template renders the filled list. Each
 * test builds a fresh CustomerPrintFixture, seeds customers with addCustomers or
 * addListedCustomer, and calls fill with a Selection built by selection(). The Selection type is
 * registered as a metatype so it can travel through QTest data columns.
 */
#include "customers/customer_list_print.h"
#include "data/database.h"
#include "tests/customers/customer_print_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CustomerListPrint::Selection)

// The customers a printed customer list holds, copied into the work database.
class TestCustomerListPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectsTheCustomersInOrder_data();
    void selectsTheCustomersInOrder();
    void addressOverTwoLines_data();
    void addressOverTwoLines();
    void templateRenders_data() { TestDatabase::addEngineRows(); }
    void templateRenders();
};

namespace {

using Scope = CustomerListPrint::Scope;

// Names whose order is the same in every collation; district codes of provinces 05, 10 and 50.
bool addCustomers(CustomerPrintFixture &fixture)
{
    return fixture.addListedCustomer({u"C01"_s, u"Charlie"_s, u"0501"_s, u"3"_s, 2})
           && fixture.addListedCustomer({u"C02"_s, u"Alpha"_s, u"1001"_s, u"3"_s, 0})
           && fixture.addListedCustomer({u"C03"_s, u"Bravo"_s, u"0502"_s, u"1"_s, 2})
           && fixture.addListedCustomer({u"C04"_s, u"Delta"_s, u"5001"_s, QString(), 2});
}

// Builds a Selection for any scope, and first doubles as the province code, so the Province rows
// pass their code as first. A number of 0 and empty bounds are the defaults for scopes that don't
// use them.
CustomerListPrint::Selection selection(Scope scope, const QString &first = {}, const QString &last = {},
                                       int number = 0, bool byName = false)
{
    CustomerListPrint::Selection chosen;
    chosen.scope = scope;
    chosen.first = first;
    chosen.last = last;
    chosen.provinceCode = first;
    chosen.number = number;
    chosen.byName = byName;
    return chosen;
}

// Reading by rowid returns rows in insertion order, so this gives the list in the order fill wrote
// it.
const QString PrintedOrder = u"SELECT CustomerId FROM Customers ORDER BY rowid"_s;

} // namespace

void TestCustomerListPrint::selectsTheCustomersInOrder_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<CustomerListPrint::Selection>("chosen");
    QTest::addColumn<QStringList>("expected");

    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: id range by id", e)
            << engine << selection(Scope::IdRange, u"C01"_s, u"C03"_s) << QStringList{u"C01"_s, u"C02"_s, u"C03"_s};
        // By name the range C01–C04 is printed Alpha, Bravo, Charlie, Delta, that is C02, C03,
        // C01, C04.
        QTest::addRow("%s: id range by name", e)
            << engine << selection(Scope::IdRange, u"C01"_s, u"C04"_s, 0, true)
            << QStringList{u"C02"_s, u"C03"_s, u"C01"_s, u"C04"_s};
        // Province "5" picks C01 (0501) and C03 (0502) but not C04 (5001), so a one-digit code
        // matches as 05 at the start of the district code.
        QTest::addRow("%s: province 5 is 05, not 50", e)
            << engine << selection(Scope::Province, u"5"_s) << QStringList{u"C01"_s, u"C03"_s};
        // Group 3 matches the fourth field of C01 and C02; zone 2 matches the fifth field of C01,
        // C03 and C04.
        QTest::addRow("%s: group", e) << engine << selection(Scope::Group, {}, {}, 3) << QStringList{u"C01"_s, u"C02"_s};
        QTest::addRow("%s: zone", e)
            << engine << selection(Scope::Zone, {}, {}, 2) << QStringList{u"C01"_s, u"C03"_s, u"C04"_s};
        QTest::addRow("%s: id range of nobody", e) << engine << selection(Scope::IdRange, u"X1"_s, u"X9"_s) << QStringList{};
        // Zero selects nobody even though C02 has zone 0 and C04 an empty group, so zero acts as
        // no choice rather than as a value to match.
        QTest::addRow("%s: group 0 selects nobody", e) << engine << selection(Scope::Group) << QStringList{};
        QTest::addRow("%s: zone 0 selects nobody", e) << engine << selection(Scope::Zone) << QStringList{};
    }
}

void TestCustomerListPrint::selectsTheCustomersInOrder()
{
    QFETCH(QString, engine);
    QFETCH(CustomerListPrint::Selection, chosen);
    QFETCH(QStringList, expected);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(addCustomers(fixture), qPrintable(fixture.shop().lastError()));
    // A row left from an earlier list lets the check below tell a replaced list from an untouched
    // one.
    QVERIFY(fixture.work().exec(u"INSERT INTO Customers (CustomerId) VALUES ('last list')"_s));

    const auto outcome = CustomerListPrint::fill(fixture.shop(), fixture.work(), chosen);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.customers, int(expected.size()));
    // nothing to print leaves the last list as it was
    QCOMPARE(fixture.workColumn(PrintedOrder), expected.isEmpty() ? QStringList{u"last list"_s} : expected);
}

void TestCustomerListPrint::addressOverTwoLines_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("addressLength");
    QTest::addColumn<QString>("line1Tail");
    QTest::addColumn<QString>("line2");

    const QString district = u"อำเภอเมืองเชียงใหม่ จังหวัดเชียงใหม่ 50200"_s;
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: 39 characters keep the sub-district", e)
            << engine << 39 << u" ตำบลสุเทพ"_s << district;
        QTest::addRow("%s: 40 characters move it to line 2", e)
            << engine << 40 << QString() << u"ตำบลสุเทพ "_s + district;
    }
}

void TestCustomerListPrint::addressOverTwoLines()
{
    QFETCH(QString, engine);
    QFETCH(int, addressLength);
    QFETCH(QString, line1Tail);
    QFETCH(QString, line2);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    ListedCustomer customer{u"C01"_s, u"ร้านยาว"_s, u"5001"_s, u"3"_s, 7};
    // leftJustified pads the street name with ก up to exactly addressLength characters, putting
    // the address on one side or the other of the 39/40 boundary.
    customer.address = u"ถนนห้วยแก้ว"_s.leftJustified(addressLength, u'ก');
    QVERIFY2(fixture.addListedCustomer(customer), qPrintable(fixture.shop().lastError()));

    const auto outcome = CustomerListPrint::fill(fixture.shop(), fixture.work(),
                                                 selection(Scope::IdRange, u"C01"_s, u"C01"_s));
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.customers, 1);
    auto row = fixture.work().query(u"SELECT Address1, Address2, ProvinceName, Telephone, AccountCode, Zone, "
                                    "AmtBalance, ContactName FROM Customers"_s);
    QVERIFY2(row && row->next(), qPrintable(fixture.work().lastError()));
    QCOMPARE(row->value(0).toString(), customer.address + line1Tail);
    QCOMPARE(row->value(1).toString(), line2);
    // The province column joins province and postcode with two spaces. The telephone, account,
    // zone, balance and contact columns come from the fixture's customer, whose fifth field 7
    // appears as both account code and zone.
    QCOMPARE(row->value(2).toString(), u"จังหวัดเชียงใหม่  50200"_s);
    QCOMPARE(row->value(3).toString(), u"053-111222"_s);
    QCOMPARE(row->value(4).toString(), u"7"_s);
    QCOMPARE(row->value(5).toInt(), 7);
    QCOMPARE(Money::fromVariant(row->value(6)), Money::fromBaht(3800));
    QCOMPARE(row->value(7).toString(), u"คุณสมศรี"_s);
}

void TestCustomerListPrint::templateRenders()
{
    QFETCH(QString, engine);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(fixture.addCompany(), qPrintable(fixture.work().lastError()));
    QVERIFY2(addCustomers(fixture), qPrintable(fixture.shop().lastError()));
    const auto outcome = CustomerListPrint::fill(fixture.shop(), fixture.work(),
                                                 selection(Scope::IdRange, u"C01"_s, u"C04"_s));
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));

    QString error;
    const auto text = fixture.renderedText(CustomerListPrint::DefaultTemplate, &error);
    QVERIFY2(text, qPrintable(error));
    // 15,200.00 equals four times the 3,800 balance that addressOverTwoLines reads for one fixture
    // customer, and the count line names four customers for the C01–C04 range.
    for (const QString &part : {CustomerPrintFixture::ShopName, u"Delta"_s, u"12 ถนนนิมมาน ตำบลสุเทพ"_s,
                                u"จังหวัดเชียงใหม่  50200"_s, u"รวม 4 ราย"_s, u"15,200.00"_s})
        QVERIFY2(text->contains(part), qPrintable(u"\"%1\" missing from:\n%2"_s.arg(part, *text)));
}

QTEST_MAIN(TestCustomerListPrint)
#include "tst_customer_list_print.moc"
