/*
 * Runs the sales screen's settings commands: runs reports which commands belong here and run sends
 * each one to its handler or to the till devices. start must be called first; it loads the saved
 * switches, per-page count and toolbar visibility from the settings section and derives the grid's
 * row height from its font. Toggles change a member and write it back at once, and fillState
 * copies those members, the drawer mode and the display state into the rule state. Printers go to
 * BillPrinting, the cash drawer and the settings store.
 */
#include "till/ui/till_settings_menu.h"

#include "core/settings_store.h"
#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/till_devices.h"
#include "till/ui/bill_printing.h"
#include "till/ui/sales_screen_needs.h"
#include "widgets/prompts.h"
#include "widgets/twips.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;
using enum SalesScreenRules::Command;

namespace {

// The settings section every key in this menu is read from and written to.
const QString Settings = SettingsStore::SettingsSection;
// MinimumRowHeight is in twips; answers under SmallestRowHeightAnswer are ignored;
// FewestLinesPerPage is the lowest per-page count kept.
constexpr int MinimumRowHeight = 340;
constexpr int SmallestRowHeightAnswer = 100;
constexpr int FewestLinesPerPage = 5;

} // namespace

TillSettingsMenu::TillSettingsMenu(const SalesScreenNeeds &needs, TillDevices &devices, Prompts &prompts,
                                   BillPrinting &printing, const CommandActions<Command> &actions,
                                   QToolBar *toolbar, QTableView *grid, QWidget *parent)
    : QObject(parent)
    , m_settings(needs.settings)
    , m_deviceSettings(needs.deviceSettings)
    , m_devices(devices)
    , m_prompts(prompts)
    , m_printing(printing)
    , m_actions(actions)
    , m_toolbar(toolbar)
    , m_grid(grid)
    , m_parent(parent)
{
}

void TillSettingsMenu::start()
{
    // The defaults when nothing is stored are 15 lines per page, toolbar shown, one copy, price
    // editing on and printing when paid. For the numeric switches only a stored 1 counts as on.
    showPerPage(m_settings.number(Settings, u"PerPage"_s, 15));
    m_showToolbar = m_settings.number(Settings, u"FToolbar"_s, 1) == 1;
    m_toolbar->setVisible(m_showToolbar);
    m_printTwoCopies = m_settings.flag(Settings, u"Bill2C"_s, false);
    m_priceEditing = m_settings.number(Settings, u"FrontEdit"_s, 1) == 1;
    m_printWhenPaid = m_settings.number(Settings, u"PrintTime"_s, 1) == 1;
    // The row height is not read from the settings but derived from the grid font at 23 twips per
    // point, with 340 as the floor: 12 pt gives 276 and becomes 340, while 16 pt gives 368.
    m_rowHeightTwips = std::max(23 * m_grid->font().pointSize(), MinimumRowHeight);
    applyRowHeight();
}

// Must name exactly the commands that run handles; a command listed here but missing from run's
// switch would fall to default and do nothing.
bool TillSettingsMenu::runs(Command command)
{
    switch (command) {
    case CopyPrinter:
    case DefaultDiscount:
    case DrawerPort:
    case DrawerMode1:
    case DrawerMode2:
    case DrawerMode3:
    case DrawerMode4:
    case OpenDrawer:
    case ReceiptPrinter:
    case PrintWhenPaid:
    case PrintTwoCopies:
    case DisplayPort:
    case DisplayOn:
    case PriceEditing:
    case ShowToolbar:
    case LinesPerPage:
    case RowHeight:
        return true;
    default:
        return false;
    }
}

void TillSettingsMenu::run(Command command)
{
    switch (command) {
    case CopyPrinter:
        return chooseCopyPrinter();
    case DefaultDiscount:
        return setDefaultDiscount();
    case DrawerPort:
        // The port commands open the editors handed in through SalesScreenNeeds; an empty editor
        // does nothing.
        return editDeviceSettings(m_deviceSettings.drawer);
    case DrawerMode1:
        return m_devices.drawer().setMode(DrawerMode::DoNotOpen);
    case DrawerMode2:
        return m_devices.drawer().setMode(DrawerMode::OpenOnPayment);
    case DrawerMode3:
        return m_devices.drawer().setMode(DrawerMode::PrinterDirect);
    case DrawerMode4:
        return m_devices.drawer().setMode(DrawerMode::PrinterViaForm);
    case OpenDrawer:
        return m_devices.drawer().openNow();
    case ReceiptPrinter:
        return chooseReceiptPrinter();
    case PrintWhenPaid:
        return togglePrintWhenPaid();
    case PrintTwoCopies:
        return togglePrintTwoCopies();
    case DisplayPort:
        return editDeviceSettings(m_deviceSettings.display);
    case DisplayOn:
        // Switches the customer display to the opposite of its current state.
        return m_devices.switchDisplay(!m_devices.display().isOn());
    case PriceEditing:
        return togglePriceEditing();
    case ShowToolbar:
        return toggleToolbar();
    case LinesPerPage:
        return setPerPage();
    case RowHeight:
        return setRowHeight();
    default:
        return;
    }
}

void TillSettingsMenu::fillState(SalesScreenRules::State &state) const
{
    // The drawer mode is passed as its enum's integer value.
    state.drawerMode = int(m_devices.drawer().mode());
    state.displayOn = m_devices.display().isOn();
    state.printWhenPaid = m_printWhenPaid;
    state.printTwoCopies = m_printTwoCopies;
    state.priceEditing = m_priceEditing;
    state.showToolbar = m_showToolbar;
}

