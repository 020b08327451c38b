/*
 * Wraps a LayoutFileChoice built from the chosen file and the program folder, and supplies the
 * customer list template's dialog title, file filter and overwrite question.
 */
#include "customers/ui/customer_list_template.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString CustomerListTemplateChoice::dialogTitle()
{
    return u"เลือกรูปแบบรายชื่อลูกค้า"_s;
}

QString CustomerListTemplateChoice::fileFilter()
{
    return u"ไฟล์รูปแบบรายชื่อลูกค้า... (*.rpt) (c*.rpt)"_s;
}

CustomerListTemplateChoice::CustomerListTemplateChoice(const QString &chosenPath, const QString &programFolder)
    : m_file(BillLayout::Receipt, chosenPath, programFolder)
{
}

Question CustomerListTemplateChoice::question() const
{
    return Question{dialogTitle(), u"ไฟล์รูปแบบรายชื่อลูกค้า ชื่อ \n"_s + QFileInfo(target()).fileName()
                                       + u"\nมีอยู่ใน Folder ของโปรแกรมแล้ว\nคุณต้องการนำไฟล์ใหม่มาบันทึกทับหรือไม่..."_s};
}

bool CustomerListTemplateChoice::install(QString *error) const
{
    // A refused file fails with an error naming its target, and a file usable as it is succeeds
    // without copying.
    switch (step()) {
    case LayoutFileChoice::Step::Refused:
        *error = u"Not a report template: %1"_s.arg(target());
        return false;
    case LayoutFileChoice::Step::UseAsIs:
        return true;
    // install itself does not ask: AskOverwrite copies exactly as Copy does, so question() must be
    // answered before this call.
    case LayoutFileChoice::Step::AskOverwrite:
    case LayoutFileChoice::Step::Copy:
        break;
    }
    return m_file.install(error);
}
