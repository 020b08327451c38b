#pragma once

#include "till/customer_record.h"
#include "till/ui/customer_list_pick.h"

#include <QFrame>

class Database;
class Prompts;
class QLineEdit;

// FrameCustId, "ป้อนรหัสสมาชิก": the member-code panel the sales screen shows over its bill
// (command 1.5). Takes a code, "+" and part of a phone number, or "/" and name words, and
// hands the customer found back; the screen attaches it to the bill.
class MemberCodePanel : public QFrame
{
    Q_OBJECT

public:
    // Typed codes are at most this long.
    static constexpr int CodeLength = 15;

    // picker shows the customer list for name and phone entries.
    MemberCodePanel(Database &shopDb, Prompts &prompts, CustomerPicker picker, QWidget *parent = nullptr);

    // Shows the panel in the middle of its parent with an empty, focused box.
    void open();
    // Enter in txtCustId with this text.
    void enter(const QString &text);

Q_SIGNALS:
    // A customer was found; fromList when picked from a list (then its due date applies too).
    void customerChosen(const CustomerRecord &customer, bool fromList);
    // The panel closed; the screen focuses its code box.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickFromList(const CustomerListQuery &query);
    void closePanel();

    Database &m_db;
    Prompts &m_prompts;
    CustomerPicker m_picker;
    QLineEdit *m_code = nullptr;
};
