#pragma once

#include "core/money.h"
#include "data/database.h"

#include <QString>

#include <memory>

// A work database filled as the sales screen fills it before printing a bill: the shop's
// row in Company, one print header in SaleOrder and the bill's lines in SaleOrderDetails.
namespace SampleWorkDatabase {

inline const QString ShopName = QStringLiteral("ร้านค้าตัวอย่าง จำกัด");
inline const QString TaxId = QStringLiteral("0105551234567");
inline const QString TradeId = QStringLiteral("E051234567890");
inline const QString DocumentNumber = QStringLiteral("ABB66-00017");
// Line 2 carries a name long enough to wrap on an 80 mm roll.
inline const QString LongProductName =
    QStringLiteral("ขนมปังโฮลวีทผสมธัญพืชรวมเจ็ดชนิดสูตรไม่มีน้ำตาลสำหรับครอบครัวขนาดใหญ่พิเศษ");

// Line 1 was sold with two serial numbers.
inline const QString SerialNumbers = QStringLiteral("A1, A2");

QString productName(int line);
// The bill's net amount for a bill of `lines` lines.
Money totalOf(int lines);

// Rebuilds the work database at path and fills it; nullptr with the reason in *error.
std::unique_ptr<Database> create(const QString &path, int lines, QString *error);

} // namespace SampleWorkDatabase
