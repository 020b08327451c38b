/*
 * Builds a demonstration shop. fill() writes fixed company details, staff logins, categories,
 * sized products, weighed goods, serial-numbered goods, a product set, customers, banks and
 * suppliers into an already created shop database, all inside one transaction. DemoWriter runs its
 * writers in a set order and stops at the first failing statement, leaving the database's error
 * text for the caller. createFile() makes the shop file with the first login as its administrator,
 * fills it, and deletes the file again when filling fails.
 */
#include "data/demo_shop.h"

#include "core/money.h"
#include "core/password_hash.h"
#include "data/database.h"
#include "data/shop_database.h"
#include "data/transaction.h"

#include <QFile>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// insertProduct stores int(vat) in the VatStatus column, so these values must stay 0, 1 and 2.
enum VatKind { NoVat = 0, VatAdded = 1, VatIncluded = 2 };

struct Category
{
    int id;
    QString name;
    QString codeLetter;
};

// categoryId names the Category with that id, and price is the retail price of the small size
// before any factor is applied.
struct ProductBase
{
    int categoryId;
    QString name;
    QString units;
    double price;
    VatKind vat;
};

// priceFactor multiplies the base price: a base price of 20 gives 20, 36 and 64 for the three
// sizes.
struct Size
{
    QString text;
    double priceFactor;
};

// Ids run 1 to 10 in list order, and writeProducts relies on this to find a category by position.
// codeLetter begins each product's second code.
const QList<Category> &categories()
{
    static const QList<Category> list = {
        {1, u"เครื่องดื่ม"_s, u"D"_s},        {2, u"ขนมขบเคี้ยว"_s, u"S"_s},
        {3, u"ของใช้ในบ้าน"_s, u"H"_s},       {4, u"เครื่องปรุงรส"_s, u"C"_s},
        {5, u"อาหารแห้ง"_s, u"F"_s},          {6, u"ผลิตภัณฑ์นม"_s, u"M"_s},
        {7, u"ของสด ชั่งน้ำหนัก"_s, u"W"_s},  {8, u"เครื่องใช้ไฟฟ้า"_s, u"E"_s},
        {9, u"เครื่องเขียน"_s, u"P"_s},       {10, u"สุขภาพและความงาม"_s, u"B"_s},
    };
    return list;
}

