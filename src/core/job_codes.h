#pragma once

// The job codes that supervisor approvals ask with and LogFile rows carry.
namespace JobCode {

constexpr int Approval = 3;           // an approval asked with job code 0
constexpr int EditSavedDocument = 7;  // changing a saved bill or full tax invoice
constexpr int TillSupervisorStep = 9; // the till's bill search and its low bill numbers
constexpr int StockReceipt = 31;      // a line of goods received into stock
constexpr int CashMovement = 41;      // cash taken into or out of the drawer above the owner's limit

} // namespace JobCode
