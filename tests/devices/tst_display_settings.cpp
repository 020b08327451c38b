/*
 * Tests how DisplaySettings moves between the settings store and its fields. Covered are the
 * defaults from an empty store, the range check on the stored port number, the text each field is
 * saved as, the rules for taking the thank and standby texts from input boxes, and ShowDSP, which
 * is written directly rather than by save.
 */
#include "core/settings_store.h"
#include "devices/display_settings.h"
#include "tests/devices/temp_settings.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDisplaySettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsDefaultsFromEmptyStore();
    void readsStoredPortNumber_data();
    void readsStoredPortNumber();
    void storesWindowChoicesAsText();
    void emptyBoxesKeepTexts_data();
    void emptyBoxesKeepTexts();
    void remembersSwitchedOn();

private:
    TempSettings m_settings;
};

void TestDisplaySettings::readsDefaultsFromEmptyStore()
{
    const auto store = m_settings.fresh();
    const DisplaySettings settings = DisplaySettings::load(*store);

    // A fresh store holds no keys, so every field shows its default: port 2, 9600,N,8,1, the
    // default factory command set and the display switched off.
    QCOMPARE(settings.port.port, 2);
    QCOMPARE(settings.port.lineParameters, u"9600,N,8,1"_s);
    QCOMPARE(settings.port.flowControl, 0);
    QCOMPARE(settings.itemField, DisplayItemField::ProductCode);
    QCOMPARE(settings.commandSet, DisplayCommandSet::DefaultFactory);
    QCOMPARE(settings.thankText, u"THANK YOU. VISIT US AGAIN LATER, PLEASE."_s);
    QCOMPARE(settings.standbyText, u"NOW... WE ARE READY TO SERVICE YOU."_s);
    QCOMPARE(settings.switchedOn, false);
}

void TestDisplaySettings::readsStoredPortNumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("port");

    QTest::newRow("five") << u"5"_s << 5;
    QTest::newRow("sixteen") << u"16"_s << 16;
    // 16 is accepted but 17 is not, and empty or non-numeric text also falls back to port 2.
    QTest::newRow("empty keeps 2") << QString() << 2;
    QTest::newRow("seventeen keeps 2") << u"17"_s << 2;
    QTest::newRow("not a number keeps 2") << u"COM3"_s << 2;
}

void TestDisplaySettings::readsStoredPortNumber()
{
    QFETCH(QString, stored);
    QFETCH(int, port);

    const auto store = m_settings.fresh();
    store->setText(SettingsStore::PropertiesSection, u"CommPort2"_s, stored);
    QCOMPARE(DisplaySettings::load(*store).port.port, port);
}

void TestDisplaySettings::storesWindowChoicesAsText()
{
    const auto store = m_settings.fresh();
    DisplaySettings settings;
    settings.port.port = 3;
    settings.port.lineParameters = u"9600,O,7,1.5"_s;
    settings.port.flowControl = 1;
    settings.port.echo = true;
    settings.itemField = DisplayItemField::ProductName;
    settings.commandSet = DisplayCommandSet::Epson;
    settings.takeThankText(u"  ขอบคุณค่ะ  "_s);
    // Enum choices are saved as numbers ("1"), echo as "True", and the thank text trimmed but
    // otherwise unchanged.
    settings.save(*store);

    const QString &section = SettingsStore::PropertiesSection;
    QCOMPARE(store->text(section, u"CommPort2"_s), u"3"_s);
    QCOMPARE(store->text(section, u"Settings2"_s), u"9600,O,7,1.5"_s);
    QCOMPARE(store->text(section, u"Handshaking"_s), u"1"_s);
    QCOMPARE(store->text(section, u"Echo"_s), u"True"_s);
    QCOMPARE(store->text(section, u"ItemDSP"_s), u"1"_s);
    QCOMPARE(store->text(section, u"cCommand"_s), u"1"_s);
    QCOMPARE(store->text(section, u"DSPThank"_s), u"ขอบคุณค่ะ"_s);

    const DisplaySettings reloaded = DisplaySettings::load(*store);
    QCOMPARE(reloaded.port.port, 3);
    QCOMPARE(reloaded.port.echo, true);
    QCOMPARE(reloaded.itemField, DisplayItemField::ProductName);
    QCOMPARE(reloaded.commandSet, DisplayCommandSet::Epson);
    QCOMPARE(reloaded.thankText, u"ขอบคุณค่ะ"_s);
    // standbyText was never set, so it reloads as the default text.
    QCOMPARE(reloaded.standbyText, DisplaySettings::DefaultStandbyText);
}

void TestDisplaySettings::emptyBoxesKeepTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");

    // Empty or blank-only input keeps the old text; anything else replaces it after trimming.
    QTest::newRow("empty") << QString() << u"OLD TEXT"_s;
    QTest::newRow("blanks") << u"   "_s << u"OLD TEXT"_s;
    QTest::newRow("new") << u" NEW "_s << u"NEW"_s;
}

void TestDisplaySettings::emptyBoxesKeepTexts()
{
    QFETCH(QString, box);
    QFETCH(QString, expected);

    DisplaySettings settings;
    settings.thankText = u"OLD TEXT"_s;
    settings.standbyText = u"OLD TEXT"_s;
    settings.takeThankText(box);
    settings.takeStandbyText(box);
    QCOMPARE(settings.thankText, expected);
    QCOMPARE(settings.standbyText, expected);
}

void TestDisplaySettings::remembersSwitchedOn()
{
    const auto store = m_settings.fresh();
    // storeSwitchedOn writes ShowDSP ("1" or "0") straight to the store, without a DisplaySettings
    // object or save.
    DisplaySettings::storeSwitchedOn(*store, true);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"ShowDSP"_s), u"1"_s);
    QCOMPARE(DisplaySettings::load(*store).switchedOn, true);

    DisplaySettings::storeSwitchedOn(*store, false);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"ShowDSP"_s), u"0"_s);
    QCOMPARE(DisplaySettings::load(*store).switchedOn, false);
}

QTEST_GUILESS_MAIN(TestDisplaySettings)
#include "tst_display_settings.moc"
