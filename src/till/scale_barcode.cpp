/*
 * Recognises weighing-scale labels by their prefix and length, and splits them into a product code
 * and a quantity.
 */
#include "till/scale_barcode.h"

#include "core/system_config.h"

namespace {

bool isDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

ScaleBarcode::ScaleBarcode(const QString &prefix, int length)
    : m_prefix(prefix.left(2))
    , m_length(length)
{
}

ScaleBarcode ScaleBarcode::fromConfig(const SystemConfig &config)
{
    return ScaleBarcode(config.scaleBarcodePrefix, config.scaleBarcodeLength);
}

std::optional<ScaleBarcode::Reading> ScaleBarcode::read(const QString &code) const
{
    // With no prefix configured, nothing is read as a label.
    if (m_prefix.isEmpty() || code.size() != m_length || !code.startsWith(m_prefix))
        return std::nullopt;
    const QString whole = code.mid(7, 2);
    const QString thousandths = code.mid(9, 3);
    if (whole.isEmpty() || !isDigits(whole) || !isDigits(thousandths))
        return std::nullopt;
    // For example, 2212345012507 with length 13 gives product 12345, whole 01 and thousandths 250,
    // so the quantity is 1.25. A configured length of 9 or less leaves the thousandths empty, and
    // then the whole part stands alone.
    const QString quantity = thousandths.isEmpty() ? whole : whole + u'.' + thousandths;
    return Reading{code.mid(2, 5), quantity.toDouble()};
}
