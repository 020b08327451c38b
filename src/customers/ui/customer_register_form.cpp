/*
 * Builds the customer register window's widgets in code and gives index-based access to its boxes.
 * Each field box is described once in boxInfos by index, Customers field name, label and length
 * limit. buildBoxes walks that list to make a line edit per entry, or a plain text edit for the
 * remarks. fieldOf, text, setText, indexOf and setEditing then find boxes by the same indexes. The
 * print, date and progress frames and the history panel start hidden, and the constructor ends
 * with every box read-only.
 */
#include "customers/ui/customer_register_form.h"

#include "widgets/thai_date_edit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// index is the box's number, not its position on the form; it also forms the object name
// Text1_<index>. field names a Customers column. The remarks entry gets a plain text edit, so its
// maxLength is never applied.
struct BoxInfo
{
    int index;
    QString field;
    QString label;
    int maxLength;
    QString toolTip = {};
};

// In the order the boxes stand on the form.
const QList<BoxInfo> &boxInfos()
{
    static const QList<BoxInfo> infos = {
        {0, u"CustomerId"_s, u"รหัสลูกค้า/สมาชิก"_s, 13},
        {1, u"CustomerName"_s, u"ชื่อลูกค้า"_s, 99},
        {22, u"State2"_s, u"สาขาที่"_s, 5, u"0 = Head Office"_s},
        {2, u"ContactName"_s, u"บุคคลอ้างอิง"_s, 70},
        {3, u"ContactTitle"_s, u"ตำแหน่ง"_s, 30},
        {4, u"Address"_s, u"ที่อยู่"_s, 99, u"เลขที่ อาคาร ซอย ถนน เป็นต้น"_s},
        {5, u"SubDistrict"_s, u"ตำบล/แขวง"_s, 30, u"ให้ระบุคำว่า ตำบล หรือ แขวง ด้วย"_s},
        {6, u"DistrictName"_s, u"อำเภอ/เขต"_s, 70, u"ให้ระบุคำว่า อำเภอ หรือ เขต ด้วย"_s},
        {20, u"DistrictCode"_s, QString(), 4},
        {7, u"ProvinceName"_s, u"จังหวัด"_s, 70, u"ให้ระบุคำว่า จังหวัด ด้วย (ถ้าเป็นจังหวัด)"_s},
        {8, u"PostalCode"_s, u"รหัสไปรษณีย์"_s, 5},
        {18, u"AccountCode"_s, u"เลขประจำตัวผู้เสียภาษี"_s, 13},
        {9, u"Phone"_s, u"โทรศัพท์"_s, 50},
        {10, u"GroupId"_s, u"กลุ่ม/สังกัด "_s, 3},
        {21, u"Zone"_s, u"เขต/โซน"_s, 3},
        {11, u"Fax"_s, u"เงื่อนไขการชำระเงิน"_s, 20},
        {12, u"AmtCredit"_s, u"วงเงินเครดิต"_s, 12},
        {13, u"AmtDebit"_s, u"ใช้ไป"_s, 12},
        {14, u"AmtBalance"_s, u"คงเหลือ"_s, 12},
        {15, u"BillNote"_s, u"กำหนดวางบิล"_s, 25},
        {16, u"DiscountRate"_s, u"อัตราส่วนลด (%)"_s, 6},
        {19, u"UsePrice"_s, QString(), 6},
        {17, u"Remarks"_s, u"หมายเหตุ"_s, 0},
    };
    return infos;
}

// LockedStyle greys read-only boxes. CreditStyle marks the two credit counter boxes whether or not
// they are being edited.
const QString LockedStyle = u"background-color: rgb(224, 224, 224);"_s;
const QString CreditStyle = u"background-color: rgb(204, 255, 204);"_s;

bool alwaysLocked(int index)
{
    // These boxes stay read-only even while editing.
    return index == CustomerRegisterForm::IdBox || index == CustomerRegisterForm::CreditUsedBox
           || index == CustomerRegisterForm::CreditLeftBox || index == CustomerRegisterForm::DistrictCodeBox;
}

} // namespace

