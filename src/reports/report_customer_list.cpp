#include "reports/report_customer_list.h"

using namespace Qt::StringLiterals;

namespace ReportCustomerList {

QString pickStatement()
{
    // Lists every customer's id, name, district and province, in id order.
    return u"SELECT CustomerId, CustomerName, DistrictName, ProvinceName FROM Customers ORDER BY CustomerId"_s;
}

} // namespace ReportCustomerList