// Each base product comes in three sizes, which makes about two hundred products.
const QList<ProductBase> &productBases()
{
    static const QList<ProductBase> list = {
        {1, u"น้ำดื่ม"_s, u"ขวด"_s, 7, VatIncluded},
        {1, u"น้ำอัดลมรสโคล่า"_s, u"ขวด"_s, 15, VatIncluded},
        {1, u"ชาเขียวพร้อมดื่ม"_s, u"ขวด"_s, 20, VatIncluded},
        {1, u"กาแฟเย็นกระป๋อง"_s, u"กระป๋อง"_s, 15, VatIncluded},
        {1, u"นมถั่วเหลือง"_s, u"กล่อง"_s, 12, VatIncluded},
        {1, u"น้ำส้มคั้น"_s, u"ขวด"_s, 25, VatIncluded},
        {1, u"เครื่องดื่มเกลือแร่"_s, u"ขวด"_s, 14, VatIncluded},
        {2, u"มันฝรั่งทอดกรอบ"_s, u"ซอง"_s, 20, VatIncluded},
        {2, u"ข้าวเกรียบกุ้ง"_s, u"ซอง"_s, 10, VatIncluded},
        {2, u"ขนมปังกรอบเนย"_s, u"ห่อ"_s, 25, VatIncluded},
        {2, u"ถั่วลิสงอบเกลือ"_s, u"ถุง"_s, 15, VatIncluded},
        {2, u"สาหร่ายทอด"_s, u"ซอง"_s, 30, VatIncluded},
        {2, u"ลูกอมรสมะนาว"_s, u"ถุง"_s, 12, VatIncluded},
        {3, u"น้ำยาล้างจาน"_s, u"ขวด"_s, 35, VatIncluded},
        {3, u"ผงซักฟอก"_s, u"ถุง"_s, 45, VatIncluded},
        {3, u"กระดาษทิชชู"_s, u"แพ็ค"_s, 60, VatIncluded},
        {3, u"ถุงขยะสีดำ"_s, u"แพ็ค"_s, 39, VatIncluded},
        {3, u"สบู่ก้อน"_s, u"ก้อน"_s, 18, VatIncluded},
        {3, u"ยาสีฟัน"_s, u"หลอด"_s, 42, VatIncluded},
        {4, u"น้ำปลาแท้"_s, u"ขวด"_s, 22, VatIncluded},
        {4, u"ซีอิ๊วขาว"_s, u"ขวด"_s, 28, VatIncluded},
        {4, u"น้ำตาลทราย"_s, u"ถุง"_s, 26, NoVat},
        {4, u"เกลือป่น"_s, u"ถุง"_s, 8, NoVat},
        {4, u"ซอสหอยนางรม"_s, u"ขวด"_s, 32, VatIncluded},
        {4, u"พริกไทยป่น"_s, u"ขวด"_s, 35, VatIncluded},
        {5, u"ข้าวหอมมะลิ"_s, u"ถุง"_s, 55, NoVat},
        {5, u"บะหมี่กึ่งสำเร็จรูปต้มยำ"_s, u"ซอง"_s, 7, VatIncluded},
        {5, u"ปลากระป๋องในซอสมะเขือเทศ"_s, u"กระป๋อง"_s, 18, VatIncluded},
        {5, u"วุ้นเส้น"_s, u"ห่อ"_s, 15, VatIncluded},
        {5, u"น้ำมันพืช"_s, u"ขวด"_s, 52, VatIncluded},
        {5, u"ไข่ไก่"_s, u"แผง"_s, 110, NoVat},
        {6, u"นมสดพาสเจอร์ไรส์"_s, u"ขวด"_s, 16, VatIncluded},
        {6, u"นมเปรี้ยวรสผลไม้"_s, u"ขวด"_s, 12, VatIncluded},
        {6, u"โยเกิร์ตรสธรรมชาติ"_s, u"ถ้วย"_s, 15, VatIncluded},
        {6, u"เนยสด"_s, u"ก้อน"_s, 65, VatIncluded},
        {6, u"นมข้นหวาน"_s, u"กระป๋อง"_s, 25, VatIncluded},
        {8, u"หลอดไฟแอลอีดี"_s, u"หลอด"_s, 79, VatAdded},
        {8, u"ปลั๊กพ่วง"_s, u"อัน"_s, 250, VatAdded},
        {8, u"ถ่านไฟฉาย"_s, u"แพ็ค"_s, 45, VatAdded},
        {8, u"กาต้มน้ำไฟฟ้า"_s, u"เครื่อง"_s, 450, VatAdded},
        {9, u"ปากกาลูกลื่นสีน้ำเงิน"_s, u"ด้าม"_s, 6, VatIncluded},
        {9, u"สมุดปกอ่อน"_s, u"เล่ม"_s, 12, VatIncluded},
        {9, u"ดินสอดำ"_s, u"แท่ง"_s, 5, VatIncluded},
        {9, u"เทปใส"_s, u"ม้วน"_s, 20, VatIncluded},
        {9, u"กระดาษถ่ายเอกสาร"_s, u"รีม"_s, 125, VatIncluded},
        {10, u"แชมพูสระผม"_s, u"ขวด"_s, 59, VatIncluded},
        {10, u"ครีมกันแดด"_s, u"หลอด"_s, 129, VatIncluded},
        {10, u"พลาสเตอร์ปิดแผล"_s, u"กล่อง"_s, 35, VatIncluded},
        {10, u"ยาดมสมุนไพร"_s, u"หลอด"_s, 25, VatIncluded},
        {10, u"หน้ากากอนามัย"_s, u"กล่อง"_s, 50, VatIncluded},
        {10, u"แอลกอฮอล์ล้างมือ"_s, u"ขวด"_s, 45, VatIncluded},
        {10, u"ผ้าอ้อมเด็ก"_s, u"ห่อ"_s, 199, VatIncluded},
        {5, u"ปลากรอบ"_s, u"ห่อ"_s, 30, VatIncluded},
        {5, u"แป้งมันสำปะหลัง"_s, u"ถุง"_s, 20, NoVat},
        {2, u"ขนมเปี๊ยะ"_s, u"กล่อง"_s, 50, VatIncluded},
        {3, u"แปรงสีฟัน"_s, u"ด้าม"_s, 25, VatIncluded},
        {1, u"กาแฟสำเร็จรูปทรีอินวัน"_s, u"ห่อ"_s, 55, VatIncluded},
        {4, u"ผงชูรส"_s, u"ถุง"_s, 12, VatIncluded},
        {6, u"นมผง"_s, u"กระป๋อง"_s, 320, VatIncluded},
        {8, u"พัดลมตั้งโต๊ะ"_s, u"เครื่อง"_s, 590, VatAdded},
        {9, u"ยางลบ"_s, u"ก้อน"_s, 5, VatIncluded},
        {3, u"น้ำยาถูพื้น"_s, u"ขวด"_s, 49, VatIncluded},
        {10, u"สำลีก้อน"_s, u"ถุง"_s, 20, VatIncluded},
        {2, u"เยลลี่ผลไม้"_s, u"ถ้วย"_s, 10, VatIncluded},
        {5, u"เส้นหมี่ขาว"_s, u"ห่อ"_s, 18, VatIncluded},
        {1, u"น้ำมะพร้าว"_s, u"ขวด"_s, 25, VatIncluded},
    };
    return list;
}

