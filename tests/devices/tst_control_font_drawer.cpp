/*
 * Checks that ControlFontDrawer::open refuses and reports a readable error when no printer font
 * named "control" exists; on machines that have it, the test is skipped.
 */
#include "devices/control_font_drawer.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestControlFontDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesWithoutControlFont();
};

void TestControlFontDrawer::refusesWithoutControlFont()
{
    if (ControlFontDrawer::fontAvailable())
        QSKIP("this machine has a font named \"control\"");

    QString error;
    QVERIFY(!ControlFontDrawer::open(QString(), &error));
    QCOMPARE(error, u"The printer font \"control\" is not installed"_s);
}

QTEST_MAIN(TestControlFontDrawer)
#include "tst_control_font_drawer.moc"