CustomerRegisterForm::CustomerRegisterForm(QWidget *parent)
    : QWidget(parent)
{
    // Layout: navigator on top, then the boxes beside a side column of print, date and progress
    // frames, then history, price options, note and picture. The middle row and the history panel
    // both have stretch 1, so they share any extra height.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildNavigator());
    auto *middle = new QHBoxLayout;
    middle->addWidget(buildBoxes(), 1);
    auto *side = new QVBoxLayout;
    side->addWidget(buildPrintFrame());
    side->addWidget(buildDateFrame());
    side->addWidget(buildProgressPanel());
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    layout->addWidget(buildHistoryPanel(), 1);
    layout->addWidget(buildPriceOptions());
    noteLabel = new QLabel(this);
    noteLabel->setObjectName(u"lblNote"_s);
    layout->addWidget(noteLabel);
    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(u"lblPict"_s);
    layout->addWidget(pictureLabel);
    // Must run after buildBoxes and buildPriceOptions, because it walks every box and every price
    // option.
    setEditing(false);
}

QString CustomerRegisterForm::fieldOf(int index)
{
    // Linear search; fieldOf(12) gives "AmtCredit", and an index with no entry gives an empty
    // string.
    for (const BoxInfo &info : boxInfos()) {
        if (info.index == index)
            return info.field;
    }
    return {};
}

const QList<int> &CustomerRegisterForm::enterOrder()
{
    // Box indexes in entering order. It follows the row order but leaves out the id (0), district
    // code (20), price (19) and remarks (17).
    static const QList<int> order = {1, 22, 2, 3, 4, 5, 6, 7, 8, 18, 9, 10, 21, 11, 12, 13, 14, 15, 16};
    return order;
}

bool CustomerRegisterForm::isNumberBox(int index)
{
    return index == GroupBox || index == ZoneBox || index == CreditLineBox || index == CreditUsedBox
           || index == DiscountBox;
}

QWidget *CustomerRegisterForm::buildBoxes()
{
    auto *boxes = new QWidget(this);
    auto *form = new QFormLayout(boxes);
    for (const BoxInfo &info : boxInfos()) {
        QWidget *widget = nullptr;
        // The remarks edit is kept out of m_boxes, so text, setText, boxWidget and indexOf check
        // RemarksBox before using the map.
        if (info.index == RemarksBox) {
            m_remarks = new QPlainTextEdit(boxes);
            widget = m_remarks;
        } else {
            auto *line = new QLineEdit(boxes);
            line->setMaxLength(info.maxLength);
            m_boxes.insert(info.index, line);
            // The configured limit is kept here so setText can return to it after a longer value
            // has widened the box.
            m_maxLengths.insert(info.index, info.maxLength);
            widget = line;
        }
        widget->setObjectName(u"Text1_%1"_s.arg(info.index));
        widget->setToolTip(info.toolTip);
        // The price box is created and stored, so text and setText still work on it, but it is
        // hidden and has no form row.
        if (info.index == PriceBox) {
            widget->hide();
            continue;
        }
        if (info.index == 22) {
            auto *row = new QHBoxLayout;
            row->addWidget(widget);
            row->addWidget(new QLabel(u"0 = Head Office"_s, boxes));
            form->addRow(info.label, row);
        } else if (info.index == ProvinceNameBox || info.index == DistrictNameBox) {
            auto *row = new QHBoxLayout;
            row->addWidget(widget, 1);
            QPushButton *&button = info.index == ProvinceNameBox ? provinceButton : districtButton;
            button = new QPushButton(u"..."_s, boxes);
            button->setObjectName(info.index == ProvinceNameBox ? u"cmdProvince"_s : u"CmdSelectDistrict"_s);
            row->addWidget(button);
            form->addRow(info.label, row);
        } else {
            form->addRow(info.label, widget);
        }
    }
    return boxes;
}

QWidget *CustomerRegisterForm::buildPriceOptions()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->addWidget(new QLabel(u"กำหนดราคา >"_s, row));
    priceOptions = new QButtonGroup(row);
    // Button ids are the levels 0 to PriceLevels-1, while captions count from 1, so level 0 reads
    // "ราคา #1".
    for (int level = 0; level < PriceLevels; ++level) {
        auto *option = new QRadioButton(u"ราคา #%1"_s.arg(level + 1), row);
        option->setObjectName(u"OptPrice%1"_s.arg(level));
        priceOptions->addButton(option, level);
        layout->addWidget(option);
    }
    layout->addStretch();
    return row;
}