const QList<Size> &sizes()
{
    static const QList<Size> list = {
        {u"เล็ก"_s, 1.0},
        {u"กลาง"_s, 1.8},
        {u"ใหญ่"_s, 3.2},
    };
    return list;
}

// A 13-digit barcode with its check digit.
QString ean13(qint64 twelveDigits)
{
    // Pads the number to twelve digits, so a short number still yields a full code; for example,
    // 12345 becomes 000000012345.
    const QString digits = QString::number(twelveDigits).rightJustified(12, u'0');
    int sum = 0;
    // Digits at even positions weigh 1 and odd ones weigh 3. For 885012300001 the sum is 50, so
    // the check digit is (10 - 0) % 10 = 0 and the code is 8850123000010.
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer % 10 turns a remainder of 0 into the check digit 0 instead of 10.
    return digits + QString::number((10 - sum % 10) % 10);
}

// Every price is passed to the database as text rounded to two decimals through Money, so a
// derived figure such as 25 × 0.78 = 19.5 is stored at two places.
QString price(double baht)
{
    return Money::fromDouble(baht).rounded(2).toString(2);
}

// Holds the target database and the caller's error string. Each writer returns false at its first
// failed statement, with the reason already in *m_error; the transaction belongs to fill(), not to
// this class.
class DemoWriter
{
public:
    DemoWriter(Database &db, QString *error) : m_db(db), m_error(error) {}

    // The && chain stops at the first false. writeProductSet must come after writeProducts,
    // because it finds its parts by the sized product names that writeProducts created.
    bool writeAll()
    {
        return writeCompany() && writeEmployees() && writeCategories() && writeProducts() && writeScaleProducts()
               && writeSerialGoods() && writeProductSet() && writeCustomers() && writeBanks() && writeSuppliers();
    }

private:
    // Every write goes through here, so any failure leaves the database's text in *m_error.
    // writeProductSet sets its own text when a part is missing.
    bool exec(const QString &sql, const QVariantList &values)
    {
        if (m_db.exec(sql, values))
            return true;
        *m_error = m_db.lastError();
        return false;
    }

    bool writeCompany()
    {
        return exec(u"UPDATE Company SET CompanyName = ?, Address = ?, SubDistrict = ?, District = ?, Province = ?, "
                    "PostCode = ?, Telephone = ?, TaxId = ?, TradeId = ?, CompanyNameE = ?, AddressE = ?, "
                    "SubDistrictE = ?, DistrictE = ?, ProvinceE = ?, Owner = ?, Branch = 0, CDKEY = ? "
                    "WHERE CompanyNo = 1"_s,
                    {u"ร้านสุขใจมินิมาร์ท"_s, u"99/9 หมู่ 4 ถนนพหลโยธิน"_s, u"ตำบลคลองหนึ่ง"_s,
                     u"อำเภอคลองหลวง"_s, u"จังหวัดปทุมธานี"_s, u"12120"_s, u"โทร. 02-123-4567 แฟกซ์ 02-123-4568"_s,
                     u"0105561234567"_s, u"E051234567890X"_s, u"Sukjai Minimart"_s, u"99/9 Moo 4, Phahonyothin Rd."_s,
                     u"Khlong Nueng"_s, u"Khlong Luang"_s, u"Pathum Thani 12120"_s, u"นางสุขใจ รักงาน"_s,
                     u"สำนักงานใหญ่"_s});
    }

