#pragma once

#include <QString>

struct ReportDocument;

// The file name a document is offered under when it is saved: its kind and its own number,
// never a folder part taken from its title.
namespace ReportFileName {

// "ใบกำกับภาษี IV69-6900001.pdf" for the title "ใบกำกับภาษี / TAX INVOICE" and the
// reference "IV69/6900001": the title up to its first "/", then the reference, with every
// character a file name cannot hold made a "-".
QString suggested(const ReportDocument &document, const QString &suffix = QStringLiteral("pdf"));

} // namespace ReportFileName
