/*
 * Builds the employee register's widgets and moves one EmployeeRecord in and out of them. The
 * constructor lays out the toolbar, form, photo, rights panel and position label, then
 * buildPersonal and buildRights fill the form and the panel. show() copies a record into the
 * widgets, and edited() reads them back over a copy of the shown record; both pair the line edits
 * with record members by list position. A level the user picks in the list is passed on as
 * levelChosen.
 */
#include "shopsetup/ui/employees_form.h"

#include "shopsetup/employee_level_rules.h"
#include "shopsetup/permission_flags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text members of a record in the order of the boxes.
const QList<QString EmployeeRecord::*> &boxMembers()
{
    using E = EmployeeRecord;
    // Must list the members in the same order and number as the addBox calls in buildPersonal.
    // show() and edited() pair m_boxes.at(i) with members.at(i), so a box added in only one place
    // shifts every later field or runs past the end.
    static const QList<QString E::*> members = {&E::name,        &E::position,     &E::birthDate, &E::inDate,
                                                &E::address,     &E::subDistrict,  &E::provinceName,
                                                &E::postalCode,  &E::homePhone,    &E::photo};
    return members;
}

constexpr int PhotoSize = 160;

} // namespace

EmployeesForm::EmployeesForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    toolBar = new QToolBar(this);
    layout->addWidget(toolBar);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns, 1);
    auto *personal = new QWidget(this);
    m_personal = new QFormLayout(personal);
    columns->addWidget(personal, 1);
    auto *side = new QVBoxLayout;
    columns->addLayout(side);
    m_photo = new QLabel(this);
    m_photo->setObjectName(u"ImageShow"_s);
    // With scaled contents the picture is stretched to fill the 160 by 160 frame, without keeping
    // its aspect ratio.
    m_photo->setFixedSize(PhotoSize, PhotoSize);
    m_photo->setFrameShape(QFrame::Box);
    m_photo->setScaledContents(true);
    side->addWidget(m_photo);
    rightsPanel = new QGroupBox(this);
    side->addWidget(rightsPanel);
    side->addStretch(1);
    m_position = new QLabel(this);
    m_position->setObjectName(u"datPrimaryRS"_s);
    layout->addWidget(m_position);
    buildPersonal();
    buildRights();
}

QLineEdit *EmployeesForm::addBox(const QString &name, int maxLength, const QString &label)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    m_personal->addRow(label, box);
    m_boxes << box;
    return box;
}

void EmployeesForm::buildPersonal()
{
    m_id = new QLabel(this);
    m_id->setObjectName(u"EmployeeId"_s);
    m_personal->addRow(u"รหัสพนักงาน"_s, m_id);
    nameBox = addBox(u"EmployeeName"_s, 50, u"ชื่อ-นามสกุล"_s);
    addBox(u"Position"_s, 50, u"ตำแหน่ง"_s);
    addBox(u"BirthDate"_s, 20, u"วันเกิด"_s);
    addBox(u"InDate"_s, 20, u"วันที่เริ่มงาน"_s);
    addBox(u"Address"_s, 225, u"ที่อยู่"_s);
    addBox(u"SubDistrict"_s, 225, u"ตำบล/อำเภอ"_s)->setToolTip(u"ตำบล/แขวง-อำเภอ/เขต"_s);
    addBox(u"ProvinceName"_s, 20, u"จังหวัด"_s);
    addBox(u"PostalCode"_s, 5, u"รหัสไปรษณีย์"_s);
    addBox(u"HomePhone"_s, 75, u"โทรศัพท์"_s);
    // EmployeesWindow::importPhoto finds this box by the object name "Photo", so the name has to
    // stay as it is.
    addBox(u"Photo"_s, 20, u"รูปถ่าย"_s)->setToolTip(u"ชื่อไฟล์ไม่เกิน 20 ตัวอักษร"_s);
    for (int index = 0; index < m_boxes.size(); ++index) {
        // Enter moves to the next box, and the last box wraps to the first: with ten boxes, index
        // 9 gives (9 + 1) % 10 = 0, the name box. The notes box is added after the loop and stays
        // out of the chain.
        QLineEdit *next = m_boxes.at((index + 1) % m_boxes.size());
        connect(m_boxes.at(index), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(u"Notes"_s);
    m_personal->addRow(u"หมายเหตุ"_s, m_notes);
}

void EmployeesForm::buildRights()
{
    auto *layout = new QVBoxLayout(rightsPanel);
    passwordState = new QLabel(rightsPanel);
    passwordState->setObjectName(u"PassWord"_s);
    layout->addWidget(passwordState);
    levelList = new QComboBox(rightsPanel);
    levelList->setObjectName(u"CboRight"_s);
    levelList->addItems(EmployeeLevelRules::levelTexts());
    // activated fires only when the user picks an entry, not on the setCurrentIndex in show(). Its
    // index is re-emitted as the level, so the list index is the level number.
    connect(levelList, &QComboBox::activated, this, &EmployeesForm::levelChosen);
    layout->addWidget(levelList);
    for (int flag = 0; flag < EmployeeRecord::FlagCount; ++flag) {
        // PermissionFlags::all() must hold at least FlagCount entries; flag i gets the caption at
        // i and the name CheckRight_i.
        m_flags.at(flag) = new QCheckBox(PermissionFlags::all().at(flag).caption, rightsPanel);
        m_flags.at(flag)->setObjectName(u"CheckRight_%1"_s.arg(flag));
        layout->addWidget(m_flags.at(flag));
    }
}

void EmployeesForm::show(const EmployeeRecord &record)
{
    m_id->setText(record.id ? QString::number(record.id) : QString());
    for (int index = 0; index < m_boxes.size(); ++index)
        m_boxes.at(index)->setText(record.*boxMembers().at(index));
    m_notes->setPlainText(record.notes);
    // record.right is used directly as the list index.
    levelList->setCurrentIndex(record.right);
    for (int flag = 0; flag < EmployeeRecord::FlagCount; ++flag)
        m_flags.at(flag)->setChecked(record.flags.at(flag));
    passwordState->setText(EmployeeLevelRules::passwordState(record.passwordSet));
}

EmployeeRecord EmployeesForm::edited(const EmployeeRecord &shown) const
{
    // Starting from a copy keeps the id, the password state and any member that has no widget.
    EmployeeRecord record = shown;
    for (int index = 0; index < m_boxes.size(); ++index)
        record.*boxMembers().at(index) = m_boxes.at(index)->text();
    record.notes = m_notes->toPlainText();
    record.right = levelList->currentIndex();
    for (int flag = 0; flag < EmployeeRecord::FlagCount; ++flag)
        record.flags.at(flag) = m_flags.at(flag)->isChecked();
    return record;
}

void EmployeesForm::setPhoto(const QPixmap &picture)
{
    m_photo->setPixmap(picture);
}

void EmployeesForm::setPosition(int position, int count)
{
    // The position is zero-based: row 2 of 5 shows "3/5", and no row (-1 of 0) shows "0/0".
    m_position->setText(u"%1/%2"_s.arg(position + 1).arg(count));
}
