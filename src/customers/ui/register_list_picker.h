#pragma once

#include "search/picked_values.h"
#include "widgets/table_search_request.h"

#include <QString>
#include <QVariantList>

#include <functional>

// Shows a pick list over the rows of sql and hands back what was picked (empty when cancelled);
// the register's pickers go through it so that tests answer them.
using RegisterListPicker =
    std::function<PickedValues(const QString &sql, const QVariantList &values, const TableSearchRequest &request)>;

// The texts and columns the register's lists and questions share.
namespace RegisterTexts {

inline SearchColumn column(const QString &caption, int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return SearchColumn{caption, width, alignment};
}

inline const QString GroupPrompt =
    QStringLiteral("โปรดระบุ เลข หรือ รหัสกลุ่ม/สังกัดลูกค้า\nลงในช่องข้างล่างนี้\n\nหมายเหตุ...\n"
                   "จะใช้รายการนี้ได้ คุณจะต้องจัดกลุ่ม/สังกัดลูกค้า\nโดยป้อนข้อมูลในช่อง กลุ่ม/สังกัด");

} // namespace RegisterTexts
