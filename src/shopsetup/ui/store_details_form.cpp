/*
 * Builds the editor for the shop's details. It makes one line edit per StoreFields entry and
 * places each in the Thai form or the English group by its index range. A side column holds the
 * logo, three path labels and the lines as the abbreviated tax invoice prints them. show() fills
 * the boxes from a ShopDetails and edited() copies them back onto one, while setLocked() switches
 * the boxes between read-only and editable. Pressing Return walks the focus box by box, and typing
 * in the tax id, trade id or branch text boxes reruns updateNotes().
 */
#include "shopsetup/ui/store_details_form.h"

#include "shopsetup/store_fields.h"
#include "shopsetup/store_rules.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor LockedGrey(0xE0, 0xE0, 0xE0);
const QColor BranchCyan(0xC0, 0xFF, 0xFF);
// The logo label is fixed at this square and scales its contents, so any picture is stretched to
// 160 by 160.
constexpr int LogoSize = 160;

void paint(QLineEdit *box, const QColor &base, const QColor &text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

// Relies on the English fields being one contiguous index range in StoreFields, from CompanyNameE
// to ProvinceE. Reordering that enum would move boxes between the two groups and change which
// boxes keep normal colours when locked.
bool isEnglishBox(int index)
{
    return index >= StoreFields::CompanyNameE && index <= StoreFields::ProvinceE;
}

} // namespace

StoreDetailsForm::StoreDetailsForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    toolBar = new QToolBar(this);
    layout->addWidget(toolBar);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns, 1);
    auto *thai = new QWidget(this);
    auto *thaiLayout = new QFormLayout(thai);
    auto *english = new QGroupBox(u"ชื่อและที่อยู่ของบริษัทภาษาอังกฤษ"_s, this);
    auto *englishLayout = new QFormLayout(english);
    // Must run before the loop, which looks boxes up with m_boxes.at(field.box). Boxes are
    // appended in the order of all(), so field.box must equal its position there.
    buildBoxes();
    for (const StoreField &field : StoreFields::all()) {
        QFormLayout *target = isEnglishBox(field.box) ? englishLayout : thaiLayout;
        target->addRow(field.label, m_boxes.at(field.box));
    }
    auto *left = new QVBoxLayout;
    left->addWidget(thai);
    left->addWidget(english);
    columns->addLayout(left, 1);
    columns->addWidget(buildSide());
    auto *note = new QLabel(StoreRules::addressNote(), this);
    note->setObjectName(u"lblNote"_s);
    layout->addWidget(note);
    wireKeys();
}

void StoreDetailsForm::buildBoxes()
{
    for (const StoreField &field : StoreFields::all()) {
        auto *box = new QLineEdit(this);
        box->setObjectName(u"txtFields_%1"_s.arg(field.box));
        if (field.maxLength > 0)
            box->setMaxLength(field.maxLength);
        m_boxes << box;
    }
    m_boxes.at(StoreFields::TradeId)->setToolTip(u"สำหรับระบบ Point Of Sails [POS]"_s);
    m_boxes.at(StoreFields::Branch)->setToolTip(u"กรณี สำนักงานใหญ่ ให้ป้อน 0"_s);
    m_boxes.at(StoreFields::BranchText)->setToolTip(u"Head Office or Branch No."_s);
}

QWidget *StoreDetailsForm::buildSide()
{
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    m_logo = new QLabel(side);
    m_logo->setObjectName(u"Image1"_s);
    m_logo->setFixedSize(LogoSize, LogoSize);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setScaledContents(true);
    layout->addWidget(m_logo);
    layout->addWidget(new QLabel(u"Logo of Company"_s, side));
    // The three path labels are filled in this order by showPaths: main database, my database,
    // picture folder. The window turns a label's index in pathLabels into the path it clears, so
    // this order matters.
    for (int index = 0; index < 3; ++index) {
        auto *label = new QLabel(side);
        label->setObjectName(u"lblData_%1"_s.arg(index));
        label->setStyleSheet(u"color: red"_s);
        label->setToolTip(u"ดับเบิลคลิกเพื่อล้าง / double-click to clear"_s);
        layout->addWidget(label);
        pathLabels << label;
    }
    m_printedBranch = new QLabel(side);
    m_printedBranch->setObjectName(u"lblPrintedBranch"_s);
    m_printedRegistration = new QLabel(side);
    m_printedRegistration->setObjectName(u"lblPrintedRegistration"_s);
    m_taxIdWarning = new QLabel(side);
    m_taxIdWarning->setObjectName(u"lblTaxIdWarning"_s);
    m_taxIdWarning->setStyleSheet(u"color: red"_s);
    m_taxIdWarning->setWordWrap(true);
    layout->addWidget(new QLabel(u"พิมพ์บนใบกำกับภาษีอย่างย่อ / As printed:"_s, side));
    layout->addWidget(m_printedBranch);
    layout->addWidget(m_printedRegistration);
    layout->addWidget(m_taxIdWarning);
    layout->addStretch(1);
    return side;
}

