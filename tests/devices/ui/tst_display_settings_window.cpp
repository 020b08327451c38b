/*
 * Drives the display settings dialog through its named child controls and checks what it shows and
 * what it hands back. Each test builds a DisplaySettingsWindow from a DisplaySettings value and
 * reaches its lists, boxes and buttons by object name through the WindowControls helpers. It then
 * either reads chosen() after accept() or records what the callback given to setCommit receives.
 * The cases cover the fixed list entries and captions, the parsing and rebuilding of the
 * comma-separated line parameters text, a commit callback that keeps the dialog open by refusing,
 * cancel skipping the callback, and the itemFieldClicked and commandSetClicked signals sent as
 * options are clicked.
 */
#include "devices/ui/display_settings_window.h"
#include "tests/devices/ui/window_controls.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowControls;

// Each private slot is one Qt Test case, and a slot ending in _data feeds its rows to the case of
// the same name through QFETCH.
class TestDisplaySettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsListsAndCaptions();
    void showsOptionCaptions_data();
    void showsOptionCaptions();
    void lineParametersRoundTrip_data();
    void lineParametersRoundTrip();
    void handsBackChoice();
    void refusedChoiceKeepsWindowOpen();
    void cancelHandsNothingOn();
    void optionsAnnounceClicksAtOnce();
};

namespace {

// Returns a default-constructed DisplaySettings with only the three port fields replaced, so every
// other field keeps its default value.
DisplaySettings settingsWith(int port, const QString &lineParameters, int flowControl)
{
    DisplaySettings settings;
    settings.port.port = port;
    settings.port.lineParameters = lineParameters;
    settings.port.flowControl = flowControl;
    return settings;
}

} // namespace

void TestDisplaySettingsWindow::showsListsAndCaptions()
{
    // A default DisplaySettings is enough here because the checks below read only list contents,
    // limits and captions, not which entries are selected.
    const DisplaySettingsWindow window(DisplaySettings{});
    QCOMPARE(window.objectName(), u"frmDisplay23T"_s);
    QCOMPARE(window.windowTitle(), u"กำหนดคุณสมบัติ Customer Display"_s);

    QStringList ports;
    // The expected port list is Com1 through Com16, built in a loop rather than spelled out.
    for (int port = 1; port <= 16; ++port)
        ports << u"Com%1"_s.arg(port);
    // entries() reads the item texts in index order, so each comparison checks order as well as
    // content.
    QCOMPARE(entries(list(window, u"cboPort"_s)), ports);
    QCOMPARE(entries(list(window, u"cboSpeed"_s)),
             QStringList({u"110"_s, u"300"_s, u"600"_s, u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s, u"14400"_s,
                          u"19200"_s, u"28800"_s, u"38400"_s, u"56000"_s, u"57600"_s, u"115200"_s, u"128000"_s,
                          u"256000"_s}));
    QCOMPARE(entries(list(window, u"cboDataBits"_s)), QStringList({u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
    QCOMPARE(entries(list(window, u"cboParity"_s)),
             QStringList({u"Even"_s, u"Odd"_s, u"None"_s, u"Mark"_s, u"Space"_s}));
    QCOMPARE(entries(list(window, u"cboStopBits"_s)), QStringList({u"1"_s, u"1.5"_s, u"2"_s}));

    // Both display line boxes must share the same length limit and tool tip.
    for (const QString &name : {u"txtDSP_1"_s, u"txtDSP_2"_s}) {
        QCOMPARE(box(window, name)->maxLength(), 40);
        QCOMPARE(box(window, name)->toolTip(), u"ไม่เกิน 15 ตัว"_s);
    }
    QCOMPARE(button(window, u"cmdOK"_s)->text(), u"OK"_s);
    // cmdOK must be the dialog's default button, so pressing Enter in the dialog triggers it.
    QVERIFY(window.findChild<QPushButton *>(u"cmdOK"_s)->isDefault());
    QCOMPARE(button(window, u"cmdCancel"_s)->text(), u"Cancel"_s);
}

// One row per radio option, each checked in a fresh window. The number after the underscore
// matches the value the option hands back, as handsBackChoice and optionsAnnounceClicksAtOnce
// confirm: optFlow_1 gives flow control 1, optItem_1 gives ProductName and optCom_1 gives Epson.
void TestDisplaySettingsWindow::showsOptionCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("echo off") << u"optEcho_0"_s << u"Off"_s;
    QTest::newRow("echo on") << u"optEcho_1"_s << u"On"_s;
    QTest::newRow("no flow control") << u"optFlow_0"_s << u"None"_s;
    QTest::newRow("xon/xoff") << u"optFlow_1"_s << u"Xon/Xoff"_s;
    QTest::newRow("rts") << u"optFlow_2"_s << u"RTS"_s;
    QTest::newRow("xon/rts") << u"optFlow_3"_s << u"Xon/RTS"_s;
    QTest::newRow("product code") << u"optItem_0"_s << u"รหัสสินค้า"_s;
    QTest::newRow("product name") << u"optItem_1"_s << u"ชื่อสินค้า"_s;
    QTest::newRow("default factory") << u"optCom_0"_s << u"0. Default Factory"_s;
    QTest::newRow("epson") << u"optCom_1"_s << u"1. Epson Mode"_s;
}

void TestDisplaySettingsWindow::showsOptionCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    const DisplaySettingsWindow window(DisplaySettings{});
    QCOMPARE(button(window, name)->text(), caption);
}

// Each row gives a stored line parameters text, the entries the four lists should show after
// parsing it, and the text the window rebuilds on accept. The text has the form speed, parity
// letter, data bits, stop bits. The letter picks the parity entry it starts, so O selects Odd. The
// rebuilt letter is always a capital, so 110,m,6,1 comes back as 110,M,6,1. A text that does not
// parse leaves the lists at 9600, None, 8 and 1, so it comes back as 9600,N,8,1.
void TestDisplaySettingsWindow::lineParametersRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("dataBits");
    QTest::addColumn<QString>("stopBits");
    QTest::addColumn<QString>("handedBack");

    QTest::newRow("odd, one and a half stop bits")
        << u"9600,O,7,1.5"_s << u"9600"_s << u"Odd"_s << u"7"_s << u"1.5"_s << u"9600,O,7,1.5"_s;
    QTest::newRow("start-up line") << u"9600,N,8,1"_s << u"9600"_s << u"None"_s << u"8"_s << u"1"_s
                                   << u"9600,N,8,1"_s;
    QTest::newRow("six-digit speed, two stop bits")
        << u"115200,E,5,2"_s << u"115200"_s << u"Even"_s << u"5"_s << u"2"_s << u"115200,E,5,2"_s;
    QTest::newRow("small letter for mark") << u"110,m,6,1"_s << u"110"_s << u"Mark"_s << u"6"_s << u"1"_s
                                           << u"110,M,6,1"_s;
    QTest::newRow("space, four data bits")
        << u"256000,S,4,1.5"_s << u"256000"_s << u"Space"_s << u"4"_s << u"1.5"_s << u"256000,S,4,1.5"_s;
    QTest::newRow("not a line parameters text")
        << u"fast"_s << u"9600"_s << u"None"_s << u"8"_s << u"1"_s << u"9600,N,8,1"_s;
}

