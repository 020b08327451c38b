/*
 * Checks the cash drawer settings dialog: its captions and limits, the round trip of the port's
 * line parameters text, and how typed control text is cleaned before it is handed back. Each test
 * builds a DrawerSettingsWindow from a DrawerSettings value and reaches its controls by object
 * name through the WindowControls helpers.
 */
#include "devices/ui/drawer_settings_window.h"
#include "tests/devices/ui/window_controls.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowControls;

class TestDrawerSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsCaptions();
    void lineParametersRoundTrip_data();
    void lineParametersRoundTrip();
    void drawerTextReplacedUnlessEmpty_data();
    void drawerTextReplacedUnlessEmpty();
};

void TestDrawerSettingsWindow::showsCaptions()
{
    DrawerSettings current;
    current.controlText = u"AB"_s;
    // Only controlText is set, so the port keeps its default, which the window shows as Com1 in a
    // list of 16.
    const DrawerSettingsWindow window(current);
    QCOMPARE(window.objectName(), u"frmDrawer23T"_s);
    QCOMPARE(window.windowTitle(), u"กำหนดคุณสมบัติลิ้นชัก"_s);
    QCOMPARE(list(window, u"cboPort"_s)->count(), 16);
    QCOMPARE(list(window, u"cboPort"_s)->currentText(), u"Com1"_s);
    QCOMPARE(box(window, u"txtControl"_s)->text(), u"AB"_s);
    QCOMPARE(box(window, u"txtControl"_s)->maxLength(), 15);
    QCOMPARE(box(window, u"txtControl"_s)->toolTip(), u"ไม่เกิน 15 ตัว"_s);
    QCOMPARE(button(window, u"optFlow_3"_s)->text(), u"Xon/RTS"_s);
}

void TestDrawerSettingsWindow::lineParametersRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stopBits");

    // Both texts parse, so each must come back on accept exactly as given.
    QTest::newRow("odd, one and a half stop bits") << u"9600,O,7,1.5"_s << u"Odd"_s << u"1.5"_s;
    QTest::newRow("even, two stop bits") << u"19200,E,8,2"_s << u"Even"_s << u"2"_s;
}

void TestDrawerSettingsWindow::lineParametersRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, parity);
    QFETCH(QString, stopBits);

    DrawerSettings current;
    current.port.port = 7;
    current.port.lineParameters = text;
    DrawerSettingsWindow window(current);
    QCOMPARE(list(window, u"cboPort"_s)->currentText(), u"Com7"_s);
    QCOMPARE(list(window, u"cboParity"_s)->currentText(), parity);
    QCOMPARE(list(window, u"cboStopBits"_s)->currentText(), stopBits);

    window.accept();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.chosen().port.port, 7);
    QCOMPARE(window.chosen().port.lineParameters, text);
}

// Rows cover the cleaning of typed control text. An empty or all-space entry keeps the stored AB,
// and padding is trimmed. The box's maxLength of 15 stops the typed seventeen characters at
// fifteen, so FG is lost.
void TestDrawerSettingsWindow::drawerTextReplacedUnlessEmpty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handedBack");

    QTest::newRow("emptied") << QString() << u"AB"_s;
    QTest::newRow("spaces only") << u"   "_s << u"AB"_s;
    QTest::newRow("trimmed") << u" 7 "_s << u"7"_s;
    QTest::newRow("cut to fifteen") << u"0123456789ABCDEFG"_s << u"0123456789ABCDE"_s;
}

void TestDrawerSettingsWindow::drawerTextReplacedUnlessEmpty()
{
    QFETCH(QString, typed);
    QFETCH(QString, handedBack);

    DrawerSettings current;
    current.controlText = u"AB"_s;
    DrawerSettingsWindow window(current);
    QString committed;
    // The text handed to the callback and the text in chosen() must agree.
    window.setCommit([&committed](const DrawerSettings &chosen) {
        committed = chosen.controlText;
        return true;
    });
    // The box is cleared first so the typed keys replace AB rather than add to it; keyClicks sends
    // each character as a key press.
    box(window, u"txtControl"_s)->clear();
    QTest::keyClicks(box(window, u"txtControl"_s), typed);
    window.accept();
    QCOMPARE(committed, handedBack);
    QCOMPARE(window.chosen().controlText, handedBack);
}

QTEST_MAIN(TestDrawerSettingsWindow)
#include "tst_drawer_settings_window.moc"
