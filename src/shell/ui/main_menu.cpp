#include "shell/ui/main_menu.h"

#include "data/database_maintenance.h"
#include "session/app_state.h"
#include "session/main_menu_setup.h"
#include "session/menu_rights.h"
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

namespace {

const QString Settings = u"Settings"_s;
constexpr int SmallPictureCount = 3;
constexpr int SmallPictureSize = 64;
constexpr int TitleFontSize = 28;

struct BigButton
{
    QString thai;
    QString english;
    MenuCommand command;
};

const QList<BigButton> &bigButtonTexts()
{
    static const QList<BigButton> buttons = {
        {u"ปฏิบัติการขายหน้าร้าน [POS]"_s, u"Point of Sales"_s, MenuCommand::Sales},
        {u"ออกใบกำกับภาษีเต็มรูปแบบ"_s, u"Tax Invoice"_s, MenuCommand::TaxInvoice},
        {u"รายงานการขายประจำวัน"_s, u"Sales Report"_s, MenuCommand::SalesReport},
        {u"ออกจากโปรแกรม Exit "_s, u"Exit, Close This Programme"_s, MenuCommand::Exit},
    };
    return buttons;
}

// Commands this window carries out itself; the others wait for their windows.
bool isOwnCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::PosOriginal:
    case MenuCommand::Exit:
    case MenuCommand::Compact:
    case MenuCommand::BackUp:
    case MenuCommand::DefaultFont:
    case MenuCommand::AutoBill:
    case MenuCommand::Background:
        return true;
    default:
        return false;
    }
}

// Commands that check the employee's flags when chosen.
bool isCheckedCommand(MenuCommand command)
{
    return command == MenuCommand::Sales || command == MenuCommand::TaxInvoice
           || command == MenuCommand::SalesReport || command == MenuCommand::PosOriginal;
}

QPixmap pictureAt(const QString &path)
{
    return QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
}

} // namespace