void TestDisplaySettingsWindow::lineParametersRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, speed);
    QFETCH(QString, parity);
    QFETCH(QString, dataBits);
    QFETCH(QString, stopBits);
    QFETCH(QString, handedBack);

    // Port 16 and flow control 3 are the last entries of their ranges, so selecting the end of
    // each list is checked too. Echo keeps its default and must show as the Off option.
    DisplaySettingsWindow window(settingsWith(16, text, 3));
    QCOMPARE(list(window, u"cboPort"_s)->currentText(), u"Com16"_s);
    QCOMPARE(list(window, u"cboSpeed"_s)->currentText(), speed);
    QCOMPARE(list(window, u"cboParity"_s)->currentText(), parity);
    QCOMPARE(list(window, u"cboDataBits"_s)->currentText(), dataBits);
    QCOMPARE(list(window, u"cboStopBits"_s)->currentText(), stopBits);
    QVERIFY(button(window, u"optFlow_3"_s)->isChecked());
    QVERIFY(button(window, u"optEcho_0"_s)->isChecked());

    // No commit callback is set here, yet accept() still ends with Accepted and chosen() holds the
    // values read back from the controls.
    window.accept();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.chosen().port.port, 16);
    QCOMPARE(window.chosen().port.lineParameters, handedBack);
    QCOMPARE(window.chosen().port.flowControl, 3);
    QCOMPARE(window.chosen().port.echo, false);
}