    bool writeEmployees()
    {
        // The Right column name goes through the dialect's quoteName because RIGHT is an SQL
        // keyword. Every other right column gets a fixed value, with only POSRight1 and POSRight3
        // set to 1.
        const QString insert = u"INSERT INTO Employees (EmployeeId, EmployeeName, Password, %1, Branch, Position, "
                               "PurRight1, PurRight2, SaleRight1, SaleRight2, InvRight1, InvRight2, AccRight1, "
                               "AccRight2, POSRight1, POSRight2, POSRight3) "
                               "VALUES (?, ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1)"_s
                                   .arg(m_db.dialect().quoteName(u"Right"_s));
        for (const DemoShop::DemoLogin &login : DemoShop::logins()) {
            if (login.right == 1)
                continue; // the administrator is the new shop's first employee
            // login.right fills the Right column, and the password is stored only as its
            // PasswordHash::hash value.
            if (!exec(insert, {login.employeeId, login.name, PasswordHash::hash(login.password), login.right,
                               u"พนักงานขาย"_s}))
                return false;
        }
        return true;
    }

    bool writeCategories()
    {
        for (const Category &category : categories()) {
            if (!exec(u"INSERT INTO ProductCategory (CategoryId, CategoryName) VALUES (?, ?)"_s,
                      {category.id, category.name}))
                return false;
        }
        // writeCategories also adds this one place row, so a failure here fails the category step
        // too.
        return exec(u"INSERT INTO ProductPlace (Control, PlaceName, Cat) VALUES (2, ?, 1)"_s, {u"โกดัง"_s});
    }

    // Derives every price from unitPrice: cost is 78 %, UnitPrice2 is 92 %, UnitPrice3 is 95 % and
    // UnitPrice4 is 90 %. For 100 that gives 78, 100, 92, 95 and 90. MinQuantity is always 5 and
    // Model is empty. The values follow the "?" placeholders in order, so a column added to the
    // SQL needs its value at the same place in the list.
    bool insertProduct(const QString &code, const QString &code2, const QString &name, const QString &units,
                       int categoryId, VatKind vat, double unitPrice, double stock)
    {
        // levels: 1 retail, 2 wholesale, 3 member, 4 staff; the rest unused
        return exec(u"INSERT INTO Products (ProductCode, Code2, ProductName, Units, UnitCost, UnitPrice, UnitPrice2, "
                    "UnitPrice3, UnitPrice4, UnitPrice5, UnitPrice6, UnitPrice7, UnitPrice8, StockQuantity, "
                    "SaledQuantity, MinQuantity, CategoryId, Control, VatStatus, Model, QuanP2, QuanP3, QuanP4) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, 0, ?, ?, 1, ?, ?, 12, 0, 0)"_s,
                    {code, code2, name, units, price(unitPrice * 0.78), price(unitPrice), price(unitPrice * 0.92),
                     price(unitPrice * 0.95), price(unitPrice * 0.90), stock, 5, categoryId, int(vat), QString()});
    }

    bool writeProducts()
    {
        // The fixed seed gives the same stock figures on every run, so each demo shop starts out
        // alike.
        QRandomGenerator random(2566);
        int item = 0;
        for (const ProductBase &base : productBases()) {
            // categoryId - 1 works as an index only while category ids stay 1 to 10 in list order.
            // Category 7 has no base product; its goods come from writeScaleProducts.
            const Category &category = categories().at(base.categoryId - 1);
            for (const Size &size : sizes()) {
                ++item;
                // item counts every sized product from 1, so the 66 bases give items 1 to 198. The
                // barcodes run from 8850123000010 for item 1 upward.
                const QString code = ean13(885012300000LL + item);
                // The first drink is D001; the three-digit padding holds while item stays below
                // 1000.
                const QString code2 = category.codeLetter + QString::number(item).rightJustified(3, u'0');
                // bounded(0, 120) yields a stock from 0 to 119.
                const double stock = random.bounded(0, 120);
                // The name is the base name, a space and the size word; writeProductSet looks
                // products up by exactly this form.
                if (!insertProduct(code, code2, base.name + u" ขนาด"_s + size.text, base.units, base.categoryId,
                                   base.vat, base.price * size.priceFactor, stock))
                    return false;
            }
        }
        return true;
    }

