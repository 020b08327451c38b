/*
 * Pure text rules behind the store-details boxes and the printed receipt lines, with the tax id
 * test handed to ThaiTaxId; none of them reads the database or keeps state, so they can be called
 * in any order.
 */
#include "shopsetup/store_rules.h"

#include "core/thai_tax_id.h"

using namespace Qt::StringLiterals;

namespace StoreRules {

QString branchTextAfterName(const QString &current)
{
    return current.left(4) == u"สาขา"_s ? current : u"สำนักงานใหญ่"_s;
}

QString branchNumberText(const QString &typed)
{
    bool ok = false;
    // Trimming first lets " 12 " count as 12, and toInt drops leading zeros, so "007" becomes "7";
    // an empty box or "12a" fails and gives "0".
    const int number = typed.trimmed().toInt(&ok);
    return ok ? QString::number(number) : u"0"_s;
}

QString pictureFolderOf(const QString &chosenFile)
{
    // The later of the last forward slash and the last backslash wins, so mixed separators work;
    // with neither, -1 + 1 gives left(0), an empty folder.
    const qsizetype slash = std::max(chosenFile.lastIndexOf(u'/'), chosenFile.lastIndexOf(u'\\'));
    return chosenFile.left(slash + 1);
}

QString printedBranchLine(const QString &branchText)
{
    return u"สาขา / Branch "_s + branchText;
}

QString printedRegistrationLine(const QString &tradeId)
{
    return u"หมายเลขเครื่อง / POS Reg. No. "_s + tradeId;
}

QString taxIdWarning(const QString &taxId)
{
    // A blank or whitespace-only box returns before any digit check, so it never warns.
    if (taxId.trimmed().isEmpty())
        return {};
    switch (ThaiTaxId::check(taxId)) {
    case ThaiTaxId::Validity::Valid:
        return {};
    case ThaiTaxId::Validity::NotThirteenDigits:
        return u"เลขประจำตัวผู้เสียภาษีต้องมี 13 หลัก (the tax id has 13 digits)"_s;
    case ThaiTaxId::Validity::WrongCheckDigit:
        return u"เลขประจำตัวผู้เสียภาษีไม่ถูกต้อง: หลักตรวจสอบไม่ตรง (the check digit does not hold)"_s;
    }
    return {};
}

QString addressNote()
{
    return u"หมายเหตุ...\n"_s + QString(20, u' ')
           + u"ให้ระบุคำว่า ตำบล, แขวง, อำเภอ, เขต, หรือ จังหวัด ในช่องข้อมูลแต่ละรายการด้วย"_s;
}

} // namespace StoreRules