void TestDisplaySettingsWindow::handsBackChoice()
{
    // Port 2 and flow control 0 start away from the values chosen below, so each change is visible
    // in the committed result.
    DisplaySettings current = settingsWith(2, u"9600,N,8,1"_s, 0);
    current.thankText = u"ขอบคุณค่ะ"_s;
    DisplaySettingsWindow window(current);
    QList<DisplaySettings> committed;
    // The callback receives the settings read from the controls on each accept attempt; returning
    // true lets the dialog close.
    window.setCommit([&committed](const DisplaySettings &chosen) {
        committed << chosen;
        return true;
    });

    // choose() sets the current index found by the entry text, as a user picking that entry would.
    choose(window, u"cboPort"_s, u"Com5"_s);
    choose(window, u"cboSpeed"_s, u"4800"_s);
    choose(window, u"cboParity"_s, u"Mark"_s);
    choose(window, u"cboDataBits"_s, u"7"_s);
    choose(window, u"cboStopBits"_s, u"2"_s);
    button(window, u"optFlow_1"_s)->click();
    button(window, u"optEcho_1"_s)->click();
    button(window, u"optItem_1"_s)->click();
    button(window, u"optCom_1"_s)->click();
    // Emptying the first display line must not wipe the stored thank text; the committed value
    // keeps what was there.
    box(window, u"txtDSP_1"_s)->clear();
    // The padded text must come back trimmed both in the committed standbyText and in the box
    // itself, as the last check shows.
    box(window, u"txtDSP_2"_s)->setText(u"  READY FOR YOU  "_s);
    // A real mouse click on cmdOK also checks that the button is wired to accepting the dialog.
    QTest::mouseClick(button(window, u"cmdOK"_s), Qt::LeftButton);

    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(committed.size(), 1);
    const DisplaySettings &chosen = committed.first();
    QCOMPARE(chosen.port.port, 5);
    // Rebuilt from the four lists: 4800, Mark written as M, 7 data bits and 2 stop bits.
    QCOMPARE(chosen.port.lineParameters, u"4800,M,7,2"_s);
    QCOMPARE(chosen.port.flowControl, 1);
    QCOMPARE(chosen.port.echo, true);
    QCOMPARE(chosen.itemField, DisplayItemField::ProductName);
    QCOMPARE(chosen.commandSet, DisplayCommandSet::Epson);
    QCOMPARE(chosen.thankText, u"ขอบคุณค่ะ"_s);
    QCOMPARE(chosen.standbyText, u"READY FOR YOU"_s);
    QCOMPARE(box(window, u"txtDSP_2"_s)->text(), u"READY FOR YOU"_s);
}

// The callback refuses its first call and accepts from the second on. So the first accept() must
// leave the shown window visible, and only the second may close it with Accepted.
void TestDisplaySettingsWindow::refusedChoiceKeepsWindowOpen()
{
    DisplaySettingsWindow window(DisplaySettings{});
    int commits = 0;
    window.setCommit([&commits](const DisplaySettings &) {
        ++commits;
        return commits > 1;
    });
    // The window must be shown for isVisible() to tell whether accept() closed it.
    window.show();

    window.accept();
    QCOMPARE(commits, 1);
    QVERIFY(window.isVisible());
    window.accept();
    QCOMPARE(commits, 2);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void TestDisplaySettingsWindow::cancelHandsNothingOn()
{
    DisplaySettingsWindow window(DisplaySettings{});
    int commits = 0;
    window.setCommit([&commits](const DisplaySettings &) {
        ++commits;
        return true;
    });
    // The port is changed before cancelling to show that edits are dropped: the callback is never
    // called and the result is Rejected.
    choose(window, u"cboPort"_s, u"Com9"_s);
    QTest::mouseClick(button(window, u"cmdCancel"_s), Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(commits, 0);
}

// The two option groups report clicks through signals at once, before any accept. The window opens
// with the non-default options checked, and each click on the other option emits one signal
// carrying its value.
void TestDisplaySettingsWindow::optionsAnnounceClicksAtOnce()
{
    DisplaySettings current;
    current.itemField = DisplayItemField::ProductName;
    current.commandSet = DisplayCommandSet::Epson;
    DisplaySettingsWindow window(current);
    QSignalSpy itemField(&window, &DisplaySettingsWindow::itemFieldClicked);
    QSignalSpy commandSet(&window, &DisplaySettingsWindow::commandSetClicked);
    QVERIFY(button(window, u"optItem_1"_s)->isChecked());
    QVERIFY(button(window, u"optCom_1"_s)->isChecked());
    // Nothing has been clicked yet, so the item field spy must still be empty.
    QCOMPARE(itemField.count(), 0);

    button(window, u"optItem_0"_s)->click();
    button(window, u"optCom_0"_s)->click();
    QCOMPARE(itemField.count(), 1);
    // first().first() is the first argument of the first emission, unwrapped from its QVariant.
    QCOMPARE(itemField.first().first().value<DisplayItemField>(), DisplayItemField::ProductCode);
    QCOMPARE(commandSet.count(), 1);
    QCOMPARE(commandSet.first().first().value<DisplayCommandSet>(), DisplayCommandSet::DefaultFactory);
}

QTEST_MAIN(TestDisplaySettingsWindow)
#include "tst_display_settings_window.moc"
