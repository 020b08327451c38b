#pragma once

#include <QString>
#include <QVariantList>

// The register's product list: every product, or those whose code or second code starts
// with the typed text or whose name holds it; a text starting with "/" searches name words.
struct ProductRegisterList
{
    QString sql;
    QVariantList values;

    static ProductRegisterList forSearch(const QString &text);
};
