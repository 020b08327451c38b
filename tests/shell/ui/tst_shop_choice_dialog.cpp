/*
 * Checks the shop choice dialog's three ways of choosing a shop: a server address, a new shop file
 * and an existing file picked by browsing. The dialog takes the prompts, a preset connection and a
 * start folder. Tests set fields by object name, call accept() and read choice(). The scripted
 * prompts stand in for message boxes and file pickers, so accept() can refuse with a recorded
 * message, and a browse click takes its path from answerFile.
 */
#include "shell/ui/shop_choice_dialog.h"
#include "widgets/scripted_prompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShopChoiceDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presetsAndReturnsServerAddress();
    void newShopNeedsMatchingPasswords_data();
    void newShopNeedsMatchingPasswords();
    void browsesForShopFile();
};

namespace {

// Finds the line edit by its object name and replaces its text.
void setText(QDialog &dialog, const QString &name, const QString &text)
{
    dialog.findChild<QLineEdit *>(name)->setText(text);
}

} // namespace

void TestShopChoiceDialog::presetsAndReturnsServerAddress()
{
    ScriptedPrompts prompts;
    // A postgresql URL as the preset selects the server option and fills the host and port from
    // the URL.
    ShopChoiceDialog dialog(prompts, u"postgresql://cashier@till1:5433/shop"_s, QString());
    QVERIFY(dialog.findChild<QRadioButton *>(u"optServer"_s)->isChecked());
    QCOMPARE(dialog.findChild<QLineEdit *>(u"txtHost"_s)->text(), u"till1"_s);
    QCOMPARE(dialog.findChild<QSpinBox *>(u"txtPort"_s)->value(), 5433);
    setText(dialog, u"txtDatabase"_s, u"shop2"_s);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice().kind, ShopChoice::ShopServer);
    // Only the database part changes. The user, host and port from the preset are kept in the
    // returned connection.
    QCOMPARE(dialog.choice().connection, u"postgresql://cashier@till1:5433/shop2"_s);
}

void TestShopChoiceDialog::newShopNeedsMatchingPasswords_data()
{
    QTest::addColumn<QString>("again");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << u"owner7"_s << true;
    QTest::newRow("different") << u"owner8"_s << false;
}

void TestShopChoiceDialog::newShopNeedsMatchingPasswords()
{
    QFETCH(QString, again);
    QFETCH(bool, accepted);
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    // No preset, and the temporary folder as the start folder, so the new file lies inside it.
    ShopChoiceDialog dialog(prompts, QString(), folder.path());
    dialog.findChild<QRadioButton *>(u"optNew"_s)->setChecked(true);
    setText(dialog, u"txtNewFile"_s, folder.filePath(u"new.db"_s));
    setText(dialog, u"txtAdminPassword"_s, u"owner7"_s);
    setText(dialog, u"txtAdminPasswordAgain"_s, again);
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // A mismatch keeps the dialog from being accepted and shows a message, while matching
    // passwords are accepted with no message at all.
    QCOMPARE(prompts.messageTexts().isEmpty(), accepted);
    if (accepted) {
        QCOMPARE(dialog.choice().kind, ShopChoice::NewShopFile);
        QCOMPARE(dialog.choice().administrator.password, u"owner7"_s);
    }
}

void TestShopChoiceDialog::browsesForShopFile()
{
    ScriptedPrompts prompts;
    // The next file prompt returns this path instead of asking.
    prompts.answerFile(u"/srv/shop/VornelData2017.db"_s);
    ShopChoiceDialog dialog(prompts, u"/old/shop.db"_s, u"/srv"_s);
    QCOMPARE(dialog.findChild<QLineEdit *>(u"txtFile"_s)->text(), u"/old/shop.db"_s);
    // The browse button is taken as the first QPushButton in the parent of txtFile.
    dialog.findChild<QLineEdit *>(u"txtFile"_s)->parentWidget()->findChild<QPushButton *>()->click();
    QCOMPARE(prompts.shown().first().title, u"โปรดเลือกแฟ้มฐานข้อมูล"_s);
    dialog.accept();
    QCOMPARE(dialog.choice().kind, ShopChoice::ShopFile);
    // The picked path replaces the preset /old/shop.db.
    QCOMPARE(dialog.choice().connection, u"/srv/shop/VornelData2017.db"_s);
}

QTEST_MAIN(TestShopChoiceDialog)
#include "tst_shop_choice_dialog.moc"
