/*
 * Implements the main window: numbered menu commands, four big buttons mapped to menu items, three
 * small pictures that pick the background, and a status bar. Commands pass through runCommand,
 * which checks the enabling rules and the employee's permission. It then handles the built-in
 * commands itself or calls the opener registered with setOpener. Enabled states come from
 * MainMenuRules, recomputed from currentState when openers, toggles or the big-button flag change.
 * setUp must follow construction to read the settings, fill the status bar and pictures, and
 * report whether a shop is open. The first close cleans up the shop and closes the other visible
 * windows.
 */
#include "shell/ui/main_menu.h"

#include "core/settings_store.h"
#include "data/database.h"
#include "data/database_maintenance.h"
#include "session/main_menu_setup.h"
#include "session/shop_connection.h"
#include "session/shop_maintenance.h"
#include "shell/ui/background_panel.h"
#include "widgets/fonts.h"
#include "widgets/prompts.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

namespace {

const QString Settings = u"Settings"_s;
constexpr int SmallPictureCount = 3;
constexpr int SmallPictureSize = 64;
constexpr int TitleFontSize = 28;

// Holds the texts and command of one big button, shown as the Thai line over the English one.
struct BigButton
{
    QString thai;
    QString english;
    Command command;
};

const QList<BigButton> &bigButtonTexts()
{
    // The list is built once on first use. Its order is the buttons' top-to-bottom order and the
    // index in their object names.
    static const QList<BigButton> buttons = {
        {u"ปฏิบัติการขายหน้าร้าน [POS]"_s, u"Point of Sales"_s, Command::SalesButton},
        {u"ออกใบกำกับภาษีเต็มรูปแบบ"_s, u"Tax Invoice"_s, Command::TaxInvoiceButton},
        {u"รายงานการขายประจำวัน"_s, u"Sales Report"_s, Command::SalesReportButton},
        {u"ออกจากโปรแกรม Exit "_s, u"Exit, Close This Programme"_s, Command::ExitButton},
    };
    return buttons;
}

QPixmap pictureAt(const QString &path)
{
    // A missing path, or a path that is not a file, gives a null pixmap, which callers treat as no
    // picture.
    return QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
}

} // namespace

