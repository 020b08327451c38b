/*
 * Builds the work database from scratch. A fixed catalogue of table definitions, kept as field and
 * index text, is parsed into TableDef values and created in a fresh database file. rebuild drives
 * the order: tables() parses the catalogue, the folder is made, the old file is removed, a new
 * file is opened with relaxed durability, and createTables creates every table and seeds TempDate
 * inside one Transaction. Several tables share the bill header and bill line layouts through
 * billFields() and the other bill helpers, so their columns are identical. Any failure returns
 * nullptr with the reason in *error.
 */
#include "data/work_database.h"

#include "data/transaction.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// One catalogue entry in the text form TableDef::parse reads: fields is a comma list, indexes a
// semicolon list.
struct TableText
{
    // The table name used for every entry except the first, which tables() renames to
    // firstTableName.
    QString name;
    // Types must be names from typeNames(), matched without case. A misspelled type makes
    // tables(), and so rebuild, fail before anything on disk changes.
    QString fields;
    // Empty for a table without indexes, since parse skips empty parts.
    QString indexes;
};

// The fields of a bill's print header and of its lines; the tables of the features that print
// bill-like documents of their own take them too, so that a template moves to them by its table name.
const QString &billFields()
{
    // This is built once on the first call. It is shared by SaleOrder, CustomerHistory,
    // SalesReport and TaxInvoice, so a change here changes all four header tables together.
    static const QString fields =
        u"RefferenceId Long, CustomerId Text(15), PurchaseId Text(20), IssueDate Text(20), "
        "PurchaseDate Text(20), RequireDate Text(20), TermOfPayment Text(125), SumTotal Currency, "
        "EmployeeId Text(10), CustomerName Text(125), Address1 Text(125), Address2 Text(125), "
        "Address3 Text(99), Discount Currency, AfterDiscount Currency, VatNet Currency, FinalTotal Currency, "
        "AmountText Text(125), txtId Text(15), DisCounttxt Text(60), VatText Text(99), Remarks Text(255), "
        "CompanyNo Integer, DiscountRate Currency, Header Text(99), Cash Currency, Change Currency, "
        "Sales Text(40), ReffMan Text(40), Spare1 Text(50), Spare2 Text(50), Spare3 Text(50), "
        "Spare4 Text(50), Spare5 Text(50), VatQuantity Single, VatableAmt Currency, AtTime Text(20), "
        "Refference2 Text(15), NoVatAmt Currency, SumDisc Single, PageNum Integer, BankCode Integer, "
        "iStatus Integer, Date01 Date, CNAmount Currency, CNId Text(15), Cost1 Currency, Sale1 Currency, "
        "Profit Currency, BillNo Long, Position Text(50), Amt2 Text(13), AmtNet Text(13), AmtVat Text(13), "
        "Boss Text(90), TaxId Text(15), CostText Text(99), Note1 Text(150), GroupId Long, Zone Long, "
        "Branch Text(9), Address Text(90), Tambon Text(50), SaleNo Long, Point1 Currency, Owner Text(60), "
        "Cashier Text(40), PayQr LongBinary"_s;
    // The reference stays valid for the rest of the run, since it points at a function-local
    // static.
    return fields;
}

const QString &billIndexes()
{
    // Three indexes: MyIndex on CompanyNo then RefferenceId, Second on txtId, and IdNo on
    // RefferenceId alone. None is unique, because no piece starts with UNIQUE. The same names go
    // to each of the four tables; index names only need to differ within one table.
    static const QString indexes = u"MyIndex (CompanyNo, RefferenceId); Second (txtId); IdNo (RefferenceId)"_s;
    return indexes;
}

const QString &billLineFields()
{
    // Shared by SaleOrderDetails, CustomerHistoryDetails, SalesReportDetails and
    // TaxInvoiceDetails. SaleDetail has the same columns in the same order, written out on its
    // own, except that UnitPrice and TotalAmount are Double here and Currency there.
    static const QString fields =
        u"RefferenceId Long, ProductCode Text(20), ProductName Text(250), Quantity Single, Units Text(15), "
        "UnitPrice Double, TotalAmount Double, DisCount Currency, Model Text(75), Weight Single, VatCat Byte, "
        "VatAmount Currency, UnitPV Single, GetPV Single, UnitBV Single, GetBV Single, SoldTo Text(125), "
        "Remarks Text(125), CompNo Integer, CategoryId Integer, CatName Text(75), SN1 Text(15), SN2 Text(15), "
        "Valid1 Date, Valid2 Text(10), SerialNo Integer, ProStatus Byte, DiscSum Currency, SN3 Text(250), "
        "StockQ1 Currency, StockQ2 Currency, PurQ1 Currency, PurDate Text(10), UnitCost Currency, "
        "LastDate1 Date, LastDate2 Text(10), NumDay Long, QuanSale Single, QuanPct Currency, PageNo Integer, "
        "Rate1 Single, Rate2 Single, Rate3 Single, Price1 Currency, CusID Text(15)"_s;
    return fields;
}

