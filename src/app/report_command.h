#pragma once

#include <QStringList>

#include <cstdio>

// The command line for end-of-day sales reports without a window:
// ombrapos --report KIND --from YYYY-MM-DD --to YYYY-MM-DD [--time-from HH:MM] [--time-to HH:MM]
//   [--paid|--unpaid] [--customer CODE|--prefix CODE|--group G|--salesperson ID] [--database FILE]
//   (--pdf OUT | --csv OUT | --xlsx OUT)
// Dates are given in the Christian era; the output shows them in the Buddhist era.
// --report salestax is the output-tax report of SalesTaxCommand.
namespace ReportCommand {

bool requested(int argc, char *argv[]);
bool requested(const QStringList &arguments);

// Call before the application object is made: the report draws its PDF without a screen.
void prepareEnvironment(int argc, char *argv[]);

// Builds the report from the shop database into a private work database and writes the
// file. Returns 0 when written, 1 when the shop or the report failed, 2 for a bad argument;
// the reason goes to `errors`, a one-line summary of the totals to `out`.
int run(const QStringList &arguments, std::FILE *out = stdout, std::FILE *errors = stderr);

} // namespace ReportCommand
