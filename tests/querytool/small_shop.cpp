/*
 * Builds one small shop the same way on any engine and turns query results into text that compares
 * equal across engines. fill creates the two typed tables from column lists parsed by TableDef,
 * adds a table whose names hold spaces through raw SQL quoted by the engine's dialect, then
 * inserts each row with bound values, stopping at the first failure. open pairs a fresh
 * TestDatabase with fill, and rows reads a query to its end, passing every value through
 * valueText.
 */
#include "tests/querytool/small_shop.h"

#include "data/table_def.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// Null is tested first so it reads NULL, and Bool before the number parse, since its toString
// gives words rather than digits. Any text that parses as a double is rewritten with up to 15
// significant digits, so 12.0000 gives 12 and 7.5 stays 7.5; a text value such as 007 would read 7
// as well.
QString valueText(const QVariant &value)
{
    if (value.isNull())
        return u"NULL"_s;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? u"1"_s : u"0"_s;
    const QString text = value.toString();
    bool number = false;
    const double asNumber = text.toDouble(&number);
    return number ? QString::number(asNumber, 'g', 15) : text;
}

} // namespace

namespace SmallShop {

bool fill(Database &db)
{
    const auto products = TableDef::parse(u"Products"_s,
                                          u"ProductCode Text(35), ProductName Text(250), UnitPrice Double, "
                                          "VatStatus Byte, CategoryId Integer, OnDate Text(10), Active Boolean"_s);
    const auto categories = TableDef::parse(u"ProductCategory"_s, u"CategoryId Integer, CategoryName Text(75)"_s);
    if (!db.createTable(*products) || !db.createTable(*categories))
        return false;
    const auto &dialect = db.dialect();
    if (!db.exec(u"CREATE TABLE %1 (%2 VARCHAR(10), Note VARCHAR(50))"_s.arg(dialect.quoteName(u"Shop Notes"_s),
                                                                            dialect.quoteName(u"Note Code"_s))))
        return false;
    // Only P1 to P3 are active, P4's category 3 has no ProductCategory row, and the names carry
    // the star, percent, apostrophe and brackets that the translator tests look for.
    const QList<QVariantList> productRows = {
        {u"P1"_s, u"Water"_s, 7.0, 2, 1, u"2024-01-05"_s, true},
        {u"P2"_s, u"Cola*"_s, 15.0, 2, 1, u"2024-02-10"_s, true},
        {u"P3"_s, u"Chips 50%"_s, 20.0, 1, 2, u"2023-12-31"_s, true},
        {u"P4"_s, u"Soap"_s, 18.0, 0, 3, u"2024-01-20"_s, false},
        {u"P5"_s, u"Tom's [Tea]"_s, 25.0, 2, 1, u"2024-03-01"_s, false},
    };
    for (const QVariantList &row : productRows) {
        if (!db.exec(u"INSERT INTO Products (ProductCode, ProductName, UnitPrice, VatStatus, CategoryId, OnDate, "
                     "Active) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                     row))
            return false;
    }
    const QString notes = u"INSERT INTO %1 VALUES (?, ?)"_s.arg(dialect.quoteName(u"Shop Notes"_s));
    return db.exec(u"INSERT INTO ProductCategory VALUES (?, ?)"_s, {1, u"Drinks"_s})
           && db.exec(u"INSERT INTO ProductCategory VALUES (?, ?)"_s, {2, u"Snacks"_s})
           && db.exec(notes, {u"N1"_s, u"price * 2 [x]"_s}) && db.exec(notes, {u"N2"_s, u"plain"_s});
}

// error is written only on failure and must then point to a QString.
std::unique_ptr<TestDatabase> open(const QString &engine, QString *error)
{
    auto test = std::make_unique<TestDatabase>(engine);
    if (!test->isOpen()) {
        *error = test->error();
        return nullptr;
    }
    if (!fill(test->db())) {
        *error = test->db().lastError();
        return nullptr;
    }
    return test;
}

QStringList rows(QSqlQuery &query)
{
    QStringList result;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << valueText(query.value(column));
        result << values.join(u'|');
    }
    return result;
}

} // namespace SmallShop