    // These use five-digit product codes rather than the thirteen-digit barcodes of writeProducts,
    // all in category 7 and without VAT.
    bool writeScaleProducts()
    {
        // sold by weight from a scale label: prefix 22, five-digit code, weight
        return insertProduct(u"00123"_s, u"W123"_s, u"หมูสับ"_s, u"กิโลกรัม"_s, 7, NoVat, 160, 35)
               && insertProduct(u"00124"_s, u"W124"_s, u"อกไก่สด"_s, u"กิโลกรัม"_s, 7, NoVat, 95, 20)
               && insertProduct(u"00125"_s, u"W125"_s, u"กล้วยหอม"_s, u"กิโลกรัม"_s, 7, NoVat, 45, 15);
    }

    // Each good gets a product row with stock 5 and then five ProductSerial rows, so the stock
    // matches the number of serials written.
    bool writeSerialGoods()
    {
        struct SerialGood
        {
            QString code, name, prefix;
            double price;
        };
        const QList<SerialGood> goods = {
            {u"8850999000011"_s, u"พัดลมตั้งพื้น 16 นิ้ว"_s, u"FN16"_s, 890},
            {u"8850999000028"_s, u"หม้อหุงข้าวไฟฟ้า 1.8 ลิตร"_s, u"RC18"_s, 1290},
            {u"8850999000035"_s, u"โทรศัพท์มือถือรุ่นประหยัด"_s, u"PH01"_s, 2990},
        };
        // running numbers the SerialNo column across all goods from 1 to 15, while n restarts at 1
        // for each good.
        int running = 0;
        for (const SerialGood &good : goods) {
            if (!insertProduct(good.code, QString(), good.name, u"เครื่อง"_s, 8, VatAdded, good.price, 5))
                return false;
            for (int n = 1; n <= 5; ++n) {
                // The Serial text joins the prefix, a fixed middle part and a four-digit count,
                // e.g. FN16-2566-0001. Every row has Purchase 1 and Sale 0 and carries the good's
                // price.
                if (!exec(u"INSERT INTO ProductSerial (ProductCode, SerialNo, Serial, Purchase, Sale, Temp, UnitPrice, "
                          "Status) VALUES (?, ?, ?, 1, 0, 0, ?, 0)"_s,
                          {good.code, good.prefix + u"-2566-"_s + QString::number(n).rightJustified(4, u'0'),
                           ++running, price(good.price)}))
                    return false;
            }
        }
        return true;
    }

