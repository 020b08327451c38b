#pragma once

#include <QString>

// Rules of the store-details boxes that need no database.
namespace StoreRules {

// The head-office text the branch-text box takes when the name is confirmed: a text that
// starts with "สาขา" (branch) stays, anything else becomes "สำนักงานใหญ่" (head office).
QString branchTextAfterName(const QString &current);
// The branch number box keeps a whole number; any other text becomes "0".
QString branchNumberText(const QString &typed);
// The folder of a chosen picture, with its trailing separator: "D:\Pics\a.jpg" gives "D:\Pics\".
QString pictureFolderOf(const QString &chosenFile);
// The two lines of the abbreviated tax invoice that show the branch and the POS registration number.
QString printedBranchLine(const QString &branchText);
QString printedRegistrationLine(const QString &tradeId);
// A warning for a tax id whose check digit does not hold; empty for a valid or empty box.
QString taxIdWarning(const QString &taxId);
// The note under the boxes.
QString addressNote();

} // namespace StoreRules
