#pragma once

#include <QString>

// One product of a stock receipt: what arrived, counted or weighed.
struct ReceivedLine
{
    QString productCode;
    double quantity = 0;
    double weight = 0;
};