QWidget *CustomerRegisterForm::buildNavigator()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    // Tool buttons are added to the bar in call order, which puts the caption label between
    // previous and next.
    const auto button = [bar, layout](const QString &name, const QString &text) {
        auto *tool = new QToolButton(bar);
        tool->setObjectName(name);
        tool->setText(text);
        layout->addWidget(tool);
        return tool;
    };
    firstButton = button(u"navFirst"_s, u"|<"_s);
    previousButton = button(u"navPrevious"_s, u"<"_s);
    navigatorCaption = new QLabel(bar);
    navigatorCaption->setObjectName(u"Adodc1"_s);
    navigatorCaption->setMinimumWidth(120);
    navigatorCaption->setAlignment(Qt::AlignCenter);
    layout->addWidget(navigatorCaption);
    nextButton = button(u"navNext"_s, u">"_s);
    lastButton = button(u"navLast"_s, u">|"_s);
    layout->addStretch();
    return bar;
}

QWidget *CustomerRegisterForm::buildDateFrame()
{
    dateFrame = new QGroupBox(this);
    dateFrame->setObjectName(u"FrameDate"_s);
    auto *layout = new QFormLayout(dateFrame);
    dateStart = new ThaiDateEdit(dateFrame);
    dateStart->setObjectName(u"DateStart"_s);
    dateEnd = new ThaiDateEdit(dateFrame);
    dateEnd->setObjectName(u"DateEnd"_s);
    layout->addRow(u"ตั้งแต่วันที่"_s, dateStart);
    layout->addRow(u"ถึงวันที่"_s, dateEnd);
    auto *buttons = new QHBoxLayout;
    dateOk = new QPushButton(u"ตกลง/OK"_s, dateFrame);
    dateOk->setObjectName(u"cmdDateOK"_s);
    dateCancel = new QPushButton(u"ยกเลิก/Cancel"_s, dateFrame);
    dateCancel->setObjectName(u"cmdDateCancel"_s);
    buttons->addWidget(dateOk);
    buttons->addWidget(dateCancel);
    layout->addRow(buttons);
    dateFrame->hide();
    return dateFrame;
}

QWidget *CustomerRegisterForm::buildProgressPanel()
{
    progressPanel = new QFrame(this);
    progressPanel->setObjectName(u"picProgress"_s);
    progressPanel->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(progressPanel);
    progressLabel = new QLabel(progressPanel);
    progressBar = new QProgressBar(progressPanel);
    // The range is 0 to 100, matching the percentages showProgress is given.
    progressBar->setRange(0, 100);
    layout->addWidget(progressLabel);
    layout->addWidget(progressBar);
    progressPanel->hide();
    return progressPanel;
}

QWidget *CustomerRegisterForm::buildHistoryPanel()
{
    historyPanel = new QFrame(this);
    historyPanel->setObjectName(u"PictDetail"_s);
    historyPanel->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(historyPanel);
    historyCaption = new QLabel(historyPanel);
    historyCaption->setObjectName(u"lblDetail"_s);
    layout->addWidget(historyCaption);
    auto *grids = new QHBoxLayout;
    billGrid = new QTableView(historyPanel);
    billGrid->setObjectName(u"DataGrid1"_s);
    lineGrid = new QTableView(historyPanel);
    lineGrid->setObjectName(u"DataGrid2"_s);
    for (QTableView *grid : {billGrid, lineGrid}) {
        // Both grids are read-only and select whole rows.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grids->addWidget(grid);
    }
    layout->addLayout(grids, 1);
    historyPanel->hide();
    return historyPanel;
}

