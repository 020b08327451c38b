/*
 * Checks that QtDialogTranslation::install, applied to the application object, makes Qt's own
 * widget-based file dialog and print dialog show Thai captions. install runs once in initTestCase,
 * before any dialog is built. Each test then creates a dialog and reads labels, group titles and
 * button texts, found by Qt's internal object names or by collecting every button.
 */
#include "widgets/qt_dialog_translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt's own file and print dialogs speak Thai once the program's strings are installed.
class TestQtDialogTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fileDialogInThai();
    void printDialogInThai();
};

void TestQtDialogTranslation::initTestCase()
{
    // A failing initTestCase makes QTest skip the remaining tests, so a failed install stops the
    // whole run.
    QVERIFY(QtDialogTranslation::install(*QCoreApplication::instance()));
}

void TestQtDialogTranslation::fileDialogInThai()
{
    QFileDialog dialog(nullptr, u"ส่งออก"_s);
    // Only the non-native dialog builds Qt widgets with these object names for findChild to reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(dialog.findChild<QLabel *>(u"lookInLabel"_s)->text(), u"ค้นหาใน:"_s);
    QCOMPARE(dialog.findChild<QLabel *>(u"fileNameLabel"_s)->text(), u"ชื่อไฟล์(&N):"_s);
    QCOMPARE(dialog.findChild<QLabel *>(u"fileTypeLabel"_s)->text(), u"ชนิดไฟล์:"_s);
    const QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), u"บันทึก(&S)"_s);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"ยกเลิก"_s);
}

void TestQtDialogTranslation::printDialogInThai()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), u"พิมพ์"_s);
    QCOMPARE(dialog.findChild<QGroupBox *>(u"printerGroup"_s)->title(), u"เครื่องพิมพ์"_s);
    QCOMPARE(dialog.findChild<QGroupBox *>(u"gbPrintRange"_s)->title(), u"ช่วงที่พิมพ์"_s);
    QStringList buttons;
    // The print dialog's buttons are gathered from all children instead of by name. The joined
    // list becomes the failure message when a caption is missing.
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        buttons << button->text();
    for (const QString &caption : {u"พิมพ์(&P)"_s, u"ยกเลิก"_s, u"คุณสมบัติ(&R)"_s})
        QVERIFY2(buttons.contains(caption), qPrintable(buttons.join(u", "_s)));
}

QTEST_MAIN(TestQtDialogTranslation)
#include "tst_qt_dialog_translation.moc"
