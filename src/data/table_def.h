#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Field types in the names the shop's files have always used; each engine maps
// them to a column type of its own.
enum class FieldType { Byte, Integer, Long, Single, Double, Currency, Text, Memo, Date, LongBinary, Boolean };

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;             // characters of a Text field; 0 = the default 255
    QString defaultValue;     // SQL literal, empty for none
};

struct IndexDef
{
    QString name;             // unique within its table only; engines get "Table_Name"
    QStringList fields;
    bool unique = false;
    QString condition;        // a partial index's WHERE condition, empty for a whole-table index
};

// A table to create: its fields in order, primary key and indexes.
struct TableDef
{
    QString name;
    QList<FieldDef> fields;
    QStringList primaryKey;
    QList<IndexDef> indexes;

    // Reads "Code Text(13), Amount Currency default 0" and "MyIndex (A, B); UNIQUE Second (C) WHERE C <> 0".
    // Returns nullopt with the offending part in *error when a piece cannot be read.
    static std::optional<TableDef> parse(const QString &name, const QString &fieldList,
                                         const QString &indexList = {}, QString *error = nullptr);

    const FieldDef *field(const QString &fieldName) const;
};

// "Text(13)", "Currency"... as shown to the user; and back.
QString jetTypeName(FieldType type, int size = 0);
std::optional<FieldType> fieldTypeFromJetName(const QString &name);
