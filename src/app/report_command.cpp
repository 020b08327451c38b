/*
 * Runs --report without a window. parseOptions turns the arguments into a SalesReportRequest, a
 * shop and an output. buildAndWrite opens the shop, names the chosen customer or salesperson,
 * builds the report into a work database in a temporary folder, and writes it as CSV, XLSX or PDF.
 * ReportCommandLine::run drives these two with the usage text. The salestax kind is sent to
 * SalesTaxCommand instead.
 */
#include "app/report_command.h"

#include "app/report_command_line.h"
#include "app/sales_tax_command.h"
#include "data/database.h"
#include "data/shop_lookups.h"
#include "reports/sales_report_builder.h"
#include "reports/sales_report_export.h"
#include "session/shop_connection.h"

#include <QCommandLineParser>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using namespace ReportCommandLine;
// The command line sees every employee's bills, as a supervisor's report does.
constexpr int OwnerRight = 3;
// Dates outside 1900–2200 are refused by dateOption.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2200;

const QString Usage = u"usage: ombrapos --report KIND --from YYYY-MM-DD --to YYYY-MM-DD [--time-from HH:MM] "
                      "[--time-to HH:MM] [--paid|--unpaid] [--customer CODE|--prefix CODE|--group G|"
                      "--salesperson ID] [--database FILE] (--pdf OUT | --csv OUT | --xlsx OUT); "
                      "KIND: bills, products, customer, prefix, group or salesperson; "
                      "the output-tax report: ombrapos --report salestax --month YYYY-MM [--branch NNNNN] "
                      "[--database FILE] (--pdf OUT | --csv OUT | --xlsx OUT)"_s;

// Everything one run needs once the arguments are read: the request, the shop to open and where to
// write.
struct Options
{
    SalesReportRequest request;
    QString database;
    Output output;
};

// The options are members because their values are read back through these same objects after
// parsing. The constructor registers them all once.
struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption report{u"report"_s, u"Report kind."_s, u"kind"_s};
    QCommandLineOption from{u"from"_s, u"First day."_s, u"date"_s};
    QCommandLineOption to{u"to"_s, u"Last day."_s, u"date"_s};
    QCommandLineOption timeFrom{u"time-from"_s, u"Start time on the first day."_s, u"time"_s};
    QCommandLineOption timeTo{u"time-to"_s, u"End time on the last day."_s, u"time"_s};
    QCommandLineOption paid{u"paid"_s, u"Paid bills only."_s};
    QCommandLineOption unpaid{u"unpaid"_s, u"Unpaid bills only."_s};
    QCommandLineOption customer{u"customer"_s, u"Customer code."_s, u"code"_s};
    QCommandLineOption prefix{u"prefix"_s, u"Customer code whose first four characters are shared."_s, u"code"_s};
    QCommandLineOption group{u"group"_s, u"Customer group."_s, u"group"_s};
    QCommandLineOption salesperson{u"salesperson"_s, u"Employee number."_s, u"id"_s};
    QCommandLineOption database{u"database"_s, u"Shop file or postgresql:// address."_s, u"shop"_s};
    OutputOptions outputs;

    Parser()
    {
        parser.addOptions({report, from, to, timeFrom, timeTo, paid, unpaid, customer, prefix, group, salesperson,
                           database});
        // OutputOptions adds --pdf, --csv and --xlsx itself, so it can later read which one was
        // chosen.
        outputs.addTo(parser);
    }
};

std::optional<QDate> dateOption(const Parser &p, const QCommandLineOption &option, QString *error)
{
    const QString text = p.parser.value(option);
    // For example, "2025-03-31" is valid, while "2025-3-31" is not, because MM needs two digits.
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!date.isValid()) {
        *error = u"--%1 needs a date as YYYY-MM-DD (Christian era), not \"%2\"."_s.arg(option.names().constFirst(), text);
        return std::nullopt;
    }
    // a year outside these is a slip (a Buddhist-era year, a missing digit) that would find no bills
    if (date.year() < FirstYear || date.year() > LastYear) {
        *error = u"--%1 needs a date between %2 and %3 (Christian era), not \"%4\"."_s.arg(option.names().constFirst())
                     .arg(FirstYear)
                     .arg(LastYear)
                     .arg(text);
        return std::nullopt;
    }
    return date;
}

