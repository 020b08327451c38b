#pragma once

#include "till/bill_customer.h"
#include "till/customer_record.h"
#include "till/ui/customer_list_pick.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Database;
class MemberCodePanel;
class Prompts;
class QWidget;

// The ways the sales screen takes a customer for its bill: the member-code panel (1.5),
// the customer lists (toolbar Member, 1.7, 1.8) and the buyer-name box's "." and "/"
// entries. Every way is refused while the bill has lines.
class CustomerChoice : public QObject
{
    Q_OBJECT

public:
    // Attaches the customer to the bill; false when refused or failed (shown).
    using Attach = std::function<bool(const CustomerRecord &customer, BillCustomer::ChosenFrom from)>;
    using LineCount = std::function<int()>;

    // window holds the member-code panel; everything is borrowed.
    CustomerChoice(QWidget *window, Database &shopDb, Prompts &prompts, CustomerPicker picker, LineCount lineCount,
                   Attach attach);

    // Tests pick from the lists without the table search window.
    void setPicker(CustomerPicker picker) { m_pick = std::move(picker); }

    // Command 1.5: opens the member-code panel, or closes it when it is open.
    void toggleMemberPanel();
    void chooseByCodePart();
    void chooseByName();
    void chooseFromAll();
    // Enter in the buyer-name box; false when the text is neither "." nor "/" with a name.
    bool buyerNameEntered(const QString &text);

Q_SIGNALS:
    // The panel closed or a customer was taken: the screen goes back to its code box.
    void finished();

private:
    bool refused();
    std::optional<QString> ask(const QString &title, const QString &prompt);
    void pickFrom(const CustomerListQuery &query);

    Database &m_db;
    Prompts &m_prompts;
    CustomerPicker m_pick;
    LineCount m_lineCount;
    Attach m_attach;
    MemberCodePanel *m_panel;
};
