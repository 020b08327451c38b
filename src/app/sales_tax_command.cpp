#include "app/sales_tax_command.h"

#include "app/report_output_options.h"
#include "data/database.h"
#include "data/system_config_loader.h"
#include "data/work_database.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "printing/template_finder.h"
#include "reports/sales_report_export.h"
#include "salestax/sales_tax_builder.h"
#include "salestax/sales_tax_table.h"
#include "salestax/sales_tax_work_rows.h"
#include "session/main_menu_setup.h"
#include "session/shop_connection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int Written = 0;
constexpr int Failed = 1;
constexpr int BadArgument = 2;

const QString Kind = u"salestax"_s;
const QString Usage = u"usage: ombrapos --report salestax --month YYYY-MM [--branch NNNNN] [--database FILE] "
                      "(--pdf OUT | --csv OUT | --xlsx OUT)"_s;

using Format = ReportOutputOptions::Format;

struct Options
{
    SalesTaxRequest request;
    std::optional<int> branch;   // the shop's own establishment when not given
    QString database;
    ReportOutputOptions::Choice output;
};

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption report{u"report"_s, u"Report kind."_s, u"kind"_s};
    QCommandLineOption month{u"month"_s, u"The month, Christian era."_s, u"YYYY-MM"_s};
    QCommandLineOption branch{u"branch"_s, u"Branch number, 0 for the head office."_s, u"NNNNN"_s};
    QCommandLineOption database{u"database"_s, u"Shop file or postgresql:// address."_s, u"shop"_s};
    ReportOutputOptions outputs;

    Parser()
    {
        parser.addOptions({report, month, branch, database});
        outputs.addTo(parser);
    }
};

std::optional<int> branchOption(const Parser &p, QString *error)
{
    static const QRegularExpression digits(u"^\\d{1,5}$"_s);
    const QString text = p.parser.value(p.branch);
    if (!digits.match(text).hasMatch()) {
        *error = u"--branch needs a branch number of up to five digits (0 for the head office), not \"%1\"."_s.arg(text);
        return std::nullopt;
    }
    return text.toInt();
}

std::optional<Options> parse(const QStringList &arguments, QString *error)
{
    Parser p;
    if (!p.parser.parse(arguments)) {
        *error = p.parser.errorText();
        return std::nullopt;
    }
    if (!p.parser.positionalArguments().isEmpty()) {
        *error = u"Unexpected argument \"%1\"."_s.arg(p.parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    const auto request = SalesTaxRequest::ofMonthText(p.parser.value(p.month));
    if (!request) {
        *error = u"--month needs a month as YYYY-MM (Christian era), not \"%1\"."_s.arg(p.parser.value(p.month));
        return std::nullopt;
    }
    Options options;
    options.request = *request;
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

bool writePdf(const SalesTaxReport &report, const ShopDetails &details, const QString &path, QString *error)
{
    QTemporaryDir folder;
    auto work = folder.isValid() ? WorkDatabase::rebuild(folder.filePath(u"Kelt23N.db"_s), u"Provinces"_s, error)
                                 : nullptr;
    if (!work || !MainMenuSetup::copyShopIntoWorkDb(*work, details, error)
        || !SalesTaxWorkRows::write(*work, report, error))
        return false;
    const QString templatePath = TemplateFinder::resolve(QString::fromLatin1(SalesTaxWorkRows::TemplateFile));
    const auto document = ReportRenderer::render(templatePath, *work, error);
    return document && ReportOutput::writePdf(*document, path, error);
}

bool writeOutput(const Options &options, const SalesTaxReport &report, const ShopDetails &details, QString *error)
{
    switch (options.output.format) {
    case Format::Csv: return SalesReportExport::writeCsv(SalesTaxTable::of(report), options.output.path, error);
    case Format::Xlsx: return SalesReportExport::writeXlsx(SalesTaxTable::of(report), options.output.path, error);
    case Format::Pdf: return writePdf(report, details, options.output.path, error);
    }
    return false;
}

int buildAndWrite(Options &options, std::FILE *out, QString *error)
{
    auto shop = Database::open(options.database, error);
    if (!shop)
        return Failed;
    const auto config = loadSystemConfig(*shop);
    const auto details = MainMenuSetup::loadShopDetails(*shop);
    if (!config || !details) {
        *error = shop->lastError();
        return Failed;
    }
    SalesTaxRequest &request = options.request;
    request.config = *config;
    request.branch = options.branch.value_or(details->branch);
    const auto report = SalesTaxBuilder(*shop).build(request, error);
    if (!report || !writeOutput(options, *report, *details, error))
        return Failed;
    const TaxSplit totals = report->totals();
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
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--report=salestax" || (argument == u"--report" && arguments.value(i + 1) == Kind))
            return true;
    }
    return false;
}

int run(const QStringList &arguments, std::FILE *out, std::FILE *errors)
{
    QString error;
    auto options = parse(arguments, &error);
    if (!options) {
        printLine(errors, error);
        printLine(errors, Usage);
        return BadArgument;
    }
    if (options->output.format == Format::Pdf && !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        printLine(errors, u"ombrapos --report salestax --pdf needs the program's QApplication; it was started without one"_s);
        return Failed;
    }
    const int code = buildAndWrite(*options, out, &error);
    if (code != Written)
        printLine(errors, error);
    return code;
}

} // namespace SalesTaxCommand