std::optional<QTime> timeOption(const Parser &p, const QCommandLineOption &option, QTime fallback, QString *error)
{
    // An absent time takes the fallback: 00:00 for --time-from and 23:59 for --time-to in
    // parseOptions.
    if (!p.parser.isSet(option))
        return fallback;
    const QString text = p.parser.value(option);
    const QTime time = QTime::fromString(text, u"HH:mm"_s);
    if (!time.isValid())
        *error = u"--%1 needs a time as HH:MM, not \"%2\"."_s.arg(option.names().constFirst(), text);
    // A bad time sets `error` and returns nullopt, which stops the chain in parseOptions.
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// The one option naming the kind's choice; an error when another kind's choice is given.
bool readChoice(const Parser &p, SalesReportRequest &request, QString *error)
{
    // Each choice option belongs to exactly one kind. The bills and products kinds take none of
    // them, so any one given is an error.
    const QList<std::pair<const QCommandLineOption *, SalesReportKind>> choices{
        {&p.customer, SalesReportKind::Customer},
        {&p.prefix, SalesReportKind::CustomerPrefix},
        {&p.group, SalesReportKind::CustomerGroup},
        {&p.salesperson, SalesReportKind::Salesperson}};
    for (const auto &[option, kind] : choices) {
        const QString name = option->names().constFirst();
        // For example, --customer given with the group report fails here.
        if (p.parser.isSet(*option) && kind != request.kind) {
            *error = u"--%1 does not go with the %2 report."_s.arg(name, SalesReportKinds::name(request.kind));
            return false;
        }
        // A kind with a choice fails when that choice is missing, such as the salesperson report
        // without --salesperson.
        if (!p.parser.isSet(*option) && kind == request.kind) {
            *error = u"The %1 report needs --%2."_s.arg(SalesReportKinds::name(kind), name);
            return false;
        }
    }
    // After the checks above, at most one of --customer and --prefix is set, so joining them
    // leaves just the given code, or empty text.
    request.customerId = p.parser.value(p.customer) + p.parser.value(p.prefix);
    request.groupId = p.parser.value(p.group);
    if (request.kind == SalesReportKind::Salesperson) {
        bool isNumber = false;
        request.salespersonId = p.parser.value(p.salesperson).toLongLong(&isNumber);
        // "0", a negative number or "abc" all fail here.
        if (!isNumber || request.salespersonId <= 0) {
            *error = u"--salesperson needs an employee number above 0."_s;
            return false;
        }
    }
    return true;
}

bool readOutput(const Parser &p, Options &options, QString *error)
{
    const auto output = p.outputs.read(p.parser, error);
    if (output)
        options.output = *output;
    return output.has_value();
}

std::optional<Options> parseOptions(const QStringList &arguments, QString *error)
{
    Parser p;
    if (!parse(p.parser, arguments, error))
        return std::nullopt;
    Options options;
    SalesReportRequest &request = options.request;
    // An unknown kind name is refused before any date is read.
    const auto kind = SalesReportKinds::fromName(p.parser.value(p.report));
    if (!kind) {
        *error = u"Unknown report kind \"%1\"."_s.arg(p.parser.value(p.report));
        return std::nullopt;
    }
    request.kind = *kind;
    // Each later reading runs only when the one before it gave a value, so the first bad option's
    // message is the one kept in `error`.
    const auto from = dateOption(p, p.from, error);
    const auto to = from ? dateOption(p, p.to, error) : std::nullopt;
    const auto timeFrom = to ? timeOption(p, p.timeFrom, QTime(0, 0), error) : std::nullopt;
    const auto timeTo = timeFrom ? timeOption(p, p.timeTo, QTime(23, 59), error) : std::nullopt;
    if (!timeTo)
        return std::nullopt;
    // Only the dates are compared here, not the times.
    if (*from > *to) {
        *error = u"--from %1 is after --to %2."_s.arg(p.parser.value(p.from), p.parser.value(p.to));
        return std::nullopt;
    }
    request.dateBegin = *from;
    request.dateEnd = *to;
    request.timeStart = *timeFrom;
    request.timeEnd = *timeTo;
    if (p.parser.isSet(p.paid) && p.parser.isSet(p.unpaid)) {
        *error = u"Give --paid or --unpaid, not both."_s;
        return std::nullopt;
    }
    // Neither flag given means all bills are counted.
    request.filter = p.parser.isSet(p.paid) ? BillFilter::Paid
                     : p.parser.isSet(p.unpaid) ? BillFilter::Unpaid
                                                : BillFilter::All;
    if (!readChoice(p, request, error) || !readOutput(p, options, error))
        return std::nullopt;
    options.database = p.parser.isSet(p.database) ? p.parser.value(p.database) : ShopConnection::defaultShopFile();
    // The command line has no logged-in user, so it reports with the owner's right of 3 and sees
    // every employee's bills.
    request.viewer.right = OwnerRight;
    *error = request.problem();
    return error->isEmpty() ? std::optional(options) : std::nullopt;
}

// Names the chosen customer or salesperson; false when the shop has no such one.
bool nameTheChoice(Database &shop, SalesReportRequest &request, QString *error)
{
    if (request.kind == SalesReportKind::Customer || request.kind == SalesReportKind::CustomerPrefix) {
        // nullopt means a database error and an invalid value means no such row; each gives its
        // own message. For a prefix report, the given code must itself be a customer.
        const auto name = shop.scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = ?"_s,
                                      {request.customerId});
        if (!name || !name->isValid()) {
            *error = name ? u"The shop has no customer %1."_s.arg(request.customerId) : shop.lastError();
            return false;
        }
        request.customerName = name->toString();
    }
    if (request.kind == SalesReportKind::Salesperson) {
        request.salespersonName = ShopLookups::employeeNameOf(shop, request.salespersonId);
        if (request.salespersonName.isEmpty()) {
            *error = u"The shop has no employee %1."_s.arg(request.salespersonId);
            return false;
        }
    }
    return true;
}