    // Writes the set as its own product, then adds one ProductPack row per part that links the set
    // code to the part's product code.
    bool writeProductSet()
    {
        const QString setCode = u"SET001"_s;
        if (!insertProduct(setCode, u"SET1"_s, u"ชุดของขวัญปีใหม่"_s, u"ชุด"_s, 5, VatIncluded, 299, 10))
            return false;
        struct Part
        {
            QString name;
            double quantity, price;
        };
        // These names must match the sized names that writeProducts built, and each price equals
        // that base product's small-size price.
        const QList<Part> parts = {{u"น้ำมันพืช ขนาดเล็ก"_s, 1, 52}, {u"ข้าวหอมมะลิ ขนาดเล็ก"_s, 1, 55},
                                   {u"ปลากระป๋องในซอสมะเขือเทศ ขนาดเล็ก"_s, 6, 18}};
        for (const Part &part : parts) {
            // scalar gives nullopt when the query fails and an invalid QVariant when no product
            // has the name; both cases end the fill with the part's name in the error.
            const auto code = m_db.scalar(u"SELECT ProductCode FROM Products WHERE ProductName = ?"_s, {part.name});
            if (!code || !code->isValid()) {
                *m_error = u"set part missing: %1"_s.arg(part.name);
                return false;
            }
            // TotalAmount is price times quantity: six cans at 18 make 108.
            if (!exec(u"INSERT INTO ProductPack (LinkCode, ProductCode, ProductName, QuanRate, Units, UnitPrice, "
                      "TotalAmount) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                      {setCode, code->toString(), part.name, part.quantity, u"ชิ้น"_s, price(part.price),
                       price(part.price * part.quantity)}))
                return false;
        }
        return true;
    }

    bool writeCustomers()
    {
        struct Customer
        {
            QString id, name, address, subDistrict, district, province, postalCode, phone, term;
            double credit, discount;
            int priceLevel;
        };
        const QList<Customer> customers = {
            {u"C001"_s, u"ร้านป้าแดงของชำ"_s, u"12 ซอยวัดกลาง"_s, u"คลองหนึ่ง"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"0812345678"_s, u"30 วัน"_s, 20000, 0, 1},
            {u"C002"_s, u"คุณสมศรี มีสุข"_s, u"45/2 หมู่ 3"_s, u"คลองสอง"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"0898765432"_s, QString(), 5000, 3, 2},
            {u"C003"_s, u"บริษัท ทองดี ก่อสร้าง จำกัด"_s, u"88 ถนนรังสิต-นครนายก"_s, u"ประชาธิปัตย์"_s, u"ธัญบุรี"_s, u"ปทุมธานี"_s, u"12130"_s, u"025551234"_s, u"45 วัน"_s, 50000, 5, 3},
            {u"C004"_s, u"คุณวิชัย ใจกว้าง"_s, u"7 หมู่บ้านสุขสันต์"_s, u"คลองสาม"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"0861112222"_s, QString(), 0, 0, 0},
            {u"C005"_s, u"โรงเรียนบ้านคลองหนึ่ง"_s, u"1 หมู่ 1"_s, u"คลองหนึ่ง"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"025162000"_s, u"30 วัน"_s, 30000, 2, 1},
            {u"C006"_s, u"คุณมาลี ศรีงาม"_s, u"23/5 ซอยพหลโยธิน 87"_s, u"ประชาธิปัตย์"_s, u"ธัญบุรี"_s, u"ปทุมธานี"_s, u"12130"_s, u"0823334444"_s, QString(), 3000, 0, 2},
            {u"C007"_s, u"ร้านข้าวมันไก่เจ๊หมวย"_s, u"5 ตลาดไท"_s, u"คลองหนึ่ง"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"0845556666"_s, u"15 วัน"_s, 10000, 0, 1},
            {u"C008"_s, u"คุณประเสริฐ ดีงาม"_s, u"101 ถนนเชียงราก"_s, u"คลองหนึ่ง"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"0857778888"_s, QString(), 0, 0, 0},
            {u"C009"_s, u"หอพักสุขสบาย"_s, u"9/99 ซอยตลาดไท"_s, u"คลองหนึ่ง"_s, u"คลองหลวง"_s, u"ปทุมธานี"_s, u"12120"_s, u"0869990000"_s, u"30 วัน"_s, 15000, 2, 1},
            {u"C010"_s, u"คุณอรุณี แสงทอง"_s, u"77 หมู่ 7"_s, u"บางพูด"_s, u"ปากเกร็ด"_s, u"นนทบุรี"_s, u"11120"_s, u"0871231234"_s, QString(), 2000, 0, 0},
            {u"C011"_s, u"สหกรณ์ออมทรัพย์ครูปทุม"_s, u"3 ถนนปทุมธานี-ลาดหลุมแก้ว"_s, u"บางปรอก"_s, u"เมืองปทุมธานี"_s, u"ปทุมธานี"_s, u"12000"_s, u"025812345"_s, u"60 วัน"_s, 80000, 3, 3},
            {u"C012"_s, u"คุณสมชาย รักดี"_s, u"18 ซอยรังสิต 3"_s, u"ประชาธิปัตย์"_s, u"ธัญบุรี"_s, u"ปทุมธานี"_s, u"12130"_s, u"0891002000"_s, QString(), 0, 0, 0},
        };
        for (const Customer &c : customers) {
            // Values fill the placeholders in order. The term goes into the Fax column, the
            // customer's name goes into ContactName as well, and the credit limit goes into both
            // AmtCredit and AmtBalance while AmtDebit starts at 0. For example, C001 starts with
            // 20000 in both columns.
            if (!exec(u"INSERT INTO Customers (CustomerId, CustomerName, Address, SubDistrict, DistrictName, ProvinceName, "
                      "PostalCode, Phone, Fax, ContactName, AmtCredit, AmtDebit, AmtBalance, DiscountRate, UsePrice, "
                      "State2, GroupId, Zone) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, '0', '01', 1)"_s,
                      {c.id, c.name, c.address, c.subDistrict, c.district, c.province, c.postalCode, c.phone, c.term,
                       c.name, price(c.credit), price(c.credit), price(c.discount), c.priceLevel}))
                return false;
        }
        // Runs after the loop because it updates C003, which must already exist.
        return writeCompanyCustomer();
    }

    // A VAT-registered company buyer with a branch, for full tax invoices.
    bool writeCompanyCustomer()
    {
        // Replaces C003's State2 value of '0' with a five-digit value, and fills AccountCode and
        // the contact name and title. Only an UPDATE, so it needs writeCustomers' row.
        return exec(u"UPDATE Customers SET AccountCode = ?, State2 = ?, ContactName = ?, ContactTitle = ? "
                    "WHERE CustomerId = ?"_s,
                    {u"0135556001234"_s, u"00001"_s, u"คุณทองดี มั่นคง"_s, u"ผู้จัดการฝ่ายจัดซื้อ"_s, u"C003"_s});
    }

    bool writeBanks()
    {
        const QList<std::pair<QString, QString>> banks = {
            {u"ธนาคารกรุงเทพ"_s, u"123-4-56789-0"_s},       {u"ธนาคารกสิกรไทย"_s, u"234-5-67890-1"_s},
            {u"ธนาคารกรุงไทย"_s, u"345-6-78901-2"_s},       {u"ธนาคารไทยพาณิชย์"_s, u"456-7-89012-3"_s},
            {u"ธนาคารกรุงศรีอยุธยา"_s, u"567-8-90123-4"_s}, {u"ธนาคารออมสิน"_s, u"678-9-01234-5"_s},
        };
        int code = 0;
        for (const auto &[name, account] : banks) {
            // ItemCode1 is 3 for every bank row, and ItemCode2 numbers them 1 to 6. The branch
            // text goes into ShortName and the account number into English.
            if (!exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, English, Rate1, VatRate, EmpId) "
                      "VALUES (3, ?, ?, ?, ?, 0, 0, 0)"_s,
                      {++code, name, u"สาขาคลองหลวง"_s, account}))
                return false;
        }
        return true;
    }

    bool writeSuppliers()
    {
        // A single statement with three value rows, so either all three suppliers are written or
        // none are.
        return exec(u"INSERT INTO Suppliers (SupplierCode, SupplierName) VALUES (?, ?), (?, ?), (?, ?)"_s,
                    {u"S001"_s, u"บริษัท ปทุมค้าส่ง จำกัด"_s, u"S002"_s, u"ห้างหุ้นส่วน รุ่งเรืองการค้า"_s,
                     u"S003"_s, u"บริษัท ไฟฟ้าดี ซัพพลาย จำกัด"_s});
    }

    Database &m_db;
    QString *m_error;
};

} // namespace

