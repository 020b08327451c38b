/*
 * Runs the salestax report command. parseOptions turns the arguments into Options holding a month
 * request, an optional branch, the shop connection and the output file. buildAndWrite opens the
 * shop, completes the request with the shop's configuration and branch, builds the report and
 * writes it. CSV and XLSX are written straight from the report's table, while PDF fills a work
 * database in a temporary folder and draws a template over it. Both functions are handed to
 * ReportCommandLine::run, which calls buildAndWrite only after parsing succeeds.
 */
#include "app/sales_tax_command.h"

#include "app/report_command_line.h"
#include "data/database.h"
#include "reports/sales_report_export.h"
#include "salestax/sales_tax_builder.h"
#include "salestax/sales_tax_table.h"
#include "salestax/sales_tax_work_rows.h"
#include "session/shop_connection.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using namespace ReportCommandLine;

const QString Kind = u"salestax"_s;
const QString Usage = u"usage: ombrapos --report salestax --month YYYY-MM [--branch NNNNN] [--database FILE] "
                      "(--pdf OUT | --csv OUT | --xlsx OUT)"_s;

struct Options
{
    // After parsing this holds only the month; config and branch are filled in by buildAndWrite
    // once the shop is open.
    SalesTaxRequest request;
    std::optional<int> branch;   // the shop's own establishment when not given
    QString database;
    Output output;
};

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption report{u"report"_s, u"Report kind."_s, u"kind"_s};
    QCommandLineOption month{u"month"_s, u"The month, Christian era."_s, u"YYYY-MM"_s};
    QCommandLineOption branch{u"branch"_s, u"Branch number, 0 for the head office."_s, u"NNNNN"_s};
    QCommandLineOption database{u"database"_s, u"Shop file or postgresql:// address."_s, u"shop"_s};
    OutputOptions outputs;

    Parser()
    {
        parser.addOptions({report, month, branch, database});
        outputs.addTo(parser);
    }
};

std::optional<int> branchOption(const Parser &p, QString *error)
{
    // Accepts one to five digits and nothing else, so "00012" reads as 12 while "-1", "12a" and
    // "123456" are refused; five digits cannot overflow toInt.
    static const QRegularExpression digits(u"^\\d{1,5}$"_s);
    const QString text = p.parser.value(p.branch);
    if (!digits.match(text).hasMatch()) {
        *error = u"--branch needs a branch number of up to five digits (0 for the head office), not \"%1\"."_s.arg(text);
        return std::nullopt;
    }
    return text.toInt();
}

std::optional<Options> parseOptions(const QStringList &arguments, QString *error)
{
    Parser p;
    if (!parse(p.parser, arguments, error))
        return std::nullopt;
    // The month is checked before the branch and the output, so when several arguments are bad
    // only the month's reason is reported.
    const auto request = SalesTaxRequest::ofMonthText(p.parser.value(p.month));
    if (!request) {
        *error = u"--month needs a month as YYYY-MM (Christian era), not \"%1\"."_s.arg(p.parser.value(p.month));
        return std::nullopt;
    }
    Options options;
    options.request = *request;
    // Without --branch the optional stays empty and the shop's own branch is used later.
    if (p.parser.isSet(p.branch)) {
        options.branch = branchOption(p, error);
        if (!options.branch)
            return std::nullopt;
    }
    const auto output = p.outputs.read(p.parser, error);
    if (!output)
        return std::nullopt;
    options.output = *output;
    options.database = p.parser.isSet(p.database) ? p.parser.value(p.database) : ShopConnection::defaultShopFile();
    return options;
}

bool writeReportPdf(const SalesTaxReport &report, const ShopDetails &details, const QString &path, QString *error)
{
    // The folder is declared before work, so the database is destroyed before the folder and its
    // file are removed.
    QTemporaryDir folder;
    auto work = workDatabaseIn(folder, details, error);
    return work && SalesTaxWorkRows::write(*work, report, error)
           && writePdf(QString::fromLatin1(SalesTaxWorkRows::TemplateFile), *work, path, error);
}

bool writeOutput(const Options &options, const SalesTaxReport &report, const ShopDetails &details, QString *error)
{
    switch (options.output.format) {
    case Format::Csv: return SalesReportExport::writeCsv(SalesTaxTable::of(report), options.output.path, error);
    case Format::Xlsx: return SalesReportExport::writeXlsx(SalesTaxTable::of(report), options.output.path, error);
    case Format::Pdf: return writeReportPdf(report, details, options.output.path, error);
    }
    // Reached only for a Format value outside the three enumerators.
    return false;
}

int buildAndWrite(Options &options, std::FILE *out, QString *error)
{
    auto shop = openShop(options.database, error);
    if (!shop)
        return Failed;
    // This is a reference, so the request in options is completed in place; that is why Options is
    // passed non-const.
    SalesTaxRequest &request = options.request;
    request.config = shop->config;
    request.branch = options.branch.value_or(shop->details.branch);
    const auto report = SalesTaxBuilder(*shop->db).build(request, error);
    if (!report || !writeOutput(options, *report, shop->details, error))
        return Failed;
    const TaxSplit totals = report->totals();
    // The summary is printed only after the file was written.
    printLine(out, u"รายงานภาษีขาย %1 %2: %3 lines; value %4, VAT %5, zero-rated %6, exempt %7"_s
                       .arg(report->heading.monthText, report->heading.establishmentText)
                       .arg(report->lines.size())
                       .arg(totals.value.toString(), totals.vat.toString(), totals.zeroRated.toString(),
                            totals.exempt.toString()));
    return Written;
}

} // namespace

namespace SalesTaxCommand {

bool requested(const QStringList &arguments)
{
    // Starts at 1 to skip the program name. value(i + 1) gives an empty string past the end, so a
    // trailing --report matches nothing. The comparison is case-sensitive.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--report=salestax" || (argument == u"--report" && arguments.value(i + 1) == Kind))
            return true;
    }
    return false;
}

int run(const QStringList &arguments, std::FILE *out, std::FILE *errors)
{
    return ReportCommandLine::run(arguments, Usage, parseOptions, buildAndWrite, out, errors);
}

} // namespace SalesTaxCommand