QWidget *CustomerRegisterForm::buildPrintFrame()
{
    printFrame = new QGroupBox(u"โปรดระบุเงื่อนไขการพิมพ์"_s, this);
    printFrame->setObjectName(u"FramePrint"_s);
    auto *layout = new QVBoxLayout(printFrame);
    printOptions = new QButtonGroup(printFrame);
    const QStringList captions = {u"1. กำหนดช่วงรหัสลูกค้า"_s, u"2. เลือกจังหวัด"_s, u"3. ระบุกลุ่ม / สังกัด"_s,
                                  u"4. ระบุเขต หรือ โซน"_s, u"5. ยกเลิกการพิมพ์"_s};
    // Button ids 0 to 4 equal the option numbers. Only after option 0 are the start and end picker
    // rows added, so those rows sit directly under the first option.
    for (int option = 0; option < captions.size(); ++option) {
        auto *button = new QRadioButton(captions.at(option), printFrame);
        button->setObjectName(u"OptPrint%1"_s.arg(option));
        printOptions->addButton(button, option);
        layout->addWidget(button);
        if (option != 0)
            continue;
        // Creates a button and a label in one row and stores both in the member pointers passed by
        // reference.
        const auto pickRow = [this, layout](QPushButton *&button, QLabel *&label, const QString &name,
                                            const QString &caption) {
            auto *row = new QHBoxLayout;
            button = new QPushButton(caption, printFrame);
            button->setObjectName(name);
            label = new QLabel(printFrame);
            row->addWidget(button);
            row->addWidget(label, 1);
            layout->addLayout(row);
        };
        pickRow(firstCustomerButton, firstCustomerLabel, u"cmdStart"_s, u"เริ่มต้น..."_s);
        pickRow(lastCustomerButton, lastCustomerLabel, u"cmdEnd"_s, u"สิ้นสุด..."_s);
    }
    printButton = new QPushButton(u"พิมพ์"_s, printFrame);
    printButton->setObjectName(u"cmdPrint"_s);
    layout->addWidget(printButton);
    printFrame->hide();
    return printFrame;
}

QString CustomerRegisterForm::text(int index) const
{
    // Any index that is neither RemarksBox nor a stored box gives an empty string.
    if (index == RemarksBox)
        return m_remarks->toPlainText();
    const QLineEdit *line = box(index);
    return line ? line->text() : QString();
}

void CustomerRegisterForm::setText(int index, const QString &text)
{
    if (index == RemarksBox) {
        m_remarks->setPlainText(text);
    } else if (QLineEdit *line = box(index)) {
        // the limit is for typing: a longer value the row already holds is shown whole, not cut
        line->setMaxLength(std::max<int>(m_maxLengths.value(index), text.size()));
        line->setText(text);
    }
}

QWidget *CustomerRegisterForm::boxWidget(int index) const
{
    // The cast gives both branches of the conditional the same pointer type.
    return index == RemarksBox ? static_cast<QWidget *>(m_remarks) : box(index);
}

int CustomerRegisterForm::indexOf(const QObject *box) const
{
    if (box == m_remarks)
        return RemarksBox;
    // Linear scan over the map; any widget that is not one of the boxes gives -1.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value() == box)
            return it.key();
    }
    return -1;
}

void CustomerRegisterForm::setEditing(bool editing)
{
    for (const BoxInfo &info : boxInfos()) {
        // When not editing, every box is locked; while editing, only the alwaysLocked ones are.
        const bool locked = !editing || alwaysLocked(info.index);
        const bool credit = info.index == CreditUsedBox || info.index == CreditLeftBox;
        QWidget *widget = boxWidget(info.index);
        if (info.index == RemarksBox)
            m_remarks->setReadOnly(locked);
        else
            box(info.index)->setReadOnly(locked);
        // The credit boxes keep CreditStyle even when locked. Every other locked box turns grey,
        // and an open box has its style sheet cleared.
        widget->setStyleSheet(credit ? CreditStyle : locked ? LockedStyle : QString());
    }
    for (QAbstractButton *option : priceOptions->buttons())
        option->setEnabled(editing);
}

void CustomerRegisterForm::showPriceLevel(int level)
{
    // Blocks the group's own signals while the checked option changes here.
    const QSignalBlocker blocker(priceOptions);
    if (QAbstractButton *option = priceOptions->button(level)) {
        option->setChecked(true);
        return;
    }
    // no option for a level out of range: none is checked
    priceOptions->setExclusive(false);
    for (QAbstractButton *option : priceOptions->buttons())
        option->setChecked(false);
    priceOptions->setExclusive(true);
}
