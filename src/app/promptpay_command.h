#pragma once

#include <QStringList>
#include <QTextStream>

// The Thai QR payment code from the command line, for support and tests:
// ombrapos --promptpay-payload ID AMOUNT            prints the payload
// ombrapos --promptpay-qr ID AMOUNT --png FILE      writes the QR code as a PNG image
namespace PromptPayCommand {

// One of the two commands is among the arguments.
bool requested(const QStringList &arguments);

// 0 when printed or written; 1 for an id or amount that gives no code, or a file not written;
// 2 for a missing value. The reason goes to `errors`.
int run(const QStringList &arguments, QTextStream &out, QTextStream &errors);

} // namespace PromptPayCommand
