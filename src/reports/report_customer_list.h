#pragma once

#include <QString>

// The customers the sales summary picks a customer's report from.
namespace ReportCustomerList {

// The statement of the customer pick list: CustomerId, CustomerName, DistrictName and
// ProvinceName in id order.
QString pickStatement();

} // namespace ReportCustomerList
