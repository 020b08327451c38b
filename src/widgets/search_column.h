#pragma once

#include <QString>
#include <Qt>

// How a pick window shows one column of its rows.
struct SearchColumn
{
    QString caption;
    int widthTwips = 0; // 0 keeps the grid's own width
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool hidden = false;
    bool resizable = true;
    QString format = {}; // a number pattern such as "##,##0.00"; empty shows the value as it is
    bool fitsValues = false; // opens at least as wide as its widest value, so that no code is cut
};
