#pragma once

#include <QStringList>

#include <cstdio>

// The command line for the monthly output-tax report:
// ombrapos --report salestax --month YYYY-MM [--branch NNNNN] [--database FILE] (--pdf OUT | --csv OUT | --xlsx OUT)
// The month is given in the Christian era; the report shows it in the Buddhist era. Without
// --branch the establishment is the shop's own (its branch number in the store details).
namespace SalesTaxCommand {

// --report salestax (or --report=salestax) is among the arguments.
bool requested(const QStringList &arguments);

// Builds the report from the shop and writes the file. Returns 0 when written, 1 when the shop
// or the report failed, 2 for a bad argument; the reason goes to `errors`, a one-line summary
// of the totals to `out`.
int run(const QStringList &arguments, std::FILE *out, std::FILE *errors);

} // namespace SalesTaxCommand
