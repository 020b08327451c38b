/*
 * Turns a branch number, given or stored as text, into a tax document's establishment wording.
 */
#include "salestax/establishment.h"

using namespace Qt::StringLiterals;

namespace Establishment {

QString text(int branch)
{
    if (branch == 0)
        return u"สำนักงานใหญ่"_s;
    return u"สาขาที่ "_s + QString::number(branch).rightJustified(BranchDigits, u'0');
}

QString textOfStored(const QString &branch)
{
    const QString digits = branch.trimmed();
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    // Non-numeric or negative text gives an empty string.
    return isNumber && number >= 0 ? text(number) : QString();
}

} // namespace Establishment
