/*
 * Defines every shop table as text and parses the whole list once. Each entry holds a table name,
 * its comma-separated fields, its primary-key columns and its semicolon-separated indexes. The
 * first call to tables() runs parseAll, which hands each entry to TableDef::parse; the result is
 * kept for the life of the program. table() searches that list by name, ignoring case. A table
 * whose text fails to parse stops a debug build. A release build logs it and leaves the table out.
 */
#include "data/shop_schema.h"

#include "core/failure_log.h"

using namespace Qt::StringLiterals;

namespace {

// One table as written in the list below, before parsing.
struct TableText
{
    // The table name as it is created; table() compares it without regard to case.
    QString name;
    // Field texts such as "Zone Long default 0" or "CustomerName Text(125)", using the type names
    // that columnType switches over: Byte, Integer, Long, Single, Double, Currency, Text, Memo.
    QString fields;
    // Key columns joined by ", ", exactly that separator, because parseAll splits on it. Empty for
    // a table without a key, such as ProductPack.
    QString primaryKey;
    // Index texts separated by "; ". Each is a name with its columns in parentheses, optionally
    // preceded by UNIQUE and followed by a WHERE condition. For example, "UNIQUE OneOpenPerTill
    // (Till) WHERE Status = 0" allows at most one row per Till with Status 0.
    QString indexes;
};

// Built on the first call and kept for the rest of the run.
const QList<TableText> &tableTexts()
{
    // The list order is the order in which tables() returns the tables and createTables makes
    // them. Column names must match what the queries in ShopDatabase and ShopLookups spell out,
    // for example Employees.EmployeeName and SystemConfig.SystemValue1. upgrade adds fields and
    // tables found here to older databases only when their recorded version is below
    // ShopSchema::CurrentVersion. A new field therefore also needs that number raised. Indexes are
    // added separately after upgrade commits.
    static const QList<TableText> texts = {
    {u"SchemaVersion"_s, u"Version Long"_s, {}, {}},
    {u"Company"_s,
     u"CompanyNo Integer, CompanyName Text(200), Address Text(200), SubDistrict Text(125), District Text(125), "
      "Province Text(125), PostCode Text(5), Telephone Text(125), TaxId Text(15), TradeId Text(20), "
      "CompanyNameE Text(200), AddressE Text(200), SubDistrictE Text(125), DistrictE Text(125), "
      "ProvinceE Text(125), Owner Text(125), Header Text(95), Position Text(80), Branch Integer default 0, "
      "CDKEY Text(50), LogoFile Text(125), ScreenFile Text(125), PicPath Text(60), MyDatabase Text(99), "
      "DataBase Text(99)"_s,
     u"CompanyNo"_s, {}},
    {u"Employees"_s,
     u"EmployeeId Long, EmployeeName Text(125), Password Text(255), Right Integer default 0, "
      "Branch Integer default 0, Photo Text(125), Position Text(50), Address Text(225), SubDistrict Text(225), "
      "ProvinceName Text(50), PostalCode Text(5), HomePhone Text(75), BirthDate Text(20), InDate Text(20), "
      "Notes Memo, PurRight1 Byte default 0, PurRight2 Byte default 0, SaleRight1 Byte default 0, "
      "SaleRight2 Byte default 0, InvRight1 Byte default 0, InvRight2 Byte default 0, AccRight1 Byte default 0, "
      "AccRight2 Byte default 0, POSRight1 Byte default 0, POSRight2 Byte default 0, POSRight3 Byte default 0"_s,
     u"EmployeeId"_s, {}},
    {u"Customers"_s,
     u"CustomerId Text(13), CustomerName Text(125), Address Text(125), SubDistrict Text(125), "
      "DistrictCode Text(4), DistrictName Text(125), ProvinceCode Text(2), ProvinceName Text(125), "
      "PostalCode Text(5), Phone Text(125), Fax Text(125), ContactName Text(125), ContactTitle Text(125), "
      "GroupId Text(3), Zone Long default 0, AccountCode Text(13), State1 Byte default 0, State2 Text(5), "
      "Cat Integer default 0, PointRate Single default 0, AmtCredit Currency default 0, "
      "AmtDebit Currency default 0, AmtBalance Currency default 0, DiscountRate Currency default 0, "
      "UsePrice Byte default 0, BillNote Text(25), Remarks Memo"_s,
     u"CustomerId"_s, u"ByName (CustomerName); ByPhone (Phone)"_s},
    {u"Products"_s,
     u"ProductCode Text(35), ProductName Text(250), Units Text(15), UnitCost Currency default 0, "
      "UnitPrice Double default 0, UnitPrice2 Double default 0, UnitPrice3 Double default 0, "
      "UnitPrice4 Double default 0, UnitPrice5 Single default 0, UnitPrice6 Single default 0, "
      "UnitPrice7 Single default 0, UnitPrice8 Single default 0, StockQuantity Single default 0, "
      "SaledQuantity Single default 0, StockWeight Single default 0, SoldWeight Single default 0, "
      "MinQuantity Single default 0, CategoryId Integer default 0, Control Integer default 0, "
      "SupplierCode Text(13), VatStatus Byte default 0, Model Text(25), ISBN Text(35), Code2 Text(35), "
      "ImageFile Text(125), SL1 Single default 0, SL2 Single default 0, SL3 Single default 0, "
      "SL9 Single default 0, PP1 Single default 0, PP2 Single default 0, PP3 Single default 0, "
      "PP9 Single default 0, SS1 Single default 0, PackPrice Single default 0, "
      "QuanP2 Integer default 0, QuanP3 Integer default 0, QuanP4 Integer default 0, OnDate Text(10), "
      "Officer Integer default 0, Colour Text(15)"_s,
     u"ProductCode"_s, u"SecondCode (Code2); ByName (ProductName)"_s},
    {u"ProductCategory"_s, u"CategoryId Integer, CategoryName Text(75)"_s, u"CategoryId"_s, {}},
    {u"Suppliers"_s, u"SupplierCode Text(13), SupplierName Text(125)"_s, u"SupplierCode"_s, {}},
    {u"ProductPlace"_s, u"Control Integer, PlaceName Text(75), Cat Byte default 1"_s, u"Control"_s, {}},
    {u"ProductPack"_s,
     u"LinkCode Text(35), ProductCode Text(35), ProductName Text(250), QuanRate Single default 0, "
      "Units Text(15), UnitPrice Currency default 0, TotalAmount Currency default 0"_s,
     {}, u"BySet (LinkCode)"_s},
    {u"ProductSerial"_s,
     u"ProductCode Text(35), SerialNo Text(25), Serial Long default 0, Purchase Long default 0, "
      "Sale Long default 0, Temp Long default 0, UnitPrice Currency default 0, Status Byte default 0"_s,
     {}, u"ByProduct (ProductCode, SerialNo); BySale (Sale); ByTemp (Temp)"_s},
    {u"SaleOrder"_s,
     u"RefferenceId Long, IssueDate Text(10), RequireDate Text(10), PurchaseDate Text(10), DueDate Text(10), "
      "SaleDate Text(10), AtTime Text(8), CustomerId Text(13), EmployeeId Long default 0, "
      "Saleman Long default 0, SumTotal Currency default 0, DiscountRate Currency default 0, "
      "Discount Currency default 0, SumDisc Currency default 0, AfterDiscount Currency default 0, "
      "VatRate Currency default 0, VatStatus Byte default 0, Vatable Currency default 0, "
      "VatTotal Currency default 0, NetAmount Currency default 0, PayAmount Currency default 0, "
      "Payby Byte default 0, Status Byte default 0, Cash Currency default 0, BankCode Integer default 0, "
      "SaleCategory Byte default 0, Refference2 Long default 0, CompanyNo Integer default 0, "
      "Branch Integer default 0, PurchaseId Text(20), Remarks Text(125), Spare1 Text(50), Spare2 Text(50), "
      "Spare3 Text(50), VatText Text(99), ShiftId Long default 0"_s,
     u"RefferenceId"_s,
     u"BySaleDate (SaleDate); ByCustomer (CustomerId); ByEmployee (EmployeeId, Status); ByShift (ShiftId)"_s},
    // A cashier's shift at one till, from the opening float to the Z reading; its figures are
    // kept as the Z reading printed them, so a bill changed later does not change a closed shift.
    {u"TillShift"_s,
     u"ShiftId Long, Till Text(255), EmployeeId Long default 0, OpenedDate Text(10), OpenedTime Text(8), "
      "OpeningFloat Currency default 0, Status Byte default 0, ClosedBy Long default 0, ClosedDate Text(10), "
      "ClosedTime Text(8), ZNumber Long default 0, BillCount Long default 0, FirstBill Long default 0, "
      "LastBill Long default 0, CashReceived Currency default 0, ChangeGiven Currency default 0, "
      "CashIn Currency default 0, CashOut Currency default 0, CashRefunds Currency default 0, "
      "CardSales Currency default 0, TransferSales Currency default 0, PromptPaySales Currency default 0, "
      "CreditSales Currency default 0, "
      "NetSales Currency default 0, VatTotal Currency default 0, BillDiscounts Currency default 0, "
      "LineDiscounts Currency default 0, ExpectedCash Currency default 0, CountedCash Currency default 0, "
      "OverShort Currency default 0"_s,
     u"ShiftId"_s,
     u"UNIQUE OneOpenPerTill (Till) WHERE Status = 0; UNIQUE ZSeries (ZNumber) WHERE ZNumber <> 0; "
      "ByDate (OpenedDate); ByEmployee (EmployeeId)"_s},
    // Cash put into (Kind 1) or taken out of (2) the drawer during a shift, or paid back to a customer (3).
    {u"CashMovement"_s,
     u"ShiftId Long, Serial Long, Kind Byte default 0, Amount Currency default 0, Reason Text(125), "
      "EmployeeId Long default 0, Approver Long default 0, OnDate Text(10), OnTime Text(8)"_s,
     u"ShiftId, Serial"_s, {}},
    // The drawer counted at closing by note and coin: pieces of each value, the value in satang.
    {u"ShiftCount"_s, u"ShiftId Long, Denomination Long, Pieces Long default 0"_s, u"ShiftId, Denomination"_s, {}},
    {u"BillClaim"_s, u"RefferenceId Long, Till Text(255), Heartbeat Double default 0"_s, u"RefferenceId"_s, {}},
    {u"SaleOrderDetails"_s,
     u"RefferenceId Long, ProductCode Text(35), ProductName Text(250), Units Text(15), "
      "Quantity Single default 0, Weight Single default 0, UnitPrice Double default 0, "
      "Discount Currency default 0, DiscRate Currency default 0, DiscSum Currency default 0, "
      "TotalAmount Double default 0, VatCat Byte default 0, VatAmount Currency default 0, Model Text(75), "
      "Models Text(75), CategoryId Integer default 0, CatId Integer default 0, CatName Text(75), "
      "ProStatus Byte default 0, SerialNo Integer default 0, SN3 Text(250), UnitNo Integer default 0, "
      "PageNo Integer default 0, CompNo Integer default 0, Remarks Text(125)"_s,
     {}, u"ByBill (RefferenceId, ProductCode); ByProduct (ProductCode)"_s},
    {u"SalePOSINV"_s,
     u"RefferenceId Long, ABB_Bill Long default 0, CustomerId Text(13), SaleDate Text(10), POSDate Text(10), ABB_Date Text(10), "
      "IssueDate Text(10), AtTime Text(8), EmployeeId Long default 0, Saleman Long default 0, "
      "SumTotal Currency default 0, DiscountRate Currency default 0, Discount Currency default 0, "
      "VatRate Currency default 0, VatStatus Byte default 0, VatAmount Currency default 0, "
      "Vatable Currency default 0, NetAmount Currency default 0, PayAmount Currency default 0, "
      "Status Byte default 0, Remarks Text(125), TermOfPayment Text(125), CurUnit Byte default 0"_s,
     {}, u"UNIQUE Number (RefferenceId); ByBill (ABB_Bill); UNIQUE OneInvoicePerBill (ABB_Bill) WHERE ABB_Bill <> 0; "
         "BySaleDate (SaleDate)"_s},
    {u"SalePromotion"_s,
     u"CustomerId Text(13), ProductCode Text(35), ProductName Text(250), Units Text(15), "
      "UnitPrice Currency default 0"_s,
     {}, u"ByCustomer (CustomerId, ProductCode)"_s},
    {u"SaleOrderSpecial"_s, u"RefferenceId Long, ProductCode Text(35), SaleDate Text(10), CustomerId Text(13)"_s,
     {}, u"ByBill (RefferenceId, ProductCode)"_s},
    {u"SaleOrderTmp"_s,
     u"RefferenceId Long, SaleDate Text(10), CustomerId Text(13), EmployeeId Long default 0, "
      "SumTotal Currency default 0, NetAmount Currency default 0, Status Byte default 0"_s,
     {}, u"ByBill (RefferenceId)"_s},
    {u"SaleOrderTmpDetails"_s,
     u"RefferenceId Long, ProductCode Text(35), ProductName Text(250), Quantity Single default 0, "
      "UnitPrice Double default 0, TotalAmount Double default 0"_s,
     {}, u"ByBill (RefferenceId, ProductCode)"_s},
    {u"ItemFile"_s,
     u"ItemCode1 Integer, ItemCode2 Long, ItemName Text(125), ShortName Text(50), HeadName Text(125), "
      "SchoolIdn Text(50), Rate1 Currency default 0, VatRate Currency default 0, EmpId Long default 0, "
      "English Text(70)"_s,
     u"ItemCode1, ItemCode2"_s, {}},
    {u"ItemTitle"_s, u"ItemCode1 Integer, ItemName Text(125)"_s, u"ItemCode1"_s, {}},
    {u"Sections"_s,
     u"ItemCode2 Long, Division Integer default 0, Section Integer default 0, SectionName Text(125), "
      "DivisionName Text(125)"_s,
     {}, u"ByDivision (Division, Section)"_s},
    {u"SystemConfig"_s,
     u"SystemCode1 Integer, SystemName Text(50), SystemValue1 Text(50), EngName Text(65), ThaiName Text(65)"_s,
     {}, u"ByCode (SystemCode1); ByName (SystemName)"_s},
    {u"DocNumber"_s, u"DocCode Integer, DocName Text(75), DocPreChar Text(10), DivChar Text(1), NumStart Integer default 0"_s,
     u"DocCode"_s, {}},
    {u"Province"_s, u"ProvinceCode Text(2), ProvinceName Text(40)"_s, u"ProvinceCode"_s, {}},
    {u"District"_s, u"DistrictCode Text(4), DistrictName Text(50), PostCode Text(5)"_s, u"DistrictCode"_s, {}},
    {u"LogFile"_s,
     u"JobCode Integer default 0, OnDate Text(10), Serial Long default 0, RefferenceId Text(20), "
      "EmployeeId Long default 0, Approver Long default 0, Quantity Double default 0, Amount Double default 0, "
      "OnTime Text(5), QuantityB Double default 0, AmountB Double default 0, ProductCode Text(35)"_s,
     {}, u"ByDate (OnDate, JobCode)"_s},
    {u"Members"_s, u"CustomerId Text(13), MemberName Text(125), Phone Text(50), Remarks Text(125)"_s,
     {}, u"ByCustomer (CustomerId)"_s},
    {u"StockTransaction"_s,
     u"RefferenceId Long, ActionCode Byte default 0, ActionDate Text(10), ProductCode Text(35), "
      "SupplierCode Text(13), Quantity Single default 0, UnitPrice Currency default 0"_s,
     {}, u"ByProduct (ProductCode); BySupplier (SupplierCode, ActionCode)"_s},
    {u"EduDegree"_s, u"DegreeCode Integer, DegreeName Text(75)"_s, u"DegreeCode"_s, {}},
    {u"ProductReport"_s,
     u"OnMonth Integer default 0, OnYear Integer default 0, ProductCode Text(35), Quantity Single default 0, "
      "Amount Currency default 0"_s,
     {}, u"ByPeriod (OnYear, OnMonth)"_s},
    };
    // Returned by reference. parseAll reads it once, so the texts are not consulted again once
    // tables() has run.
    return texts;
}

// Parses each table text in list order. A table that fails is skipped, so the result can hold
// fewer tables than the texts, and callers simply never see the skipped one.
QList<TableDef> parseAll()
{
    QList<TableDef> tables;
    for (const TableText &text : tableTexts()) {
        // A fresh error for each table, so one table's message never carries over to the next.
        QString error;
        // The field and index texts go to TableDef::parse; the primary key is set afterwards from
        // its own text.
        std::optional<TableDef> table = TableDef::parse(text.name, text.fields, text.indexes, &error);
        // In a debug build a bad table text stops the program at once with the parse error. In a
        // release build Q_ASSERT_X does nothing and the lines below handle the failure.
        Q_ASSERT_X(table, "ShopSchema", qUtf8Printable(error));
        // Logged with the table name, then left out, so createTables and upgrade will never make
        // that table.
        if (!table) {
            FailureLog::record(u"Reading shop table %1"_s.arg(text.name), error);
            continue;
        }
        // Split on ", " exactly: "ShiftId, Serial" gives {ShiftId, Serial}, while a key written
        // "A,B" would stay one name.
        if (!text.primaryKey.isEmpty())
            table->primaryKey = text.primaryKey.split(u", "_s);
        // Appended only after the key is set, since append stores a copy of the table.
        tables.append(*table);
    }
    return tables;
}

} // namespace

namespace ShopSchema {

// Parsed on the first call in a function-local static, which C++ initialises once even with
// several threads. Every later call returns the same list, so pointers from table() stay valid.
const QList<TableDef> &tables()
{
    static const QList<TableDef> parsed = parseAll();
    return parsed;
}

// A linear search by name ignoring case, so "products" finds Products. When two names differ only
// in case, the first one wins. Returns nullptr when no table matches, including a table that
// parseAll left out.
const TableDef *table(const QString &name)
{
    for (const TableDef &table : tables()) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

} // namespace ShopSchema