bool writeOutput(const Options &options, const SalesReportResult &result, Database &work, QString *error)
{
    // CSV and XLSX are written from the result's table. PDF instead draws the kind's template from
    // the work database the builder filled.
    switch (options.output.format) {
    case Format::Csv: return SalesReportExport::writeCsv(SalesReportTable::of(result), options.output.path, error);
    case Format::Xlsx: return SalesReportExport::writeXlsx(SalesReportTable::of(result), options.output.path, error);
    case Format::Pdf: return writePdf(SalesReportKinds::templateFile(result.kind), work, options.output.path, error);
    }
    // Reached only for a Format value outside the three above.
    return false;
}

int buildAndWrite(Options &options, std::FILE *out, QString *error)
{
    auto shop = openShop(options.database, error);
    if (!shop)
        return Failed;
    SalesReportRequest &request = options.request;
    // The shop's settings and company number go into the request before the report is built.
    request.config = shop->config;
    request.companyNo = shop->details.companyNo;
    // A customer or employee that the shop does not have is a bad argument, not a failed run.
    if (!nameTheChoice(*shop->db, request, error))
        return BadArgument;

    // The folder and the work database in it are removed when buildAndWrite returns. `work` is
    // declared after `folder`, so it is destroyed first.
    QTemporaryDir folder;
    auto work = workDatabaseIn(folder, shop->details, error);
    if (!work)
        return Failed;
    const auto result = SalesReportBuilder(*shop->db, *work).build(request, error);
    if (!result || !writeOutput(options, *result, *work, error))
        return Failed;
    // The count printed adds the bill lines and the product lines together.
    const qsizetype rows = result->bills.size() + result->products.size();
    printLine(out, u"%1: %2 rows; %3"_s.arg(result->caption).arg(rows).arg(result->statusTexts().join(u' ').trimmed()));
    return Written;
}

} // namespace

namespace ReportCommand {

bool requested(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        // The 9 characters compared are exactly "--report=".
        if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0)
            return true;
    }
    return false;
}

bool requested(const QStringList &arguments)
{
    // mid(1) skips the program name that app->arguments() keeps.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--report" || argument.startsWith(u"--report="))
            return true;
    }
    return false;
}

void prepareEnvironment(int argc, char *argv[])
{
    // A platform the user already chose in QT_QPA_PLATFORM is left alone.
    if (requested(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int run(const QStringList &arguments, std::FILE *out, std::FILE *errors)
{
    // The salestax kind is checked first, because it takes --month instead of --from and --to.
    if (SalesTaxCommand::requested(arguments))
        return SalesTaxCommand::run(arguments, out, errors);
    return ReportCommandLine::run(arguments, Usage, parseOptions, buildAndWrite, out, errors);
}

} // namespace ReportCommand
