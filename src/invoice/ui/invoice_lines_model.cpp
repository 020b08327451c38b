/*
 * Presents a copy of the invoice's BillLine list as an eleven-column table. setLines and
 * setEditable reset the whole model. flags opens only the Note and Quantity columns, and only
 * while the window has enabled them. setData stores nothing itself: it emits noteEdited or
 * quantityEdited with the line's serial number, and the window writes the change and calls
 * setLines with the reloaded lines.
 */
#include "invoice/ui/invoice_lines_model.h"

#include "core/number_format.h"

using namespace Qt::StringLiterals;

namespace {

const QString AmountPattern = u"##,##0.00"_s;

} // namespace

InvoiceLinesModel::InvoiceLinesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void InvoiceLinesModel::setLines(const QList<BillLine> &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

// Skips the reset when nothing changes. The window calls this on every refreshCommands, and a
// reset would clear the view's current index and close any open editor.
void InvoiceLinesModel::setEditable(bool notes, bool quantities)
{
    if (notes == m_notesEditable && quantities == m_quantitiesEditable)
        return;
    beginResetModel();
    m_notesEditable = notes;
    m_quantitiesEditable = quantities;
    endResetModel();
}

// No reset happens here. The new decimal count shows when the view next asks for data, for example
// after setLines.
void InvoiceLinesModel::setQuantityDecimals(int decimals)
{
    m_quantityDecimals = decimals;
}

int InvoiceLinesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

int InvoiceLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Amount columns use the ##,##0.00 pattern, so 1234.5 shows as 1,234.50. Quantity uses
// m_quantityDecimals, the discount percent two places, and VatCat its plain integer.
QString InvoiceLinesModel::displayText(const BillLine &line, int column) const
{
    switch (column) {
    case Code: return line.productCode;
    case Quantity: return NumberFormat::byDecimals(line.quantity, m_quantityDecimals);
    case Name: return line.productName;
    case Units: return line.units;
    case UnitPrice: return NumberFormat::withPattern(line.unitPrice, AmountPattern);
    case Discount: return line.discount.toString(2);
    case DiscSum: return NumberFormat::withPattern(line.discSum, AmountPattern);
    case Total: return NumberFormat::withPattern(line.totalAmount, AmountPattern);
    case Note: return line.model;
    case Vat: return NumberFormat::withPattern(line.vatAmount, AmountPattern);
    case VatCat: return QString::number(line.vatCat);
    default: return {};
    }
}

QVariant InvoiceLinesModel::data(const QModelIndex &index, int role) const
{
    // Indexes past the last line give an empty value.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const BillLine &line = m_lines.at(index.row());
    if (role == Qt::DisplayRole)
        return displayText(line, index.column());
    if (role == Qt::EditRole)
        return index.column() == Quantity ? QVariant(line.quantity) : QVariant(displayText(line, index.column()));
    if (role == Qt::TextAlignmentRole) {
        // Only the four text columns align left; all the others are figures.
        const bool number = index.column() != Code && index.column() != Name && index.column() != Units
                            && index.column() != Note;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant InvoiceLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Eleven captions in Column order. A section past the end of the list gets an empty caption
    // from value().
    static const QStringList captions = {u"รหัสสินค้า"_s, u"จำนวน"_s,  u"ชื่อสินค้า"_s, u"หน่วยนับ"_s,
                                         u"หน่วยละ"_s,   u"ลด %"_s,   u"รวมลด"_s,     u"จำนวนเงิน"_s,
                                         u"หมายเหตุ"_s,  u"ภาษี"_s,   u"V"_s};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return captions.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags InvoiceLinesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The Note and Quantity columns become editable only while the window has set the matching
    // flag.
    if ((index.column() == Note && m_notesEditable) || (index.column() == Quantity && m_quantitiesEditable))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool InvoiceLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags is checked again so that an edit cannot go through after the window has locked the
    // column.
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Lines are identified by serial number, not by row, because the window handles the signal
    // later through a queued connection.
    const int serialNo = m_lines.at(index.row()).serialNo;
    if (index.column() == Note) {
        Q_EMIT noteEdited(serialNo, value.toString());
        return true;
    }
    // Text that is not a number is refused. true only means the view accepts the edit; the grid
    // shows the new value once the window calls setLines.
    bool number = false;
    const double quantity = value.toDouble(&number);
    if (!number)
        return false;
    Q_EMIT quantityEdited(serialNo, quantity);
    return true;
}