void StoreDetailsForm::wireKeys()
{
    for (int index = 0; index < m_boxes.size(); ++index) {
        // Return moves to the next box by index, but from ProvinceE onwards it wraps to
        // CompanyName. Without the wrap, the last box would ask for index size(), past the end of
        // the list.
        const bool backToName = index >= StoreFields::ProvinceE;
        QLineEdit *next = m_boxes.at(backToName ? StoreFields::CompanyName : index + 1);
        connect(m_boxes.at(index), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
    QLineEdit *name = m_boxes.at(StoreFields::CompanyName);
    // The name box has two returnPressed connections: the focus move made above runs first, then
    // nameConfirmed.
    connect(name, &QLineEdit::returnPressed, this, &StoreDetailsForm::nameConfirmed);
    connect(name, &QLineEdit::editingFinished, name, [name] { name->setText(name->text().trimmed()); });
    QLineEdit *branch = m_boxes.at(StoreFields::Branch);
    // On leaving the branch box its text is rewritten by StoreRules::branchNumberText, so the
    // stored branch is always in that normalised form.
    connect(branch, &QLineEdit::editingFinished, branch,
            [branch] { branch->setText(StoreRules::branchNumberText(branch->text())); });
    // These three boxes feed the printed lines, so each keystroke in them refreshes the notes.
    for (int index : {int(StoreFields::TaxId), int(StoreFields::TradeId), int(StoreFields::BranchText)})
        connect(m_boxes.at(index), &QLineEdit::textChanged, this, &StoreDetailsForm::updateNotes);
}

void StoreDetailsForm::nameConfirmed()
{
    QLineEdit *name = m_boxes.at(StoreFields::CompanyName);
    name->setText(name->text().trimmed());
    QLineEdit *branchText = m_boxes.at(StoreFields::BranchText);
    // The branch text is only rewritten while the boxes are unlocked.
    if (!branchText->isReadOnly())
        branchText->setText(StoreRules::branchTextAfterName(branchText->text()));
}

void StoreDetailsForm::show(const ShopDetails &details)
{
    for (const StoreField &field : StoreFields::all())
        m_boxes.at(field.box)->setText(field.valueIn(details));
    // The final updateNotes makes the printed lines match the boxes just filled.
    showPaths(details);
    updateNotes();
}

ShopDetails StoreDetailsForm::edited(const ShopDetails &shown) const
{
    // Starting from `shown` keeps every member that no field writes. The name is trimmed again
    // because trimming on editingFinished may not have run yet if the box still has focus.
    ShopDetails details = shown;
    for (const StoreField &field : StoreFields::all())
        field.setIn(details, m_boxes.at(field.box)->text());
    details.name = details.name.trimmed();
    return details;
}

void StoreDetailsForm::setLocked(bool locked)
{
    // Normal colours come from the form's own palette, so unlocking restores the theme's look.
    const QColor normal = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    for (int index = 0; index < m_boxes.size(); ++index) {
        QLineEdit *box = m_boxes.at(index);
        box->setReadOnly(locked);
        // Unlocked boxes all get normal colours. When locked, English boxes keep them, the branch
        // number box turns cyan with red text and all others turn grey; every box is read-only
        // either way.
        if (!locked || isEnglishBox(index))
            paint(box, normal, text);
        else if (index == StoreFields::Branch)
            paint(box, BranchCyan, Qt::red);
        else
            paint(box, LockedGrey, text);
    }
}

void StoreDetailsForm::showPaths(const ShopDetails &details)
{
    pathLabels.at(0)->setText(u"Main Data : "_s + details.myDatabase);
    pathLabels.at(1)->setText(u"My  Data   : "_s + details.database);
    pathLabels.at(2)->setText(u"Path of Picture : "_s + details.picPath);
}

void StoreDetailsForm::setLogo(const QPixmap &logo)
{
    m_logo->setPixmap(logo);
}

void StoreDetailsForm::updateNotes()
{
    // Each line is derived only from the current box text, so it can be called at any time,
    // including before show().
    m_printedBranch->setText(StoreRules::printedBranchLine(m_boxes.at(StoreFields::BranchText)->text()));
    m_printedRegistration->setText(StoreRules::printedRegistrationLine(m_boxes.at(StoreFields::TradeId)->text()));
    m_taxIdWarning->setText(StoreRules::taxIdWarning(m_boxes.at(StoreFields::TaxId)->text()));
}
