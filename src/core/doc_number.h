#pragma once

#include "core/system_config.h"

#include <QDate>
#include <QString>

// Document-number series by their row (position in DocCode order) in DocNumber.
namespace DocSeries {
constexpr int FullTaxInvoice = 7;
constexpr int PosBill = 14;       // its head is the prefix alone
constexpr int ScaleBarcode = 21;  // the weighing-scale label prefix and length, not a document
} // namespace DocSeries

// The text of a document number: the head of document-number series `row` (its
// position in DocCode order, 1 = first) built by config.idStyle from the prefix,
// the divider and the date, then the number padded to four digits ("IV49/0001";
// 1000 and above unpadded). Row 14 takes the prefix alone as head. A row that is
// not configured has an empty prefix and divider.
QString formatDocNumber(qint64 number, QDate date, int row, const SystemConfig &config);
