/*
 * Decides how a chosen .rpt file becomes the program's receipt layout or its other bill layout.
 * The constructor picks one of three steps: use the file where it lies, copy it into the program
 * folder, or ask before replacing a file of the same name there. The install() method then does
 * the copy.
 */
#include "sale/layout_file_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

LayoutFileChoice::LayoutFileChoice(BillLayout layout, const QString &chosenPath, const QString &programFolder)
    : m_layout(layout)
    , m_chosen(chosenPath)
{
    const QString name = QFileInfo(chosenPath).fileName();
    // A path that is not an existing regular file with an .rpt name, in any letter case, leaves
    // the choice with no target and with its initial step.
    if (name.isEmpty() || !name.endsWith(u".rpt"_s, Qt::CaseInsensitive) || !QFileInfo(chosenPath).isFile())
        return;
    m_target = QDir(programFolder).filePath(name);
    // Comparing canonical paths catches a file that already lies in the program folder, even when
    // it is reached through another path or a link.
    if (QFileInfo(chosenPath).canonicalFilePath() == QFileInfo(m_target).canonicalFilePath())
        m_step = Step::UseAsIs;
    else
        m_step = QFileInfo::exists(m_target) ? Step::AskOverwrite : Step::Copy;
}

QString LayoutFileChoice::dialogTitle(BillLayout layout)
{
    return layout == BillLayout::Receipt ? u"เลือกรูปแบบใบเสร็จรับเงิน"_s : u"เลือกรูปแบบใบกำกับภาษีอย่างย่อ"_s;
}

QString LayoutFileChoice::fileFilter(BillLayout layout)
{
    return layout == BillLayout::Receipt ? u"ไฟล์รูปแบบใบเสร็จรับเงิน... (*.rpt) (taxi*.rpt taxv*.rpt taxp*.rpt)"_s
                                         : u"ไฟล์รูปแบบกำกับภาษีอย่างย่อ... (*.rpt) (invlq*.rpt invtm*.rpt)"_s;
}

Question LayoutFileChoice::question() const
{
    const QString kind = m_layout == BillLayout::Receipt ? u"ไฟล์รูปแบบใบเสร็จรับเงิน ชื่อ "_s
                                                         : u"ไฟล์รูปแบบใบกำกับภาษีอย่างย่อ ชื่อ "_s;
    return Question{dialogTitle(m_layout), kind + u'\n' + QFileInfo(m_target).fileName()
                                               + u"\nมีอยู่ใน Folder ของโปรแกรมแล้ว\nคุณต้องการนำไฟล์ใหม่มาบันทึกทับหรือไม่..."_s};
}

bool LayoutFileChoice::install(QString *error) const
{
    QFile source(m_chosen);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    QSaveFile target(m_target);
    // QSaveFile replaces the target only on commit, so a failed copy leaves any existing layout as
    // it was; error must not be null.
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit()) {
        *error = target.errorString();
        return false;
    }
    return true;
}