const QString &billLineIndexes()
{
    // Seven indexes, each on one or two columns. PageNo is both an index name and a column name,
    // which is allowed because index names and field names are read by separate patterns.
    static const QString indexes =
        u"MyIndex (RefferenceId); Second (CompNo); Third (CategoryId, ProductCode); Fourth (CategoryId); "
        "Fifth (SerialNo); Sixth (ProductCode); PageNo (PageNo)"_s;
    return indexes;
}

// The tables that the report layouts read, in creation order, as the field and index
// lists that TableDef::parse reads.
const QList<TableText> &tableTexts()
{
    // Tables are created in this order, and the first entry is the one tables() renames, so moving
    // another entry to the front changes which table gets firstTableName. TempDate must stay in
    // the list, because createTables writes its first row. Spacing inside the lists is free:
    // SaleReduce's "MyIndex (CompanyNo , RefferenceId)" reads the same as without the space,
    // because each column name is trimmed. parse never fills primaryKey, so every table here has
    // an empty primary key list. Empty index text, as for ShiftReading, ShiftReadingLines and
    // TempDate, gives no indexes.
    static const QList<TableText> texts = {
    {u"Provinces"_s,
     u"ProvinceCode Byte, EducationZone Text(2), ProvinceName Text(40)"_s,
     u"MyIndex (ProvinceCode, EducationZone)"_s},
    {u"Districts"_s,
     u"ProvinceCode Byte, DistrictCode Text(4), DistrictName Text(50)"_s,
     u"MyIndex (ProvinceCode, DistrictCode)"_s},
    {u"Company"_s,
     u"CompanyNo Integer, CompanyName Text(200), Address1 Text(200), Address2 Text(200), "
      "Address3 Text(200), CompanyNameE Text(200), Address1E Text(200), Address2E Text(200), "
      "Address3E Text(200), TaxId Text(15), TradeId Text(20), Logo LongBinary, Address4E Text(200), "
      "Spare1 Text(125), Spare2 Text(125), Note1 Text(125), Note2 Text(125), Pictture LongBinary, "
      "Branch Integer, Header Text(100), Position Text(100), PreName Text(50), Head1 Text(50), "
      "Owner Text(150), BranchName Text(30)"_s,
     u"MyIndex (CompanyNo)"_s},
    {u"Customers"_s,
     u"CustomerId Text(13), CustomerName Text(125), Address Text(125), SubDistrict Text(125), "
      "DistrictName Text(125), ProvinceName Text(125), TelePhone Text(125), Address1 Text(125), "
      "Address2 Text(125), ContactName Text(125), AmtCredit Currency, AmtDebit Currency, AmtBalance Currency, "
      "GroupId Text(3), AccountCode Text(13), Zone Long"_s,
     u"MyIndex (CustomerId)"_s},
    {u"SaleOrder"_s, billFields(), billIndexes()},
    {u"SaleTemp"_s,
     u"RefferenceId Long, IssueDate Date, CustomerId Text(13), PurchaseId Text(20), PurchaseDate Date, "
      "RequireDate Date, TermOfPayment Text(30), Discount Currency, VatStatus Byte, VatRate Currency, "
      "SumTotal Currency, EmployeeId Long, Remarks Text(125), Status Byte, Saleman Long, SaleCategory Byte, "
      "DiscountRate Currency, SaleDate Text(10), DueDate Text(10), PrePaid Currency, NetAmount Currency, "
      "PayAmount Currency, Spare1 Text(50), Spare2 Text(50), Spare3 Text(50), Spare4 Text(50), "
      "Spare5 Text(50), AccStatus Byte, PayBy Byte, AtTime Text(8), CurUnit Byte, TmpINV Long, "
      "Refference2 Long, VatTotal Currency, BankCode Byte, Vatable Currency, Customer2 Text(13), "
      "JobNo Text(13), Branch Integer, CompanyNo Integer"_s,
     u"IdNo (RefferenceId); Comp (CompanyNo); Second (CustomerId)"_s},
    {u"SaleOrderDetails"_s, billLineFields(), billLineIndexes()},
    {u"SaleDetail"_s,
     u"RefferenceId Long, ProductCode Text(20), ProductName Text(250), Quantity Single, Units Text(15), "
      "UnitPrice Currency, TotalAmount Currency, DisCount Currency, Model Text(75), Weight Single, "
      "VatCat Byte, VatAmount Currency, UnitPV Single, GetPV Single, UnitBV Single, GetBV Single, "
      "SoldTo Text(125), Remarks Text(125), CompNo Integer, CategoryId Integer, CatName Text(75), "
      "SN1 Text(15), SN2 Text(15), Valid1 Date, Valid2 Text(10), SerialNo Integer, ProStatus Byte, "
      "DiscSum Currency, SN3 Text(250), StockQ1 Currency, StockQ2 Currency, PurQ1 Currency, "
      "PurDate Text(10), UnitCost Currency, LastDate1 Date, LastDate2 Text(10), NumDay Long, "
      "QuanSale Single, QuanPct Currency, PageNo Integer, Rate1 Single, Rate2 Single, Rate3 Single, "
      "Price1 Currency, CusID Text(15)"_s,
     u"MyIndex (RefferenceId); Second (CompNo); Third (CategoryId, ProductCode); Fourth (CategoryId); "
      "Fifth (SerialNo); Sixth (ProductCode); PageNo (PageNo)"_s},
    {u"SalePause"_s,
     u"RefferenceId Long, ProductCode Text(20), ProductName Text(250), Quantity Single, Units Text(15), "
      "UnitPrice Currency, TotalAmount Currency, DisCount Currency, Model Text(75), Weight Single, "
      "VatCat Byte, VatAmount Currency, UnitPV Single, GetPV Single, UnitBV Single, GetBV Single, "
      "SoldTo Text(125), Remarks Text(125), CompNo Integer, CategoryId Integer, CatName Text(75), "
      "SN1 Text(15), SN2 Text(15), Valid1 Date, Valid2 Text(10), SerialNo Integer, ProStatus Byte, "
      "DiscSum Currency, SN3 Text(250), StockQ1 Currency, StockQ2 Currency, PurQ1 Currency, "
      "PurDate Text(10), UnitCost Currency, LastDate1 Date, LastDate2 Text(10), NumDay Long, "
      "QuanSale Single, QuanPct Currency, PageNo Integer"_s,
     u"MyIndex (RefferenceId); Second (CompNo); Third (CategoryId, ProductCode); Fourth (CategoryId); "
      "Fifth (SerialNo); Sixth (ProductCode); PageNo (PageNo)"_s},
    {u"TmpOrderDetails"_s,
     u"RefferenceId Long, ProductCode Text(20), ProductName Text(250), Quantity Single, Units Text(15), "
      "UnitPrice Currency, TotalAmount Currency, DisCount Currency, Model Text(75), Weight Single, "
      "VatCat Byte, VatAmount Currency, UnitPV Single, GetPV Single, UnitBV Single, GetBV Single, "
      "SoldTo Text(125), Remarks Text(125), CompNo Integer"_s,
     u"MyIndex (RefferenceId, ProductCode); Second (CompNo)"_s},
    {u"TempDetails"_s,
     u"ProductCode Text(20), Quantity Single, SaledQuantity Single"_s,
     u"MyIndex (ProductCode)"_s},
    {u"SaleReduce"_s,
     u"RefferenceId Long, IssueDate Text(20), CustomerId Text(15), TaxInvoiceId Text(13), "
      "TaxInvoiceDate Text(20), SumTotal Currency, OldSumTotal Currency, EmployeeId Text(10), "
      "CustomerName Text(125), Address1 Text(125), Address2 Text(125), Address3 Text(99), "
      "Discount Currency, AfterDiscount Currency, VatNet Currency, FinalTotal Currency, "
      "AmountText Text(125), txtId Text(15), DisCounttxt Text(125), VatText Text(99), CompanyNo Integer, "
      "QuoteTEXT Memo, DeliveryNote Text(50), PayNote Text(50), PriceStand Text(50), QuoteMan Text(45), "
      "Position Text(30), DiscountRate Currency, Quarantee Text(90), FootPage Memo, FootNote1 Text(125), "
      "FootNote2 Text(125), FootNote3 Text(125), FootNote4 Text(125), Attention Text(125), "
      "SumDisc Currency, VatDisc Currency, BalAmt Currency, NetCN Currency, EngText Text(125), "
      "Terms Text(25), ShipVia Text(25), CurUnit Text(10), PageNum Integer, ConName Text(90), "
      "CustPosition Text(50), ItemNum Text(4), Note5 Text(50), VatRate Single, CatJob Byte, "
      "Reason Text(99), Plan Text(60), Project Text(60), Job Text(60), TaxId Text(15), GroupId Long, "
      "CNId Text(15), Branch Text(9)"_s,
     u"MyIndex (CompanyNo , RefferenceId); First (RefferenceId); Second (CompanyNo)"_s},
    {u"SaleReduceDetails"_s,
     u"RefferenceId Long, ProductCode Text(35), ProductName Text(250), Quantity Single, Units Text(15), "
      "UnitPrice Currency, TotalAmount Currency, Discount Currency, Model Text(25), CategoryId Integer, "
      "CatName Text(125), Serial Integer, XModel Text(125), Picture LongBinary, SalePrice Currency, "
      "AccCode Text(10), Weight Currency, Quan2 Currency, Name1 Memo"_s,
     u"MyIndex (RefferenceId, ProductCode); Second (CategoryId, Serial); Third (Serial)"_s},
    {u"PurchaseProduct"_s,
     u"RefferenceId Long, SupplierCode Text(125), DeliveryCode Text(20), IssueDate Date, ReceiveDate Date, "
      "SumTotal Currency, EmployeeId Text(10), SupplierName Text(125), Address1 Text(125), "
      "Address2 Text(125), Address3 Text(99), Discount Currency, AfterDiscount Currency, VatNet Currency, "
      "FinalTotal Currency, AmountText Text(125), txtId Text(15), DisCounttxt Text(125), VatText Text(99), "
      "CompanyNo Integer, TermOfPayment Text(255), DiscountRate Currency, IssueDateStr Text(25), "
      "ReceiveDateStr Text(25), Remarks Text(255)"_s,
     u"MyIndex (CompanyNo, RefferenceId)"_s},
    {u"PurchaseProductDetails"_s,
     u"RefferenceId Long, ProductCode Text(20), ProductName Text(250), Quantity Single, Units Text(15), "
      "UnitPrice Double, DisCount Single, TotalAmount Double, Model Text(75), Weight Single, VatCat Byte, "
      "VatAmount Single, StockQuantity Single"_s,
     u"MyIndex (RefferenceId)"_s},
    {u"PurchasePayment"_s,
     u"RefferenceId Long, SerialNo Byte, PayDate Date, PayDateStr Text(25), PaidAmount Currency, "
      "Balance Currency, SupplierCode Text(10), Remarks Text(250), InvNumber Text(15)"_s,
     u"MyIndex (RefferenceId, SupplierCode, InvNumber)"_s},
    {u"PurchaseProductReport"_s,
     u"CompanyNo Integer, BeginDate Date, EndDate Date, ProductCode Text(20), ProductName Text(250), "
      "Quantity Single, Units Text(15), UnitPrice Currency, TotalAmount Currency, RefferenceId Long, "
      "IssueDate Date, Comment Text(125), DisCount Currency, RefStr Text(15), IssueDateStr Text(20), "
      "DeliveryNo Text(20)"_s,
     u"MyIndex (CompanyNo, RefferenceId, ProductCode)"_s},
    {u"Products"_s,
     u"ProductCode Text(35), ProductName Text(250), ISBN Text(10), Model Text(25), Author Text(50), "
      "UnitPrice Currency, StockQuantity Single, SaledQuantity Single, Comment Text(125), "
      "RefferenceId Long, Discount Currency, CompanyNo Integer, MinMax Single, StockWeight Single, "
      "SoldWeight Single, UnitCost Currency, Units Text(15), PrintDate Text(25), SerialNo Text(20), "
      "PtxtId Text(15), StxtId Text(15), SDate Text(20), CategoryId Integer, VatStatus Byte, "
      "CatName Text(75), ItemNo Long, StockFirst Single, SoldFirst Single, BranchQty Single, PQty1 Single, "
      "PQty2 Single, SQty1 Single, SQty2 Single, Price2 Currency, Price3 Currency, Price4 Currency, "
      "SQty3 Single, Unit2 Text(15), Unit3 Text(15), Unit9 Text(15), UnitAll Text(50), PL1 Single, "
      "PL2 Single, PL3 Single, PL9 Single, SL1 Single, SL2 Single, SL3 Single, SL9 Single, PP1 Single, "
      "PP2 Single, PP3 Single, PP9 Single, SS1 Single, SS2 Single, SS3 Single, SS9 Single, SumBal Single, "
      "Supplier Text(125), Customer Text(125), UnitPrice2 Single, UnitPrice3 Single, UnitPrice4 Single, "
      "UnitPrice5 Single, UnitPrice6 Single, UnitPrice7 Single, UnitPrice8 Single, UnitPrice9 Single, "
      "Control Integer, Rate2 Single, Rate3 Single, ImageFile Text(50), BeginDate Date, EndDate Date, "
      "NumDay Long, QuanSale Single, SupplierCode Text(20), Code2 Text(35)"_s,
     u"MyIndex (ProductCode, ProductName); Second (CompanyNo); Third (CategoryId, ProductCode); "
      "Fourth (ItemNo); Fifth (Control); Sixth (SerialNo)"_s},
    {u"ProductA"_s,
     u"ProductCode Text(35), ProductName Text(250), ISBN Text(35), MinQuantity Single, MaxQuantity Single, "
      "UnitPrice Currency, StockQuantity Single, SaledQuantity Single, RefferenceId Long, "
      "Discount Currency, CompanyNo Integer, MinMax Single, StockWeight Single, SoldWeight Single, "
      "UnitCost Currency, Units Text(15), PrintDate Text(25), SerialNo Text(20), PtxtId Text(15), "
      "StxtId Text(15), SDate Text(20), CategoryId Integer, VatStatus Byte, CatName Text(75), ItemNo Long, "
      "StockFirst Single, SoldFirst Single, BranchQty Single, PQty1 Single, PQty2 Single, SQty1 Single, "
      "SQty2 Single, Price2 Currency, Price3 Currency, Price4 Currency, SQty3 Single, Unit2 Text(15), "
      "Unit3 Text(15), Unit9 Text(15), UnitAll Text(50), PL1 Single, PL2 Single, PL3 Single, PL9 Single, "
      "SL1 Single, SL2 Single, SL3 Single, SL9 Single, PP1 Single, PP2 Single, PP3 Single, PP9 Single, "
      "SS1 Single, SS2 Single, SS3 Single, SS9 Single, SumBal Single, QuanP2 Single, QuanP3 Single, "
      "QuanP4 Single, Supplier Text(125), Customer Text(125), UnitPrice2 Single, UnitPrice3 Single, "
      "UnitPrice4 Single, UnitPrice5 Single, UnitPrice6 Single, UnitPrice7 Single, UnitPrice8 Single, "
      "UnitPrice9 Single, Control Integer, Rate2 Single, Rate3 Single, Package Text(25), UnitRate Single, "
      "PackPrice Single, Status Integer, ImageFile Text(50), Model Text(75), Notes Text(255), "
      "BeginDate Date, EndDate Date, NumDay Long, QuanSale Single, SupplierCode Text(20), Code2 Text(35)"_s,
     u"MyIndex (ProductCode, ProductName); Second (CompanyNo); Third (CategoryId, ProductCode); "
      "Fourth (ItemNo); Fifth (Control); Sixth (SerialNo)"_s},
    {u"ProductB"_s,
     u"RefferenceId Long, ProductCode Text(35), ProductName Text(250), ISBN Text(35), SupCode Text(15)"_s,
     u"First (ProductCode); Second (RefferenceId)"_s},
    {u"ProductSerial"_s,
     u"ProductCode Text(35), SerialNo Text(25), Purchase Long, Sale Long, Temp Long, UnitPrice Currency, "
      "Status Byte, Serial Long, UnitCost Currency, CompanyNo Integer, RefferenceId Long, Cust_Id Text(15), "
      "Cust_Name Text(125), SaleDate Text(15), SaleDoc Text(25), SalePrice Currency, SupCode Text(15), "
      "SupName Text(125), PurDate Text(15), PurDoc Text(25), PurCost Currency"_s,
     u"MyIndex (ProductCode); First (ProductCode, SerialNo); Second (CompanyNo); Third (Serial); "
      "Fourth (Cust_Id); Fifth (RefferenceId)"_s},
    {u"InvReports"_s,
     u"CompanyNo Integer, BeginDate Date, EndDate Date, DueDate Date, InvNumber Text(15), IssueDate Date, "
      "CustomerId Text(10), CustomerName Text(125), SumTotal Currency, Discount Currency, Vat Currency, "
      "NetAmount Currency, SaleCategory Byte, SaleManId Text(10), SaleManName Text(40), Comment Text(125), "
      "IssueDateStr Text(20), DueDateStr Text(20), VatStatus Byte, RefferenceId Long, CashAmount Currency, "
      "CredAmount Currency, Payby Byte, CNId Text(15), CNAmount Currency, SerialNo Integer, "
      "AtTime Text(10), DeliveryCode Text(25), PayAmount Currency, BalAmount Currency, "
      "BetweenDate Text(40), DateText Text(10), DocCat Byte, Vatable Currency, Zone Long, SumCom Single, "
      "SumCost Single, Profit Single, BankCode Integer, Spare1 Text(50), Spare2 Text(50), Status Byte, "
      "AccStatus Byte, SN Text(50), Note1 Text(50), BillNo Long, Address1 Text(150), Address2 Text(150), "
      "Phone Text(75), Notes Text(125), Quantity Single, Branch Long, PrintTime Text(10)"_s,
     u"MyIndex (InvNumber, IssueDate, CompanyNo); Second (RefferenceId); Third (SerialNo); Fourth (DateText)"_s},
    {u"InvCatReport"_s,
     u"BeginDate Date, EndDate Date, SaleCatName Text(125), SumTotal Currency, Discount Currency, "
      "Vat Currency, NetAmount Currency, SaleCategory Byte"_s,
     u"MyIndex (SaleCategory)"_s},
    {u"Receipts"_s,
     u"ReceiptId Long, IssueDate Date, InvoiceNo Long, InvoiceDate Date, DueDate Text(20), Amount Currency, "
      "Balance Currency, PayAmount Currency, Category Text(1), CompanyNo Integer, CustomerId Text(15), "
      "CustomerName Text(125), Address1 Text(125), Address2 Text(125), InvNotxt Text(15), "
      "ReceiptIdtxt Text(13), PayBy Text(1), BankName Text(255), Branch Text(50), CardNo Text(20), "
      "ValidDate Text(20), PayAmountTXT Text(125), IssueDateStr Text(20), InvoiceDateStr Text(20), "
      "Discount Currency, Vat Currency, InvoiceId Text(40)"_s,
     u"MyIndex (ReceiptId, InvoiceNo, CompanyNo)"_s},
    {u"StockCards"_s,
     u"ActionDate Date, ActionCode Byte, RefferenceId Text(13), ProductCode Text(20), "
      "ProductName Text(250), Units Text(10), InQuantity Single, OutQuantity Single, Balance Single, "
      "UnitPrice Currency, Description Text(200), CompanyNo Integer, FromToDate Text(60), "
      "ActionDateStr Text(25), DateStr Text(10), UnitCost Currency"_s,
     u"MyIndex (DateStr, ActionCode, RefferenceId, CompanyNo); Second (ProductCode)"_s},
    {u"AccountType"_s,
     u"AccountType Text(2), AccountName Text(60), CompanyNo Integer, ItemCode1 Integer, ItemCode2 Long, "
      "ItemName Text(125), ShortName Text(30), Rate1 Currency, VatRate Currency, EmpId Long, "
      "English Text(70)"_s,
     u"MyIndex (AccountType, CompanyNo); Second (ItemCode1, ItemCode2)"_s},
    {u"ItemFile"_s,
     u"ItemCode1 Integer, ItemCode2 Long, ItemName Text(125), ShortName Text(50), HeadName Text(125), "
      "SchoolIdn Text(50)"_s,
     u"MyIndex (ItemCode1, ItemCode2)"_s},
    {u"AccountPlan"_s,
     u"AccountType Text(2), AccountCode Text(13), AccountName Text(125), AccLevel Integer, Parent Text(13), "
      "Category Integer, Department Integer, Debit Currency, Credit Currency, CompanyNo Integer, "
      "CategoryName Text(30)"_s,
     u"MyIndex (AccountType, AccountCode, CompanyNo)"_s},
    {u"AccountPlan2"_s,
     u"AccountType Text(2), AccountCode Text(13), AccountName Text(125), AccLevel Integer, Parent Text(13), "
      "Category Integer, Department Integer, Debit Currency, Credit Currency, CompanyNo Integer, "
      "CategoryName Text(30)"_s,
     u"MyIndex (AccountType, AccountCode, CompanyNo)"_s},
    {u"AccountPlan3"_s,
     u"AccountType Text(2), AccountCode Text(13), AccountName Text(125), AccLevel Integer, Parent Text(13), "
      "Category Integer, Department Integer, Debit Currency, Credit Currency, CompanyNo Integer, "
      "CategoryName Text(30)"_s,
     u"MyIndex (AccountType, AccountCode, CompanyNo)"_s},
    {u"BookReceiptDetail"_s,
     u"RefferenceId Text(15), IssueDate Date, AccountCode Text(13), Description Text(125), Debit Currency, "
      "Credit Currency, CompanyNo Integer, IssueDateStr Text(20), AmountStr Text(125), HeaderStr Text(125)"_s,
     u"MyIndex (RefferenceId, AccountCode, CompanyNo)"_s},
    {u"ShiftReading"_s,
     u"Title Text(125), Till Text(255), ShiftId Long, Cashier Text(125), Opened Text(30), Closed Text(30), "
      "Printed Text(30)"_s,
     u""_s},
    {u"ShiftReadingLines"_s, u"SerialNo Long, Label Text(250), Amount Text(30), Heading Byte"_s, u""_s},
    {u"TempDate"_s,
     u"StartDate Date, EndDate Date"_s,
     u""_s},
    {u"Service"_s,
     u"RefferenceId Long, IssueDateStr Text(20), ExpireDateStr Text(20), ServiceId Text(20), "
      "CustomerId Text(10), ServiceStatus Byte, Content Text(250), Result Text(250), ChargStatus Byte, "
      "Discount Currency, AfterDiscount Currency, VatText Text(30), VatNet Currency, VatRate Currency, "
      "GrandTotal Currency, GrandTotalStr Text(125), StartTime Single, EndTime Single, Operator Text(40), "
      "Caller Text(40), Remark Text(250), RefferenceStr Text(15), CustomerName Text(125), "
      "Address1 Text(125), Address2 Text(125), Address3 Text(99), CompanyNo Integer"_s,
     u"MyIndex (RefferenceId, CompanyNo)"_s},
    {u"ServiceDetail"_s,
     u"RefferenceId Long, WorkId Text(15), Description Text(125), Units Text(15), Quantity Single, "
      "UnitPrice Currency, Discount Currency, Amount Currency"_s,
     u"MyIndex (RefferenceId, WorkId)"_s},
    {u"PayService"_s,
     u"RefferenceId Long, IssueDateStr Text(20), DueDateStr Text(20), IssueTime Text(10), "
      "CustomerId Text(20), Operator Text(40), RefferenceStr Text(15), CustomerName Text(125), "
      "Address11 Text(120), Address12 Text(120), Address13 Text(120), Address21 Text(120), "
      "Address22 Text(120), Address23 Text(120), PhoneNo Text(20), AccNo Text(15), Refference Text(50), "
      "VatRate Currency, VatNet1 Currency, GrandTotal1 Currency, GrandTotalStr1 Text(125), "
      "VatNet2 Currency, GrandTotal2 Currency, GrandTotalStr2 Text(125), PayBy Byte, ControlCode Text(13), "
      "CompanyNo Integer, Remarks Text(150)"_s,
     u"MyIndex (RefferenceId, CompanyNo)"_s},
    {u"PayServiceDetails"_s,
     u"RefferenceId Long, ServiceCode Text(20), Description Text(150), UnitPrice Currency, Quantity Single, "
      "VatAmount Currency, Amount Currency, TotalAmount Currency, VatRate Currency, VatStatus Byte"_s,
     u"MyIndex (RefferenceId, ServiceCode)"_s},
    {u"PayPngd3"_s,
     u"PayYear Integer, PayMonth Integer, Serial Integer, SupplierCode Text(10), SupplierName Text(125), "
      "PayAmount Currency, TaxRate Currency, TaxAmount Currency, CategoryCode Byte, CategoryName Text(25), "
      "PayDate Text(15), Tax_Id Text(10), SchTax_Id Text(25), PayMonthStr Text(20), InDateStr Text(25), "
      "Address Text(255), SerialNo Integer, GroupId Integer, InvoiceNo Text(15)"_s,
     u"MyIndex (Serial, SupplierCode)"_s},
    {u"SumPayRoll"_s,
     u"PayCode Long, SupplierCode Text(10), SupplierName Text(125), Income Currency, Expense Currency, "
      "Balance Currency, OfficeName Text(199), Address1 Text(200), Address2 Text(200), TaxCat1 Byte, "
      "TaxCat2 Byte, Tax_Id Text(13), Social_Id Text(13), AccountNo Text(13), BankName Text(25), "
      "TAddress1 Text(200), TAddress2 Text(200), TaxYear Text(4), SchTax_Id Text(13), SchFund_Id Text(13), "
      "SchSocial_Id Text(13), Division Text(30), ManType Text(125), GroupId Integer, InvoiceNo Text(15), "
      "Serial Integer"_s,
     u"MyIndex (Serial, SupplierCode)"_s},
    {u"ReceiptBook"_s,
     u"ReceiptId Text(10), IssueDate Text(10), InvoiceDate Text(10), DueDate Text(20), Amount Currency, "
      "Balance Currency, PayAmount Currency, Category Text(1), CompanyNo Integer, CustomerId Text(15), "
      "CustomerName Text(125), Address1 Text(125), Address2 Text(125), InvNotxt Text(15), PayBy Text(1), "
      "BankName Text(125), Branch Text(50), CardNo Text(20), ValidDate Text(20), PayAmountTXT Text(125), "
      "IssueDateStr Text(20), InvoiceDateStr Text(20), Discount Currency, Vat Currency"_s,
     u"MyIndex (ReceiptId, CompanyNo)"_s},
    {u"ReceiptBookDetail"_s,
     u"ReceiptId Text(10), IssueDate Text(10), Serial Integer, SaleOrderId Long, SaleDate Text(15), "
      "Description Text(125), Amount Currency, Balance Currency, PayAmount Currency, Cashier Integer, "
      "Operator Integer, OperateDate Text(10), OrderIdStr Text(15)"_s,
     u"MyIndex (ReceiptId, Serial)"_s},
    {u"RawDetails"_s,
     u"RefferenceId Long, LinkCode Text(20), ProductCode Text(20), ProductName Text(125), Quantity Single, "
      "Units Text(15), UnitPrice Currency, TotalAmount Currency, QuanRate Single, Models Text(75)"_s,
     u"MyIndex (LinkCode)"_s},
    {u"RawTempDetails"_s,
     u"RefferenceId Long, MaterialCode Text(20), LinkCode Text(20), Quantity Single, SoldQuantity Single"_s,
     u"MyIndex (LinkCode)"_s},
    // the customer register's purchase history, the sales summary's rows and the full tax
    // invoice: each feature prints from its own tables, not from the till's bill on screen
    {u"CustomerHistory"_s, billFields(), billIndexes()},
    {u"CustomerHistoryDetails"_s, billLineFields(), billLineIndexes()},
    {u"SalesReport"_s, billFields(), billIndexes()},
    {u"SalesReportDetails"_s, billLineFields(), billLineIndexes()},
    {u"TaxInvoice"_s, billFields(), billIndexes()},
    {u"TaxInvoiceDetails"_s, billLineFields(), billLineIndexes()},
    };
    return texts;
}