MainMenuWindow::MainMenuWindow(AppState &state, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_prompts(prompts)
{
    setObjectName(u"frmMainMenu"_s);
    setWindowTitle(state.appTitle);
    buildMenus();
    buildWindow();
}

MainMenuWindow::~MainMenuWindow() = default;

QAction *MainMenuWindow::addCommand(QMenu *menu, MenuCommand command, const QString &caption,
                                    const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    m_actions.insert(command, action);
    return action;
}

void MainMenuWindow::buildMenus()
{
    QMenu *sales = menuBar()->addMenu(u"(1.) ระบบงานขายหน้าร้าน"_s);
    addCommand(sales, MenuCommand::Sales, u"1.1 POS ปฏิบัติการขายหน้าร้าน"_s);
    addCommand(sales, MenuCommand::TaxInvoice, u"1.2 ออกใบกำกับภาษีเต็มรูปแบบ"_s);
    addCommand(sales, MenuCommand::SalesReport, u"1.3 รายงานการขายประจำวัน"_s);
    addCommand(sales, MenuCommand::ItemList, u"1.4 Item List ทะเบียนหัวข้อรายการ"_s);
    addCommand(sales, MenuCommand::PosOriginal, u"1.5 POS (Original) ปฏิบัติการขายหน้าร้าน"_s);
    addCommand(sales, MenuCommand::Products, u"1.6 ทะเบียนสินค้า Products"_s);
    sales->addSeparator();
    addCommand(sales, MenuCommand::Exit, u"X. เลิกทำงาน / Exit"_s, QKeySequence(Qt::CTRL | Qt::Key_F4));

    QMenu *system = menuBar()->addMenu(u"(2.) จัดการระบบ"_s);
    addCommand(system, MenuCommand::Employees, u"2.2 แฟ้มทะเบียนพนักงาน (Staff)"_s);
    addCommand(system, MenuCommand::Compact, u"2.3 กระชับฐานข้อมูล [Compact Database]"_s);
    addCommand(system, MenuCommand::BackUp, u"2.4 สำรองฐานข้อมูล (Bakup Database)"_s);
    addCommand(system, MenuCommand::SystemDefaults, u"2.5 กำหนดค่าเริ่มต้นของระบบและเลขที่เอกสาร"_s);
    system->addSeparator();
    QAction *font = addCommand(system, MenuCommand::DefaultFont, u"2.6 เปลี่ยนรูปแบบตัวอักษร Font ตามค่าที่กำหนด"_s);
    font->setCheckable(true);
    QAction *autoBill = addCommand(system, MenuCommand::AutoBill, u"2.7 กำหนดให้ระบบขายเปิดบิลใหม่อัตโนมัติ"_s);
    autoBill->setCheckable(true);
    addCommand(system, MenuCommand::Background, u"2.8 เปลี่ยนภาพฉากหลัง Change Background"_s,
               QKeySequence(Qt::CTRL | Qt::Key_B));
    addCommand(system, MenuCommand::OpenDrawer, u"2.9 เปิดลิ้นชัก [Printer Port]"_s,
               QKeySequence(Qt::CTRL | Qt::Key_O));
    system->addSeparator();
    addCommand(system, MenuCommand::MyStore, u"2.10 My Store ข้อมูลของร้านค้า"_s);
    addCommand(system, MenuCommand::SpecialMission, u"2.11 ปฏิบัติการพิเศษ Special Mission"_s);
    addCommand(system, MenuCommand::Backups, u"2.12 สำรองอัตโนมัติและกู้คืนข้อมูล (Back-ups and Restore)"_s);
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
    m_title = new QLabel(m_state.appTitle, m_background);
    m_title->setObjectName(u"lblName"_s);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(Twips::toPixels(150));
    for (int index = 0; index < bigButtonTexts().size(); ++index) {
        const BigButton &text = bigButtonTexts().at(index);
        auto *button = new QPushButton(text.thai + u'\n' + text.english, m_background);
        button->setObjectName(u"Image01_%1"_s.arg(index));
        button->setToolTip(text.thai);
        button->setMinimumSize(360, 64);
        connect(button, &QPushButton::clicked, this, [this, index] { bigButtonClicked(index); });
        buttons->addWidget(button, 0, Qt::AlignHCenter);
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
        connect(picture, &QToolButton::clicked, this, [this, index] { showPicture(index); });
        pictures->addWidget(picture);
        m_smallPictures << picture;
    }
    pictures->addStretch(1);
    layout->addLayout(pictures);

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
    readUserSettings();
    showStatus();
    QString error;
    m_shopOpen = MainMenuSetup::run(m_state, &error);
    showShopName();
    loadPictures();
    applyRights();
    if (!m_shopOpen) {
        m_prompts.message(Prompts::Icon::Critical, MainMenuSetup::reopenFailedTitle(),
                          MainMenuSetup::reopenFailedText(m_state.dataFilePath, error));
        for (int index = 0; index + 1 < m_bigButtons.size(); ++index)
            m_bigButtons.at(index)->setEnabled(false);
    }
    return m_shopOpen;
}

void MainMenuWindow::showShopName()
{
    setWindowTitle(m_state.appTitle + u" ["_s + m_state.shop.name + u']');
    m_shopName->setText(m_state.shop.name);
}

void MainMenuWindow::readUserSettings()
{
    const SettingsStore &settings = m_state.settings();
    m_state.displayFont.name = settings.text(Settings, u"FontName"_s, m_state.displayFont.name);
    m_state.displayFont.size = settings.number(Settings, u"FontSize"_s, m_state.displayFont.size);
    m_state.displayFont.bold = settings.flag(Settings, u"FontBold"_s, m_state.displayFont.bold);
    m_state.useDefaultFont = settings.flag(Settings, u"DefaultFont"_s, true);
    m_state.autoNewBill = settings.flag(Settings, u"AutoBill"_s, true);
    m_state.drawerControl = u"0"_s;
    m_title->setFont(Fonts::displayFont(m_state.displayFont));
}

void MainMenuWindow::showStatus()
{
    m_employeePanel->setText(u"  "_s + QString::number(m_state.employee.id) + u" : "_s + m_state.employee.name
                             + u"    "_s);
    m_databasePanel->setText(u" ฐานข้อมูลชื่อ : "_s + m_state.dataFilePath);
}

void MainMenuWindow::loadPictures()
{
    const QDir program(m_state.appPath);
    const QString logo = m_state.shop.logoFile.isEmpty() ? u"SchLogo.jpg"_s : m_state.shop.logoFile;
    const QString screen = m_state.shop.screenFile.isEmpty() ? u"Screen2.jpg"_s : m_state.shop.screenFile;
    const QStringList paths = {
        m_state.settings().text(Settings, u"ScreenImage"_s, program.filePath(u"Screen1.jpg"_s)),
        program.filePath(logo),
        program.filePath(screen),
    };
    for (int index = 0; index < SmallPictureCount; ++index) {
        const QPixmap picture = pictureAt(paths.at(index));
        m_smallPictures.at(index)->setIcon(QIcon(picture));
        m_smallPictures.at(index)->setProperty("picture", picture);
        m_smallPictures.at(index)->setVisible(!picture.isNull());
    }
    showPicture(0);
}

void MainMenuWindow::showPicture(int index)
{
    const QPixmap picture = m_smallPictures.at(index)->property("picture").value<QPixmap>();
    if (!picture.isNull())
        m_background->setPicture(picture);
    for (int other = 0; other < SmallPictureCount; ++other) {
        const bool hasPicture = !m_smallPictures.at(other)->property("picture").value<QPixmap>().isNull();
        m_smallPictures.at(other)->setVisible(hasPicture && other != index);
    }
}

void MainMenuWindow::applyRights()
{
    action(MenuCommand::DefaultFont)->setChecked(m_state.useDefaultFont);
    action(MenuCommand::AutoBill)->setChecked(m_state.autoNewBill);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        refreshCommand(it.key());
}

void MainMenuWindow::refreshCommand(MenuCommand command)
{
    QAction *item = action(command);
    const MenuItemAccess access = MenuRights::access(command, m_state.employee);
    const bool available = isOwnCommand(command) || m_openers.contains(command);
    item->setVisible(access.visible);
    item->setEnabled(access.visible && access.enabled && available);
    for (int index = 0; index < m_bigButtons.size(); ++index) {
        if (bigButtonTexts().at(index).command == command)
            m_bigButtons.at(index)->setEnabled(item->isEnabled() && (m_shopOpen || command == MenuCommand::Exit));
    }
}

void MainMenuWindow::setOpener(MenuCommand command, std::function<void()> open)
{
    m_openers.insert(command, std::move(open));
    refreshCommand(command);
}

void MainMenuWindow::runCommand(MenuCommand command)
{
    if (isCheckedCommand(command) && !MenuRights::mayRun(command, m_state.employee)) {
        m_prompts.message(Prompts::Icon::Critical, m_state.appTitle,
                          MenuRights::notPermittedText(m_state.employee.name));
        return;
    }
    switch (command) {
    case MenuCommand::Exit:
        close();
        return;
    case MenuCommand::Compact:
        compactShop();
        return;
    case MenuCommand::BackUp:
        backUpShop();
        return;
    case MenuCommand::DefaultFont:
        toggleDefaultFont(action(command)->isChecked());
        return;
    case MenuCommand::AutoBill:
        toggleAutoBill(action(command)->isChecked());
        return;
    case MenuCommand::Background:
        chooseBackground();
        return;
    case MenuCommand::PosOriginal:
        return;
    default:
        break;
    }
    if (const auto open = m_openers.value(command))
        open();
}

void MainMenuWindow::bigButtonClicked(int index)
{
    for (int other = 0; other + 1 < m_bigButtons.size(); ++other)
        m_bigButtons.at(other)->setEnabled(false);
    const MenuCommand command = bigButtonTexts().at(index).command;
    if (command == MenuCommand::Exit)
        confirmExit();
    else
        action(command)->trigger();
    for (int other = 0; other < m_bigButtons.size(); ++other)
        refreshCommand(bigButtonTexts().at(other).command);
}

void MainMenuWindow::confirmExit()
{
    const QString question = u"คุณต้องการออกจาก...\n"_s + m_state.appTitle
                             + u"\nโปรดยืนยัน....\nAre you sure to exit this POS ?"_s;
    if (m_prompts.confirm(Prompts::Icon::Question, u"ออกจากระบบ"_s, question))
        close();
}

void MainMenuWindow::toggleDefaultFont(bool on)
{
    m_state.useDefaultFont = on;
    m_state.settings().setFlag(Settings, u"DefaultFont"_s, on);
}

void MainMenuWindow::toggleAutoBill(bool on)
{
    m_state.autoNewBill = on;
    m_state.settings().setFlag(Settings, u"AutoBill"_s, on);
}

void MainMenuWindow::chooseBackground()
{
    const QString path = m_prompts.openFileName(u"เลือกรูปไฟล์รูปภาพ"_s, m_state.appPath,
                                                u"ไฟล์รูปภาพ... (*.bmp *.wmf *.jpg *.gif *.png)"_s);
    if (path.isEmpty())
        return;
    const QPixmap picture = pictureAt(path);
    if (picture.isNull())
        return;
    m_state.settings().setText(Settings, u"ScreenImage"_s, path);
    m_smallPictures.at(2)->setIcon(QIcon(picture));
    m_smallPictures.at(2)->setProperty("picture", picture);
    m_background->setPicture(picture);
}

void MainMenuWindow::setWaitPanel(const QString &text)
{
    m_waitPanel->setText(text);
    m_waitPanel->adjustSize();
    m_waitPanel->move((m_background->width() - m_waitPanel->width()) / 2, m_background->height() / 3);
    m_waitPanel->show();
    m_waitPanel->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
    const bool compacted = ShopMaintenance::compact(m_state.shopDb, m_state.shopConnection(), &error);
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
    if (!m_state.shopDb) {
        m_prompts.message(Prompts::Icon::Critical, ShopMaintenance::backUpTitle(),
                          MainMenuSetup::reopenFailedText(m_state.dataFilePath, QString()));
        return;
    }
    const QString target = m_prompts.saveFileName(u"ระบุชื่อไฟล์และที่เก็บข้อมูล"_s, m_state.dataFolder,
                                                  ShopMaintenance::backUpFilter(m_state.shopDb->engine()));
    if (target.isEmpty())
        return;
    if (QFileInfo::exists(target)) {
        m_prompts.message(Prompts::Icon::Critical, ShopMaintenance::backUpTitle(),
                          ShopMaintenance::backUpExistsText());
        return;
    }
    setWaitPanel(u"ระบบกำลังทำงานตามคำสั่งของท่าน โปรดรอสักครู..."_s);
    QString error;
    const bool copied = ShopMaintenance::backUp(*m_state.shopDb, target, m_state.serverPassword, &error);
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
    if (!m_cleanedUp) {
        m_cleanedUp = true;
        MainMenuSetup::cleanUpAtExit(m_state);
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (*it != this && (*it)->isVisible())
                (*it)->close();
        }
    }
    event->accept();
}
