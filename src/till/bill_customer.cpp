/*
 * Moves customer data into the BillSession. attach() handles a newly chosen customer and
 * loadForShownBill() a reopened bill. Both go through giveCustomer, which sets the code, name,
 * price level and credit.
 */
#include "till/bill_customer.h"

#include "core/thai_dates.h"
#include "till/bill_session.h"
#include "till/customer_lists.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

void giveCustomer(BillSession &session, const CustomerRecord &customer)
{
    session.setCustomer(customer.customerId, customer.customerName, customer.priceLevel);
    session.setCredit(customer.credit.limit, customer.credit.remaining);
}

} // namespace

namespace BillCustomer {

std::optional<Refusal> changeRefusal(int lineCount)
{
    // A bill with zero (or fewer) lines allows the change.
    if (lineCount <= 0)
        return std::nullopt;
    const QStringList lines = {
        u"มีรายการสินค้าในตารางแล้ว"_s,
        u"ห้ามเปลี่ยน หรือ เลือกลูกค้า"_s,
        u"หากต้องการ เลือกลูกค้า ใหม่"_s,
        u"ต้องลบรายการทั้งหมด ออกจากตาราง"_s,
    };
    return Refusal{u"ห้ามเปลี่ยนลูกค้า / สมาชิก"_s, lines.join(u'\n')};
}

bool attach(BillSession &session, const CustomerRecord &customer, ChosenFrom from, QString *error)
{
    giveCustomer(session, customer);
    BillHeader &header = session.editableHeader();
    header.discountRate = customer.discountRate;
    if (from == ChosenFrom::List) {
        // The due date moves only when the sale date parses as a date key; otherwise the old due
        // date stays.
        const auto saleDate = ThaiDates::fromDateKey(header.saleDate);
        if (saleDate)
            header.dueDate = ThaiDates::dateKey(customer.dueDate(*saleDate));
    }
    return session.recomputeTotals(error);
}

std::optional<CustomerRecord> loadForShownBill(Database &shopDb, BillSession &session, QString *error)
{
    // Credit is cleared first, so a customer missing from the register leaves no credit from the
    // previous bill on the session.
    session.setCredit({}, {});
    const auto customer = CustomerLists::find(shopDb, session.header().customerId, error);
    if (customer)
        giveCustomer(session, *customer);
    return customer;
}

} // namespace BillCustomer
