#pragma once

#include <QString>

// One component of a product sold as a set (a ProductPack row).
struct SetComponent
{
    QString productCode;
    QString productName;
    QString units;
    double quantityPerSet = 0;
};