// Creates each table in list order, then writes TempDate's first row, all inside one Transaction.
// Any failure returns false with *error set, and the Transaction destructor then calls rollback.
// The list must hold a table named TempDate with StartDate and EndDate fields, which the catalogue
// supplies.
bool createTables(Database &db, const QList<TableDef> &tables, QString *error)
{
    // one transaction: a file sync per statement would make the build take seconds
    Transaction transaction(db);
    // Checked before any statement, so nothing runs outside the transaction.
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    for (const TableDef &table : tables) {
        // The first table that cannot be created stops the loop; later tables are not tried.
        if (!db.createTable(table)) {
            *error = db.lastError();
            return false;
        }
    }
    // ISO text: the engine keeps no date type of its own, and ISO dates sort as text
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Both dates start as today, written as yyyy-MM-dd text by Qt::ISODate.
    if (!db.exec(u"INSERT INTO TempDate (StartDate, EndDate) VALUES (?, ?)"_s, {today, today})) {
        *error = u"TempDate: %1"_s.arg(db.lastError());
        return false;
    }
    // A failed commit also leaves the transaction inactive, so the destructor does not roll back
    // again; error() then holds the commit's own message.
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    // At this point every table exists and TempDate holds exactly one row.
    return true;
}

} // namespace

namespace WorkDatabase {

QString defaultPath()
{
    // Qt derives this folder from the organization and application names set on QCoreApplication,
    // so it is per user and per program.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Only the path is built; neither the folder nor the file is created here.
    return QDir(folder).filePath(u"Kelt23N.db"_s);
}

// Parses the whole catalogue again on each call. The first entry takes firstTableName in place of
// its own name, and every later entry keeps its name. Returns nullopt at the first entry parse
// rejects, with *error naming the table and the piece that failed.
std::optional<QList<TableDef>> tables(const QString &firstTableName, QString *error)
{
    QList<TableDef> result;
    for (const TableText &text : tableTexts()) {
        // result is empty only before the first entry is appended, and a failure returns at once.
        // So exactly the first entry is renamed: a firstTableName of "X" gives a table X with the
        // Provinces entry's fields and index.
        const QString name = result.isEmpty() ? firstTableName : text.name;
        auto table = TableDef::parse(name, text.fields, text.indexes, error);
        if (!table)
            return std::nullopt;
        // Appended only after a successful parse, which keeps result empty until the first entry
        // is in.
        result << *table;
    }
    return result;
}

// Replaces whatever is at path with a new database holding every catalogue table. The steps are
// ordered so the disk is untouched until the catalogue has parsed and the folder exists. A parse
// or folder error leaves any old file in place. Returns the open Database on success and nullptr
// on any failure.
std::unique_ptr<Database> rebuild(const QString &path, const QString &firstTableName, QString *error)
{
    // Parsed before any file work, so a bad definition cannot leave the old database deleted and
    // no new one made.
    const auto definitions = tables(firstTableName, error);
    if (!definitions)
        return nullptr;
    // A relative path resolves against the current working directory.
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also returns true when the folder already exists, so a rebuild in an existing folder
    // goes on.
    if (!QDir().mkpath(folder)) {
        *error = u"Cannot create the folder %1 for the work database."_s.arg(folder);
        return nullptr;
    }
    // Once this succeeds, a later failure cannot bring the old file back; the caller then has no
    // work database at path.
    if (!Database::removeSqliteFile(path, error))
        return nullptr;
    auto db = Database::open(path, error, Database::OpenMode::CreateNew);
    // Runs before any table is made, so the whole build runs under it. Returning nullptr here
    // destroys the unique_ptr and closes the newly opened database.
    if (db && !db->relaxDurability()) {
        *error = db->lastError();
        return nullptr;
    }
    // !db covers a failed open; createTables writes its own message into *error.
    if (!db || !createTables(*db, *definitions, error))
        return nullptr;
    // Ownership passes to the caller, and the database stays open.
    return db;
}

} // namespace WorkDatabase
