#pragma once

#include <QString>

// The name a shop knows a payment kind by, for a stored SaleOrder.Payby; a code
// outside the kinds shows as its number.
QString paymentWayName(int payby);