namespace DemoShop {

// The first entry must be the administrator: createFile builds the file from constFirst(), and
// writeEmployees skips the entry whose right is 1.
QList<DemoLogin> logins()
{
    return {
        {1, u"นางสุขใจ รักงาน"_s, u"admin1"_s, 1},
        {2, u"นายสมปอง ขยันขาย"_s, u"2222"_s, 2},
        {3, u"นางสาวมะลิ ยิ้มแย้ม"_s, u"3333"_s, 2},
    };
}

// Runs all writes inside one transaction. When any write fails, this returns before commit, so
// none of the demo data is committed and *error holds the failing statement's text.
bool fill(Database &db, QString *error)
{
    Transaction transaction(db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!DemoWriter(db, error).writeAll())
        return false;
    // A failed commit also returns false, with the transaction's own error text.
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

bool createFile(const QString &path, QString *error)
{
    // The file's administrator is the first login; its plain password is handed to createShopFile.
    const DemoLogin administrator = logins().constFirst();
    auto db = ShopDatabase::createShopFile(path, {administrator.employeeId, administrator.name, administrator.password},
                                           error);
    if (!db)
        return false;
    if (fill(*db, error))
        return true;
    // Closes the connection first, since removeSqliteFile deletes only a closed file together with
    // its journal files.
    db.reset();
    QString removeError;
    // A failed removal adds its reason on a new line after the fill error, so the caller sees
    // both.
    if (!Database::removeSqliteFile(path, &removeError))
        *error += u"\n"_s + removeError;
    return false;
}

} // namespace DemoShop
