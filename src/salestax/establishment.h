#pragma once

#include <QString>

// How a tax document names an establishment: the head office or a numbered branch.
namespace Establishment {

inline constexpr int BranchDigits = 5;

// "สำนักงานใหญ่" for 0, "สาขาที่ 00001" for 1.
QString text(int branch);
// A customer's stored branch ("0", "1", "00002"); empty when none was given.
QString textOfStored(const QString &branch);

} // namespace Establishment
