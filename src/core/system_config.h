#pragma once

#include <QMap>
#include <QString>

// Prefix and divider of one document-number series (a DocNumber row).
struct DocNumbering
{
    int docCode = 0;
    QString prefix;
    QString divider;
};

// Shop-wide options read from SystemConfig and DocNumber at main-menu set-up;
// the defaults are those used when a row is missing.
struct SystemConfig
{
    int idStyle = 0;
    QString idStr = QStringLiteral(" ");
    int dateStyle = 0;
    int dateStyleLoaded = 1; // dateStyle with 0 replaced by 1
    int showDiscountColumn = 0;
    int showRemarkColumn = 0;
    int posCashSale = 1;
    int stockAlert = 1;
    int qtyDecimals = 0;
    int priceDecimals = 2;
    int posEditAllowed = 0;
    int drawerOpenAnyTime = 0;
    int autoStockCut = 0;
    int showCustomerCredit = 0;
    int creditTwoSlips = 0;  // '2Slip': sales on credit print a second slip
    int invoiceOnlyFromPos = 0;  // 'POSOnly': sales bills and tax invoices only from the till
    int saleDetailEntry = 0;     // 'gSaleSpecial'
    int option28 = 0;
    int lockUnitPrice = 0;
    int computeBundles = 0;
    int showStockInSearch = 0;
    int showSpecialButton = 0;
    // The largest quantity and amount a cashier may type ("MaxQuantity", "MaxAmount").
    double maxQuantity = 99999.999;
    double maxAmount = 9999999.99;
    // Above this amount in baht a supervisor approves cash taken into or out of the drawer ("CashLimit").
    double cashMovementLimit = 1000;

    // Keyed by the row's position in DocCode order (1 = first); cell 21 holds DocCode 21.
    QMap<int, DocNumbering> docRows;
    QString scaleBarcodePrefix = QStringLiteral("22");
    int scaleBarcodeLength = 13;
};