MainMenuWindow::MainMenuWindow(const MainMenuContext &context, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_prompts(prompts)
{
    setObjectName(u"frmMainMenu"_s);
    setWindowTitle(context.appTitle);
    buildMenus();
    buildWindow();
}

MainMenuWindow::~MainMenuWindow() = default;

QAction *MainMenuWindow::addCommand(QMenu *menu, Command command, const QString &caption,
                                    const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    // The action is registered with m_actions, so the rules enable or disable it together with its
    // command.
    return m_actions.add(command, action);
}

void MainMenuWindow::buildMenus()
{
    QMenu *sales = menuBar()->addMenu(u"(1.) ระบบงานขายหน้าร้าน"_s);
    addCommand(sales, Command::Sales, u"1.1 POS ปฏิบัติการขายหน้าร้าน"_s);
    addCommand(sales, Command::TaxInvoice, u"1.2 ออกใบกำกับภาษีเต็มรูปแบบ"_s);
    addCommand(sales, Command::SalesReport, u"1.3 รายงานการขายประจำวัน"_s);
    addCommand(sales, Command::ItemList, u"1.4 Item List ทะเบียนหัวข้อรายการ"_s);
    addCommand(sales, Command::PosOriginal, u"1.5 POS (Original) ปฏิบัติการขายหน้าร้าน"_s);
    addCommand(sales, Command::Products, u"1.6 ทะเบียนสินค้า Products"_s);
    addCommand(sales, Command::Shift, u"1.7 กะการขาย / ปิดกะ (Shift)"_s);
    sales->addSeparator();
    // Ctrl+F4 reaches Exit through runCommand, so it obeys the same rules and permission check as
    // the menu item.
    addCommand(sales, Command::Exit, u"X. เลิกทำงาน / Exit"_s, QKeySequence(Qt::CTRL | Qt::Key_F4));

    QMenu *system = menuBar()->addMenu(u"(2.) จัดการระบบ"_s);
    addCommand(system, Command::Employees, u"2.2 แฟ้มทะเบียนพนักงาน (Staff)"_s);
    addCommand(system, Command::Compact, u"2.3 กระชับฐานข้อมูล [Compact Database]"_s);
    addCommand(system, Command::BackUp, u"2.4 สำรองฐานข้อมูล (Bakup Database)"_s);
    addCommand(system, Command::SystemDefaults, u"2.5 กำหนดค่าเริ่มต้นของระบบและเลขที่เอกสาร"_s);
    system->addSeparator();
    QAction *font = addCommand(system, Command::DefaultFont, u"2.6 เปลี่ยนรูปแบบตัวอักษร Font ตามค่าที่กำหนด"_s);
    // Both toggles are checkable, and the flags they flip are passed to the rules through
    // currentState.
    font->setCheckable(true);
    QAction *autoBill = addCommand(system, Command::AutoBill, u"2.7 กำหนดให้ระบบขายเปิดบิลใหม่อัตโนมัติ"_s);
    autoBill->setCheckable(true);
    addCommand(system, Command::Background, u"2.8 เปลี่ยนภาพฉากหลัง Change Background"_s,
               QKeySequence(Qt::CTRL | Qt::Key_B));
    addCommand(system, Command::OpenDrawer, u"2.9 เปิดลิ้นชัก [Printer Port]"_s,
               QKeySequence(Qt::CTRL | Qt::Key_O));
    system->addSeparator();
    addCommand(system, Command::MyStore, u"2.10 My Store ข้อมูลของร้านค้า"_s);
    addCommand(system, Command::SpecialMission, u"2.11 ปฏิบัติการพิเศษ Special Mission"_s);
    addCommand(system, Command::Backups, u"2.12 สำรองอัตโนมัติและกู้คืนข้อมูล (Back-ups and Restore)"_s);
}

void MainMenuWindow::buildWindow()
{
    m_background = new BackgroundPanel(this);
    m_background->setObjectName(u"ImgScn"_s);
    setCentralWidget(m_background);
    auto *layout = new QVBoxLayout(m_background);

    m_shopName = new QLabel(m_background);
    m_shopName->setObjectName(u"lblSchool"_s);
    m_shopName->setAlignment(Qt::AlignCenter);
    m_shopName->setFont(Fonts::thaiFont(u"KodchiangUPC"_s, TitleFontSize, true));
    layout->addWidget(m_shopName);
    m_title = new QLabel(m_context.appTitle, m_background);
    m_title->setObjectName(u"lblName"_s);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);

    auto *buttons = new QVBoxLayout;
    // Spacings are given in twips and converted to pixels by Twips::toPixels.
    buttons->setSpacing(Twips::toPixels(150));
    for (int index = 0; index < bigButtonTexts().size(); ++index) {
        const BigButton &text = bigButtonTexts().at(index);
        auto *button = new QPushButton(text.thai + u'\n' + text.english, m_background);
        button->setObjectName(u"Image01_%1"_s.arg(index));
        button->setToolTip(text.thai);
        button->setMinimumSize(360, 64);
        const Command command = text.command;
        // Big buttons go through bigButtonClicked, which marks a button as running and maps it to
        // its menu item.
        connect(button, &QPushButton::clicked, this, [this, command] { bigButtonClicked(command); });
        buttons->addWidget(button, 0, Qt::AlignHCenter);
        // Each button is registered under its own button command, so the rules govern it apart
        // from the menu item.
        m_actions.add(command, button);
        m_bigButtons << button;
    }
    layout->addSpacing(Twips::toPixels(240));
    layout->addLayout(buttons);
    layout->addStretch(1);

    auto *pictures = new QHBoxLayout;
    pictures->setSpacing(Twips::toPixels(90));
    for (int index = 0; index < SmallPictureCount; ++index) {
        auto *picture = new QToolButton(m_background);
        picture->setObjectName(u"Img1_%1"_s.arg(index));
        picture->setIconSize(QSize(SmallPictureSize, SmallPictureSize));
        picture->setAutoRaise(true);
        // Clicking a small picture makes its stored pixmap the background.
        connect(picture, &QToolButton::clicked, this, [this, index] { showPicture(index); });
        pictures->addWidget(picture);
        m_smallPictures << picture;
    }
    pictures->addStretch(1);
    layout->addLayout(pictures);

    // The wait panel is a child of the background but outside the layout. It is placed by hand in
    // setWaitPanel and kept centred on resize.
    m_waitPanel = new QLabel(m_background);
    m_waitPanel->setObjectName(u"PictureWarning"_s);
    m_waitPanel->setAlignment(Qt::AlignCenter);
    m_waitPanel->setFrameShape(QFrame::Box);
    m_waitPanel->setAutoFillBackground(true);
    m_waitPanel->setMinimumSize(420, 80);
    m_waitPanel->hide();

    m_employeePanel = new QLabel(this);
    m_databasePanel = new QLabel(this);
    statusBar()->setObjectName(u"sbBar"_s);
    statusBar()->addWidget(m_employeePanel);
    statusBar()->addWidget(m_databasePanel, 1);
}

