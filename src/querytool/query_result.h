#pragma once

#include "querytool/jet_translation.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

// The rows a SELECT read, with how it was run and how long it took.
struct QueryResult
{
    QStringList columns;
    QList<QVariantList> rows;
    qint64 elapsedMs = 0;
    JetTranslation translation;
};
