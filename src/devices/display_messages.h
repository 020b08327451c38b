#pragma once

#include <QByteArray>
#include <QString>

// The pole display's two command sets, as stored under "cCommand".
enum class DisplayCommandSet {
    DefaultFactory = 0, // "0. Default Factory"
    Epson = 1,          // "1. Epson Mode"
};

// Composes the exact bytes of every customer display message in one command set;
// texts go out in Windows-874. Amounts arrive formatted ("1,250.00") as the sales screen shows them.
class DisplayMessages
{
public:
    explicit DisplayMessages(DisplayCommandSet commandSet);

    // " x2= 1,250.00": the quantity as plain decimal text and the formatted line amount.
    static QString itemText(double quantity, const QString &amount);

    // Clears the display: what is sent before the port closes when switched off.
    QByteArray clear() const;
    // "WELCOME TO ..." above the shop's English name cut to 20 characters.
    QByteArray welcome(const QString &shopNameEnglish) const;
    // The item label and item text over "TOTAL = " and the bill total, each keeping its end.
    QByteArray item(const QString &itemLabel, const QString &itemText, const QString &total) const;
    // "TOTAL = " and the bill total on the upper line, keeping its start; payment begins.
    QByteArray total(const QString &total) const;
    // The total above "Processing Pls, Wait" while a card or transfer is taken.
    QByteArray cardWait(const QString &total) const;
    // "CASH" with the amount received above "CHANGE" with the change.
    QByteArray cashResult(const QString &received, const QString &change) const;
    // "Credit Card" above "NET = " and the bill total; also for transfers.
    QByteArray cardResult(const QString &total) const;
    // A blank screen, then the text fitted to the whole screen; the same in both command sets.
    QByteArray thanks(const QString &text) const;
    // Two blank screens, then the text fitted to the whole screen.
    QByteArray standby(const QString &text) const;
    // "** THIS IS CLOSED **" above "NEXT STATION, PLEASE" when the sales screen closes.
    QByteArray closed() const;

private:
    bool isEpson() const { return m_commandSet == DisplayCommandSet::Epson; }
    // A message's upper line: the default set sends it behind a clear of its own.
    QByteArray upperLine(const QByteArray &line) const;
    // A message's lower line: the default set moves there first, Epson simply writes on.
    QByteArray lowerLine(const QByteArray &line) const;

    DisplayCommandSet m_commandSet;
};