bool MainMenuWindow::setUp()
{
    // The settings must be read before refreshCommands, so that the font and auto-bill flags reach
    // the rules.
    readUserSettings();
    showStatus();
    // The shop counts as open when the context carries a database. setUp returns that so the
    // caller can stop when there is none.
    m_shopOpen = m_context.shopDb != nullptr;
    showShopName(m_context.shop.name);
    loadPictures();
    refreshCommands();
    return m_shopOpen;
}

void MainMenuWindow::showShopName(const QString &name)
{
    setWindowTitle(m_context.appTitle + u" ["_s + name + u']');
    m_shopName->setText(name);
}

void MainMenuWindow::readUserSettings()
{
    const SettingsStore &settings = m_context.settings;
    m_displayFont = DisplayFont::read(settings);
    // Both flags default to true when the settings hold no value.
    m_useDefaultFont = settings.flag(Settings, u"DefaultFont"_s, true);
    m_autoNewBill = settings.flag(Settings, u"AutoBill"_s, true);
    m_title->setFont(Fonts::displayFont(m_displayFont));
}

void MainMenuWindow::showStatus()
{
    m_employeePanel->setText(u"  "_s + QString::number(m_context.employee.id) + u" : "_s
                             + m_context.employee.name + u"    "_s);
    m_databasePanel->setText(u" ฐานข้อมูลชื่อ : "_s + m_context.dataFilePath);
}

void MainMenuWindow::loadPictures()
{
    const QDir program(m_context.appPath);
    // Empty logo and screen file names fall back to default file names in the program folder.
    const QString logo = m_context.shop.logoFile.isEmpty() ? u"SchLogo.jpg"_s : m_context.shop.logoFile;
    const QString screen = m_context.shop.screenFile.isEmpty() ? u"Screen2.jpg"_s : m_context.shop.screenFile;
    // Slot 0 is the background kept in the ScreenImage setting, with a default in the program
    // folder; slot 1 is the logo and slot 2 the screen picture.
    const QStringList paths = {
        m_context.settings.text(Settings, u"ScreenImage"_s, program.filePath(u"Screen1.jpg"_s)),
        program.filePath(logo),
        program.filePath(screen),
    };
    for (int index = 0; index < SmallPictureCount; ++index) {
        const QPixmap picture = pictureAt(paths.at(index));
        m_smallPictures.at(index)->setIcon(QIcon(picture));
        // The pixmap is kept as a dynamic property so showPicture can read it back later.
        m_smallPictures.at(index)->setProperty("picture", picture);
        m_smallPictures.at(index)->setVisible(!picture.isNull());
    }
    // Slot 0 becomes the background, and its own button is hidden from the row.
    showPicture(0);
}

void MainMenuWindow::showPicture(int index)
{
    // A null picture keeps the current background, but the row is still refreshed.
    const QPixmap picture = m_smallPictures.at(index)->property("picture").value<QPixmap>();
    if (!picture.isNull())
        m_background->setPicture(picture);
    for (int other = 0; other < SmallPictureCount; ++other) {
        const bool hasPicture = !m_smallPictures.at(other)->property("picture").value<QPixmap>().isNull();
        // Only pictures that exist and are not the one just chosen stay visible, e.g. choosing 1
        // with all three present leaves 0 and 2.
        m_smallPictures.at(other)->setVisible(hasPicture && other != index);
    }
}

