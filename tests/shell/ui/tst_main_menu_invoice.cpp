/*
 * Checks, once per database engine, that the tax-invoice action opens the invoice window as a
 * child of the menu and hides the menu while it is open. Closing the window must show the menu
 * again and leave no invoice window behind.
 */
#include "invoice/ui/invoice_window.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "tests/till/ui/till_fixture.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

class TestMainMenuInvoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // addEngineRows supplies the engine column that the test fetches.
    void invoiceWindowHidesTheMenuWhileOpen_data() { TestDatabase::addEngineRows(); }
    void invoiceWindowHidesTheMenuWhileOpen();
};

void TestMainMenuInvoice::invoiceWindowHidesTheMenuWhileOpen()
{
    QFETCH(QString, engine);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    // Without posRight3 the action is not expected to be enabled and open the window.
    till.state.employee.rights.posRight3 = true;
    ScriptedPrompts prompts;
    MainMenuWindow menu(Startup::mainMenuContext(till.state), prompts);
    Startup::attachInvoiceWindow(menu, till.state, prompts);
    menu.show();

    QAction *invoices = menu.action(Command::TaxInvoice);
    QCOMPARE(invoices->text(), u"1.2 ออกใบกำกับภาษีเต็มรูปแบบ"_s);
    QVERIFY(invoices->isEnabled());
    invoices->trigger();
    auto *window = menu.findChild<InvoiceWindow *>(u"frmPOSInv007"_s);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"ใบกำกับภาษีเต็มรูปแบบ"_s);
    QVERIFY(menu.isHidden());
    QVERIFY(prompts.shown().isEmpty());

    QVERIFY(window->close());
    QVERIFY(menu.isVisible());
    // Deletions posted with deleteLater run only when these events are flushed, so the findChild
    // below can prove the window was destroyed rather than merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu.findChild<InvoiceWindow *>());
}

QTEST_MAIN(TestMainMenuInvoice)
#include "tst_main_menu_invoice.moc"
