/*
 * Builds a SystemConfig from the shop's SystemConfig and DocNumber tables. loadSystemConfig reads
 * all config rows once. It then walks a fixed list of option targets; each names a row by
 * SystemName or, when its name is empty, by SystemCode1, and writes the row's value into one field
 * through its setter. Missing, NULL or unreadable values leave the field at its default. It then
 * derives dateStyleLoaded and loads document numbering; a failed query in either step gives
 * nullopt.
 */
#include "data/system_config_loader.h"

#include "core/doc_number.h"
#include "data/database.h"

#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct ConfigRow
{
    int code = 0;
    QString name;
    QVariant value;
};

// An option is found by its name or, for the later options, by its number.
struct OptionTarget
{
    QString name;
    int code = 0;
    std::function<void(SystemConfig &, const QVariant &)> apply;
};

// The value is read as a double and truncated toward zero, so a stored 2.9 gives 2; a value that
// does not convert leaves the field unchanged.
std::function<void(SystemConfig &, const QVariant &)> intoNumber(int SystemConfig::*field)
{
    return [field](SystemConfig &config, const QVariant &value) {
        bool ok = false;
        const int number = int(value.toDouble(&ok));
        if (ok)
            config.*field = number;
    };
}

std::function<void(SystemConfig &, const QVariant &)> intoDecimal(double SystemConfig::*field)
{
    return [field](SystemConfig &config, const QVariant &value) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            config.*field = number;
    };
}

const QList<OptionTarget> &optionTargets()
{
    static const QList<OptionTarget> targets = {
        {u"IdStyle"_s, 0, intoNumber(&SystemConfig::idStyle)},
        {u"IdStr"_s, 0, [](SystemConfig &config, const QVariant &value) { config.idStr = value.toString(); }},
        {u"gDateStyle"_s, 0, intoNumber(&SystemConfig::dateStyle)},
        {u"gDiscount"_s, 0, intoNumber(&SystemConfig::showDiscountColumn)},
        {u"gRemark"_s, 0, intoNumber(&SystemConfig::showRemarkColumn)},
        {u"POSCash"_s, 0, intoNumber(&SystemConfig::posCashSale)},
        {u"StockAlert"_s, 0, intoNumber(&SystemConfig::stockAlert)},
        {u"QtyDecimal"_s, 0, intoNumber(&SystemConfig::qtyDecimals)},
        {u"PriceDecimal"_s, 0, intoNumber(&SystemConfig::priceDecimals)},
        {u"POSEdit"_s, 0, intoNumber(&SystemConfig::posEditAllowed)},
        {u"CashOpen"_s, 0, intoNumber(&SystemConfig::drawerOpenAnyTime)},
        {u"AutoStock"_s, 0, intoNumber(&SystemConfig::autoStockCut)},
        {u"CustCredit"_s, 0, intoNumber(&SystemConfig::showCustomerCredit)},
        {u"2Slip"_s, 0, intoNumber(&SystemConfig::creditTwoSlips)},
        {u"POSOnly"_s, 0, intoNumber(&SystemConfig::invoiceOnlyFromPos)},
        {u"gSaleSpecial"_s, 0, intoNumber(&SystemConfig::saleDetailEntry)},
        {{}, 28, intoNumber(&SystemConfig::option28)},
        {{}, 29, intoNumber(&SystemConfig::lockUnitPrice)},
        {{}, 30, intoNumber(&SystemConfig::computeBundles)},
        {{}, 31, intoNumber(&SystemConfig::showStockInSearch)},
        {{}, 32, intoNumber(&SystemConfig::showSpecialButton)},
        {u"MaxQuantity"_s, 0, intoDecimal(&SystemConfig::maxQuantity)},
        {u"MaxAmount"_s, 0, intoDecimal(&SystemConfig::maxAmount)},
        {u"CashLimit"_s, 0, intoDecimal(&SystemConfig::cashMovementLimit)},
    };
    return targets;
}

// The first match wins; names match ignoring case, codes match exactly, and a named target never
// falls back to its code.
const ConfigRow *findRow(const QList<ConfigRow> &rows, const OptionTarget &target)
{
    for (const ConfigRow &row : rows) {
        const bool matches = target.name.isEmpty() ? row.code == target.code
                                                   : row.name.compare(target.name, Qt::CaseInsensitive) == 0;
        if (matches)
            return &row;
    }
    return nullptr;
}

std::optional<QList<ConfigRow>> readConfigRows(Database &db)
{
    auto query = db.query(u"SELECT SystemCode1, SystemName, SystemValue1 FROM SystemConfig ORDER BY SystemCode1"_s);
    if (!query)
        return std::nullopt;
    QList<ConfigRow> rows;
    while (query->next())
        rows << ConfigRow{query->value(0).toInt(), query->value(1).toString().trimmed(), query->value(2)};
    return rows;
}

} // namespace

bool loadDocNumbering(Database &db, SystemConfig &config)
{
    // Cleared first so repeated calls do not mix in rows from an earlier load.
    config.docRows.clear();
    auto query = db.query(u"SELECT DocCode, DocPreChar, DivChar, NumStart FROM DocNumber ORDER BY DocCode"_s);
    if (!query)
        return false;
    int position = 0;
    std::optional<DocNumbering> scale;
    int scaleLength = 0;
    while (query->next()) {
        const DocNumbering entry{query->value(0).toInt(), query->value(1).toString(), query->value(2).toString()};
        // Rows are keyed by their order of reading, 1, 2, 3 and on, not by DocCode.
        config.docRows.insert(++position, entry);
        if (entry.docCode == DocSeries::ScaleBarcode) {
            scale = DocNumbering{DocSeries::ScaleBarcode, entry.prefix.trimmed(), entry.divider};
            // If several rows carry the scale code, the last one read wins.
            scaleLength = query->value(3).toInt();
        }
    }
    if (scale) {
        // The scale row is also stored under the key DocSeries::ScaleBarcode with its prefix
        // trimmed, replacing any entry already at that key.
        config.docRows.insert(DocSeries::ScaleBarcode, *scale);
        config.scaleBarcodePrefix = scale->prefix;
        config.scaleBarcodeLength = scaleLength;
    }
    // Only two prefix characters are kept: 201 becomes 20. The check also runs when no scale row
    // was found, so a prefix already in config is cut too.
    if (config.scaleBarcodePrefix.size() >= 3)
        config.scaleBarcodePrefix.truncate(2);
    return true;
}

std::optional<SystemConfig> loadSystemConfig(Database &db)
{
    const auto rows = readConfigRows(db);
    if (!rows)
        return std::nullopt;
    SystemConfig config;
    for (const OptionTarget &target : optionTargets()) {
        const ConfigRow *row = findRow(*rows, target);
        // A NULL value is skipped, so the field keeps its default rather than becoming 0.
        if (row && !row->value.isNull())
            target.apply(config, row->value);
    }
    // A date style of 0 is loaded as 1; any other value is kept as read.
    config.dateStyleLoaded = config.dateStyle == 0 ? 1 : config.dateStyle;
    if (!loadDocNumbering(db, config))
        return std::nullopt;
    return config;
}