MainMenuRules::State MainMenuWindow::currentState() const
{
    MainMenuRules::State state;
    state.right = m_context.employee.right;
    state.usedMaintenanceCode = m_context.employee.usedMaintenanceCode;
    // The rules learn which commands have a window from the keys of m_openers; the functions
    // themselves are not used here.
    for (auto it = m_openers.cbegin(); it != m_openers.cend(); ++it)
        state.withWindow.insert(it.key());
    state.shopOpen = m_shopOpen;
    state.buttonRunning = m_buttonRunning;
    state.useDefaultFont = m_useDefaultFont;
    state.autoNewBill = m_autoNewBill;
    return state;
}

void MainMenuWindow::refreshCommands()
{
    m_actions.apply(MainMenuRules::rules(currentState()));
}

bool MainMenuWindow::allows(Command command) const
{
    return MainMenuRules::rules(currentState()).isEnabled(command);
}

void MainMenuWindow::setOpener(Command command, std::function<void()> open)
{
    // A second opener for the same command replaces the first. The rules are refreshed because the
    // command may now become enabled.
    m_openers.insert(command, std::move(open));
    refreshCommands();
}

void MainMenuWindow::runCommand(Command command)
{
    // Disabled commands, e.g. reached by a shortcut, are ignored without a message; a permission
    // failure shows one.
    if (!allows(command))
        return;
    if (!MainMenuRules::mayRun(command, m_context.employee)) {
        m_prompts.message(Prompts::Icon::Critical, m_context.appTitle,
                          MainMenuRules::notPermittedText(m_context.employee.name));
        return;
    }
    switch (command) {
    case Command::Exit:
        close();
        return;
    case Command::Compact:
        compactShop();
        return;
    case Command::BackUp:
        backUpShop();
        return;
    case Command::DefaultFont:
        toggleDefaultFont();
        return;
    case Command::AutoBill:
        toggleAutoBill();
        return;
    case Command::Background:
        chooseBackground();
        return;
    case Command::PosOriginal:
        return;
    default:
        break;
    }
    // The remaining commands go to their registered opener, and a command without one does
    // nothing.
    if (const auto open = m_openers.value(command))
        open();
}

void MainMenuWindow::bigButtonClicked(Command button)
{
    if (!allows(button))
        return;
    // m_buttonRunning is set while the action runs, so the rules can disable commands meanwhile.
    // Because openers may run modal windows, the flag holds until they return.
    m_buttonRunning = true;
    refreshCommands();
    if (button == Command::ExitButton)
        confirmExit();
    else
        runCommand(MainMenuRules::itemOf(button));
    m_buttonRunning = false;
    refreshCommands();
}

void MainMenuWindow::confirmExit()
{
    const QString question = u"คุณต้องการออกจาก...\n"_s + m_context.appTitle
                             + u"\nโปรดยืนยัน....\nAre you sure to exit this POS ?"_s;
    if (m_prompts.confirm(Prompts::Icon::Question, u"ออกจากระบบ"_s, question))
        close();
}

void MainMenuWindow::toggleDefaultFont()
{
    m_useDefaultFont = !m_useDefaultFont;
    // Each toggle is saved to the settings at once and refreshes the rules that read it.
    m_context.settings.setFlag(Settings, u"DefaultFont"_s, m_useDefaultFont);
    refreshCommands();
}

void MainMenuWindow::toggleAutoBill()
{
    m_autoNewBill = !m_autoNewBill;
    m_context.settings.setFlag(Settings, u"AutoBill"_s, m_autoNewBill);
    refreshCommands();
}

void MainMenuWindow::chooseBackground()
{
    const QString path = m_prompts.openFileName(u"เลือกรูปไฟล์รูปภาพ"_s, m_context.appPath,
                                                u"ไฟล์รูปภาพ... (*.bmp *.wmf *.jpg *.gif *.png)"_s);
    if (path.isEmpty())
        return;
    const QPixmap picture = pictureAt(path);
    // A cancelled choice or an unreadable image is ignored without a message, and nothing is
    // stored.
    if (picture.isNull())
        return;
    // The path is saved as ScreenImage, which loadPictures reads into slot 0. Here the picture is
    // put into slot 2 and shown as the background at once.
    m_context.settings.setText(Settings, u"ScreenImage"_s, path);
    m_smallPictures.at(2)->setIcon(QIcon(picture));
    m_smallPictures.at(2)->setProperty("picture", picture);
    m_background->setPicture(picture);
}

