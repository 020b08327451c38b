#pragma once

#include "shopsetup/employee_record.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

// The boxes of the employee register: personal data, photograph and the rights panel.
class EmployeesForm : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeesForm(QWidget *parent = nullptr);

    void show(const EmployeeRecord &record);
    // The shown row with the boxes' values; the password state and id come from `shown`.
    EmployeeRecord edited(const EmployeeRecord &shown) const;
    void setPhoto(const QPixmap &picture);
    void setPosition(int position, int count);

    QComboBox *levelList = nullptr;
    QGroupBox *rightsPanel = nullptr;
    QLabel *passwordState = nullptr;
    QToolBar *toolBar = nullptr;
    QLineEdit *nameBox = nullptr;

Q_SIGNALS:
    // A level picked in the level list by the user.
    void levelChosen(int level);

private:
    void buildPersonal();
    void buildRights();
    QLineEdit *addBox(const QString &name, int maxLength, const QString &label);

    QList<QLineEdit *> m_boxes;
    QLabel *m_id = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QLabel *m_photo = nullptr;
    QLabel *m_position = nullptr;
    std::array<QCheckBox *, EmployeeRecord::FlagCount> m_flags{};
    QFormLayout *m_personal = nullptr;
};
