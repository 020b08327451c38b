#pragma once

#include <QString>

#include <optional>

struct SystemConfig;

// A weighing-scale label: prefix, five-character product code, two digits of whole
// quantity, three digits of thousandths, then a check digit.
class ScaleBarcode
{
public:
    // Prefix "22" and length 13 unless the shop configured others; only the
    // first two characters of the prefix count.
    ScaleBarcode(const QString &prefix, int length);
    static ScaleBarcode fromConfig(const SystemConfig &config);

    struct Reading
    {
        QString productCode;
        double quantity = 0;
    };

    // The product and quantity of a scanned code; nullopt when the code is not a
    // label of this shop's format, and so an ordinary product code.
    std::optional<Reading> read(const QString &code) const;

private:
    QString m_prefix;
    int m_length;
};