void TillSettingsMenu::setDefaultDiscount()
{
    const std::optional<QString> answer = m_prompts.inputText(u"กำหนดส่วนลดเบื้องต้น"_s,
                                                              u"ระบุส่วนลดเป็นร้อยละ (%) ในช่องนี้"_s, u"0"_s);
    if (!answer)
        return;
    // Cancelling keeps the old rate, and text that does not parse gives a default Money. The rate
    // is kept only in the member and is not saved.
    m_defaultDiscountRate = Money::fromString(answer->trimmed()).value_or(Money());
}

void TillSettingsMenu::editDeviceSettings(const DeviceSettingsEditors::Editor &edit)
{
    if (edit)
        edit(m_parent);
}

void TillSettingsMenu::togglePrintWhenPaid()
{
    m_printWhenPaid = !m_printWhenPaid;
    // Written as 1 or 0, the form that start compares with 1.
    m_settings.setNumber(Settings, u"PrintTime"_s, m_printWhenPaid ? 1 : 0);
}

void TillSettingsMenu::togglePrintTwoCopies()
{
    m_printTwoCopies = !m_printTwoCopies;
    // Written as the text True or False, which start reads back with flag.
    m_settings.setText(Settings, u"Bill2C"_s, m_printTwoCopies ? u"True"_s : u"False"_s);
}

void TillSettingsMenu::togglePriceEditing()
{
    m_priceEditing = !m_priceEditing;
    m_settings.setNumber(Settings, u"FrontEdit"_s, m_priceEditing ? 1 : 0);
}

void TillSettingsMenu::chooseReceiptPrinter()
{
    // Cancelling the printer skips everything after it. A chosen printer goes to both the bill
    // printing and the drawer, and then a font is offered, starting from gFont or else the
    // parent's font family. Cancelling the font keeps gFont.
    const std::optional<QString> printer =
        m_prompts.choosePrinter(u"เลือกเครื่องพิมพ์ สำหรับใบกำกับฯ อย่างย่อ"_s, m_printing.printerName());
    if (!printer)
        return;
    m_printing.setPrinterName(*printer);
    m_devices.drawer().setReceiptPrinter(*printer);
    const QFont current(m_settings.text(Settings, u"gFont"_s, m_parent->font().family()));
    if (const std::optional<QFont> chosen = m_prompts.chooseFont(u"เลือกชื่อฟอนท์ (Fontname) เพื่อเปิดลิ้นชัก"_s, current))
        m_settings.setText(Settings, u"gFont"_s, chosen->family());
}

void TillSettingsMenu::chooseCopyPrinter()
{
    const std::optional<QString> printer = m_prompts.choosePrinter(
        u"เลือกเครื่องพิมพ์ สำหรับพิมพ์สำเนาใบกำกับฯ"_s, m_settings.text(Settings, u"CopyPrint"_s, QString()));
    if (!printer)
        return;
    // The copy printer is saved, its name is shown in brackets in the menu caption, and the choice
    // is confirmed to the user.
    m_settings.setText(Settings, u"CopyPrint"_s, *printer);
    m_actions.action(CopyPrinter)->setText(u"เลือกเครื่องพิมพ์สำเนา ["_s + *printer + u"]"_s);
    m_prompts.message(Prompts::Icon::Information, m_parent->windowTitle(),
                      u"ท่านเลือก ....\n"_s + *printer + u"\nสำหรับพิมพ์สำเนาเอกสาร"_s);
}

void TillSettingsMenu::toggleToolbar()
{
    m_showToolbar = !m_showToolbar;
    m_settings.setNumber(Settings, u"FToolbar"_s, m_showToolbar ? 1 : 0);
    m_toolbar->setVisible(m_showToolbar);
}

void TillSettingsMenu::setPerPage()
{
    const std::optional<QString> answer =
        m_prompts.inputText(u"กำหนดจำนวนรายการ / 1 หน้ากระดาษ"_s, u"ระบุ จำนวนรายการ / 1 หน้ากระดาษ"_s, u"0"_s);
    if (!answer)
        return;
    // Text that is not a number reads as 0, so any answer below 5 becomes 5: "3" gives 5 and "20"
    // stays 20. The value is saved and then shown in the caption.
    const int perPage = std::max(answer->trimmed().toInt(), FewestLinesPerPage);
    m_settings.setNumber(Settings, u"PerPage"_s, perPage);
    showPerPage(perPage);
}

void TillSettingsMenu::showPerPage(int perPage)
{
    // The caption ends with the current per-page count.
    m_actions.action(LinesPerPage)
        ->setText(u"3.15 ระบุจำนวนรายการ / 1 หน้าดาษ (เฉพาะบางรายเท่านั้น)  "_s + QString::number(perPage));
}

void TillSettingsMenu::setRowHeight()
{
    const std::optional<QString> answer = m_prompts.inputText(
        u"กำหนดความสูงบรรทัดในตาราง"_s,
        u"ระบุ ตัวเลขความสูงของบรรทัดในตาราง\nNow.. Heigh of Row =  "_s + QString::number(m_rowHeightTwips),
        QString::number(m_rowHeightTwips));
    if (!answer)
        return;
    // Answers under 100, including text that is not a number, change nothing; 100 to 339 become
    // 340, so 200 gives 340 and 400 stays 400. The height is kept only in the member, so start
    // derives it from the font again.
    const int height = answer->trimmed().toInt();
    if (height < SmallestRowHeightAnswer)
        return;
    m_rowHeightTwips = std::max(height, MinimumRowHeight);
    applyRowHeight();
}

void TillSettingsMenu::applyRowHeight()
{
    // The minimum section size is set to 1 so the header's own minimum cannot raise a small row
    // height; the height in twips is turned into pixels.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(Twips::toPixels(m_rowHeightTwips));
}
