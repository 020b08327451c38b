#pragma once

#include "widgets/search_column.h"

#include <QList>
#include <QString>

// How a caller sets up the table search window: the search mode, the caption and the columns.
struct TableSearchRequest
{
    int mode = 0;
    QString caption;
    QList<SearchColumn> columns;
};
