#pragma once

#include "core/sales_checks.h"
#include "till/customer_lists.h"
#include "till/customer_record.h"

#include <QString>

#include <optional>

class Database;

// What an entry in the member-code panel came to, for the window to act on.
struct MemberPanelOutcome
{
    enum class Action {
        None,       // nothing to do (empty entry, or a name part of two characters or less)
        Attach,     // take `customer` for the bill, then close the panel
        ShowList,   // show the customer list of `list`; a chosen customer is taken with the due date
        Refused,    // close the panel and show `message` (a phone number too short, no such customer)
        Failed,     // the look-up failed; `error` says why
    };

    Action action = Action::None;
    std::optional<CustomerRecord> customer;
    CustomerListQuery list;
    std::optional<Refusal> message;
    QString error;
};

// The member-code panel (FrameCustId): a customer code, "+" and part of a phone number,
// or "/" (or "\") and one or two words of a name.
namespace MemberPanel {

// Phone parts shorter than this are refused.
constexpr int ShortestPhonePart = 7;

// Enter in the panel's box with text.
MemberPanelOutcome enter(Database &shopDb, const QString &text);

// The error box for a phone part that is too short.
Refusal wrongPhoneMessage();
// The error box for a code (or phone part) with no customer.
Refusal noCustomerMessage(const QString &entry);

} // namespace MemberPanel
