/*
 * Tests how DrawerSettings moves between the settings store and its fields. Covered are the
 * defaults, the mode read from OpenDrawer with a fallback for bad text, the text each field is
 * saved as, and the trimming and length limit applied to the drawer control text. The drawer's
 * port fields go to the PropertiesSection and its mode and control text to the SettingsSection.
 */
#include "core/settings_store.h"
#include "devices/drawer_settings.h"
#include "tests/devices/temp_settings.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDrawerSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsDefaultsFromEmptyStore();
    void readsStoredMode_data();
    void readsStoredMode();
    void storesWindowChoicesAsText();
    void takesDrawerText_data();
    void takesDrawerText();

private:
    TempSettings m_settings;
};

void TestDrawerSettings::readsDefaultsFromEmptyStore()
{
    const auto store = m_settings.fresh();
    const DrawerSettings settings = DrawerSettings::load(*store);

    // The drawer defaults to port 1, while the display defaults to port 2; the control text
    // defaults to "0".
    QCOMPARE(settings.port.port, 1);
    QCOMPARE(settings.port.lineParameters, u"9600,N,8,1"_s);
    QCOMPARE(settings.mode, DrawerMode::OpenOnPayment);
    QCOMPARE(settings.controlText, u"0"_s);
}

void TestDrawerSettings::readsStoredMode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<DrawerMode>("mode");

    QTest::newRow("do not open") << u"1"_s << DrawerMode::DoNotOpen;
    QTest::newRow("via form") << u"4"_s << DrawerMode::PrinterViaForm;
    // A number outside the known modes and non-numeric text both fall back to OpenOnPayment.
    QTest::newRow("out of range") << u"9"_s << DrawerMode::OpenOnPayment;
    QTest::newRow("not a number") << u"serial"_s << DrawerMode::OpenOnPayment;
}

void TestDrawerSettings::readsStoredMode()
{
    QFETCH(QString, stored);
    QFETCH(DrawerMode, mode);

    const auto store = m_settings.fresh();
    store->setText(SettingsStore::SettingsSection, u"OpenDrawer"_s, stored);
    QCOMPARE(DrawerSettings::load(*store).mode, mode);
}

void TestDrawerSettings::storesWindowChoicesAsText()
{
    const auto store = m_settings.fresh();
    // storeMode writes OpenDrawer at once, and the later save leaves that "1" in place.
    DrawerSettings::storeMode(*store, DrawerMode::DoNotOpen);
    DrawerSettings settings;
    settings.port.port = 4;
    settings.port.lineParameters = u"2400,E,7,2"_s;
    settings.port.flowControl = 3;
    // Trimming removes only the outer blanks, so the escape character and the text after it are
    // kept.
    settings.takeControlText(u" \x1bp0 "_s);
    settings.save(*store);

    QCOMPARE(store->text(SettingsStore::SettingsSection, u"OpenDrawer"_s), u"1"_s);
    QCOMPARE(store->text(SettingsStore::SettingsSection, u"DrawControl"_s), u"\x1bp0"_s);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"CommPort"_s), u"4"_s);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"Settings"_s), u"2400,E,7,2"_s);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"Handshaking"_s), u"3"_s);
    // echo was never set, so it is saved as "False".
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"Echo"_s), u"False"_s);

    const DrawerSettings reloaded = DrawerSettings::load(*store);
    QCOMPARE(reloaded.mode, DrawerMode::DoNotOpen);
    QCOMPARE(reloaded.port.port, 4);
    QCOMPARE(reloaded.port.flowControl, 3);
    QCOMPARE(reloaded.controlText, u"\x1bp0"_s);
}

void TestDrawerSettings::takesDrawerText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");

    // Empty or blank input keeps the default "0". Other input is trimmed and cut to 15 characters,
    // so 17 letters keep A to O.
    QTest::newRow("empty keeps") << QString() << u"0"_s;
    QTest::newRow("blanks keep") << u"    "_s << u"0"_s;
    QTest::newRow("trimmed") << u" AB "_s << u"AB"_s;
    QTest::newRow("cut to 15") << u"ABCDEFGHIJKLMNOPQ"_s << u"ABCDEFGHIJKLMNO"_s;
}

void TestDrawerSettings::takesDrawerText()
{
    QFETCH(QString, box);
    QFETCH(QString, expected);

    DrawerSettings settings;
    settings.takeControlText(box);
    QCOMPARE(settings.controlText, expected);
}

QTEST_GUILESS_MAIN(TestDrawerSettings)
#include "tst_drawer_settings.moc"
