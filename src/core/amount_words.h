#pragma once

#include "core/money.h"

#include <QString>

// Amounts written out in words for invoices and receipts. Each amount is first
// rounded to satang (halves away from zero).
namespace AmountWords {

// "(หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์)"; empty for zero; a negative amount
// reads "(ลบ...)". Reads any amount the Money type holds.
QString thai(Money amount);
// "one thousand two hundred and thirty four Baht and fifty six Satang " (ending in a blank);
// empty for zero; a negative amount starts "minus "; from ten thousand million on,
// "Sorry, too much value. It's not true.".
QString english(Money amount);
// The same in US dollars: "One hundred US$ Only", "Twelve US$ and fifty Cent";
// one blank for zero; a negative amount reads as its amount without the sign.
QString dollar(Money amount);

} // namespace AmountWords