void MainMenuWindow::setWaitPanel(const QString &text)
{
    m_waitPanel->setText(text);
    m_waitPanel->adjustSize();
    // The panel is centred across and placed a third of the way down, e.g. a 1200 by 900
    // background with a 420-wide panel puts it at (390, 300).
    m_waitPanel->move((m_background->width() - m_waitPanel->width()) / 2, m_background->height() / 3);
    m_waitPanel->show();
    m_waitPanel->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Events other than user input are processed, so the panel and cursor paint before the
    // blocking work starts while clicks and keys wait.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainMenuWindow::hideWaitPanel()
{
    QApplication::restoreOverrideCursor();
    m_waitPanel->hide();
}

void MainMenuWindow::compactShop()
{
    setWaitPanel(u"ระบบกำลังทำงานตามคำสั่งของท่าน โปรดรอสักครู่..."_s);
    QString error;
    // Compacting gets the connection with the server password put back into the stored path.
    const QString connection = ShopConnection::withPassword(m_context.dataFilePath, m_context.serverPassword);
    const bool compacted = ShopMaintenance::compact(m_context.shopDb, connection, &error);
    hideWaitPanel();
    if (!compacted) {
        m_prompts.message(Prompts::Icon::Critical, ShopMaintenance::compactTitle(),
                          DatabaseMaintenance::compactFailedMessage() + u"\n\n"_s + error);
        return;
    }
    m_prompts.message(Prompts::Icon::Information, ShopMaintenance::compactTitle(), ShopMaintenance::doneText());
}

void MainMenuWindow::backUpShop()
{
    // Without an open shop the reopen-failure text is shown and no file is asked for.
    if (!m_context.shopDb) {
        m_prompts.message(Prompts::Icon::Critical, ShopMaintenance::backUpTitle(),
                          MainMenuSetup::reopenFailedText(m_context.dataFilePath, QString()));
        return;
    }
    const QString target = m_prompts.saveFileName(u"ระบุชื่อไฟล์และที่เก็บข้อมูล"_s, m_context.dataFolder,
                                                  ShopMaintenance::backUpFilter(m_context.shopDb->engine()));
    if (target.isEmpty())
        return;
    // A target that already exists is refused rather than overwritten.
    if (QFileInfo::exists(target)) {
        m_prompts.message(Prompts::Icon::Critical, ShopMaintenance::backUpTitle(),
                          ShopMaintenance::backUpExistsText());
        return;
    }
    setWaitPanel(u"ระบบกำลังทำงานตามคำสั่งของท่าน โปรดรอสักครู..."_s);
    QString error;
    const bool copied = ShopMaintenance::backUp(*m_context.shopDb, target, m_context.serverPassword, &error);
    hideWaitPanel();
    if (!copied) {
        m_prompts.message(Prompts::Icon::Critical, ShopMaintenance::backUpTitle(),
                          DatabaseMaintenance::compactFailedMessage() + u"\n\n"_s + error);
        return;
    }
    m_prompts.message(Prompts::Icon::Information, ShopMaintenance::backUpTitle(), ShopMaintenance::doneText());
}

void MainMenuWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_waitPanel->isVisible())
        m_waitPanel->move((m_background->width() - m_waitPanel->width()) / 2, m_background->height() / 3);
}

void MainMenuWindow::closeEvent(QCloseEvent *event)
{
    // m_cleanedUp makes the clean-up run only once, since closing the other windows or a repeated
    // close can lead back here.
    if (!m_cleanedUp) {
        m_cleanedUp = true;
        if (m_context.shopDb)
            MainMenuSetup::cleanUpAtExit(*m_context.shopDb, m_context.employee.id);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The other visible top-level windows are closed in reverse list order, and this window is
        // skipped.
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (*it != this && (*it)->isVisible())
                (*it)->close();
        }
    }
    // The close is always accepted, whether or not the clean-up ran this time.
    event->accept();
}
