#pragma once

#include <QString>

#include <functional>

class Database;
class Prompts;
class QWidget;
struct SearchSetup;

// Picks a held bill from the recall list; the chosen bill number, 0 when none.
using HeldBillPicker = std::function<qint64()>;

// The recall list of the sales screen (2.6) in the table search window.
namespace HeldBillPick {

// The recall list's caption; it heads the recall's failure messages too.
inline const QString Caption = QStringLiteral("รายการบิลที่หยุดพักชั่วคราว");

// The bills employeeId held.
HeldBillPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb, qint64 employeeId);

} // namespace HeldBillPick
