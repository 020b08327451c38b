/*
 * Keeps the one list of the program's commands and options and answers every question from it.
 * commands() feeds helpText(), options() feeds the option() lookup, and unknownArgument() walks a
 * raw argument list against options() and a short list of Qt's toolkit options. Each table is a
 * function-local static, built on the first call and then shared by reference. An option's values
 * are skipped by counting the blank-separated words of its value name.
 */
#include "app/command_table.h"

using namespace Qt::StringLiterals;

namespace CommandTable {

namespace {

// Each summary line starts six blanks in, under its two-blank "  ombrapos ..." synopsis line.
constexpr qsizetype SummaryIndent = 6;

// Qt's own options that a desktop program passes on to the toolkit.
const QList<CommandLineOption> &qtOptions()
{
    // Qt's options are only matched when given with a single dash (such as -platform). A two-dash
    // argument is looked up in options() alone.
    static const QList<CommandLineOption> options = {
        {u"platform"_s, u"NAME"_s}, {u"style"_s, u"NAME"_s}, {u"display"_s, u"NAME"_s}, {u"reverse"_s, {}}};
    return options;
}

std::optional<CommandLineOption> qtOption(const QString &name)
{
    for (const CommandLineOption &option : qtOptions()) {
        if (option.name == name)
            return option;
    }
    return std::nullopt;
}

// How many arguments follow the option: one a blank-separated word of its value's name.
qsizetype valueCount(const CommandLineOption &option)
{
    // For example, "ID AMOUNT" has one blank and so 2 values follow, while "FILE" gives 1. It is
    // only called for an option whose value is not empty.
    return option.value.count(u' ') + 1;
}

} // namespace

const QList<CommandLineCommand> &commands()
{
    // The entries appear in --help in this order. The first one has no command word because it
    // describes a plain start that opens the login.
    static const QList<CommandLineCommand> table = {
        {u"[--database FILE-OR-URI] [--quit-when-shown]"_s,
         u"open the login on that shop (default: the shop chosen last); end once it shows with --quit-when-shown"_s},
        {u"--create-demo [--database FILE]"_s, u"make the demo shop unless it exists"_s},
        {u"--create-shop --database FILE [--admin-id N] [--admin-name NAME] < PASSWORD"_s,
         u"make a new empty shop with its first administrator"_s},
        {u"--query STATEMENT [--database FILE-OR-URI]"_s,
         u"run one statement in the Jet dialect; a SELECT prints CSV"_s},
        {u"--import-products FILE.csv [--database FILE-OR-URI] [--dry-run] [--update prices|all]"_s,
         u"import a product list and print what was added, updated and refused"_s},
        {u"--report KIND --from YYYY-MM-DD --to YYYY-MM-DD [--time-from HH:MM] [--time-to HH:MM] "
         "[--paid|--unpaid] [--customer CODE|--prefix CODE|--group G|--salesperson ID] [--database FILE] "
         "(--pdf OUT|--csv OUT|--xlsx OUT)"_s,
         u"a sales report without a window; KIND is bills, products, customer, prefix, group or salesperson"_s},
        {u"--report salestax --month YYYY-MM [--branch NNNNN] [--database FILE] (--pdf OUT|--csv OUT|--xlsx OUT)"_s,
         u"the month's output-tax report of one establishment, the shop's own without --branch"_s},
        {u"--render TEMPLATE --work-db FILE --pdf OUT"_s, u"draw a template from a filled work database to PDF"_s},
        {u"--backup [--database FILE-OR-URI] --to FOLDER"_s,
         u"take a checked back-up of the shop into FOLDER now, rotating the older ones"_s},
        {u"--restore FILE --database TARGET"_s,
         u"put the back-up FILE in place of the shop file TARGET, keeping the current file aside"_s},
        {u"--promptpay-payload ID AMOUNT"_s,
         u"print the Thai QR payment payload that asks AMOUNT baht for the PromptPay ID (mobile, id or e-wallet)"_s},
        {u"--promptpay-qr ID AMOUNT --png FILE"_s, u"write that payment code as a QR image to FILE"_s},
        {u"--help"_s, u"display this help and exit"_s},
        {u"--version"_s, u"output version information and exit"_s},
    };
    return table;
}

const QList<CommandLineOption> &options()
{
    // "to" is shared by --report (a date) and --backup (a folder). Its value name has no blank, so
    // it still takes exactly one argument.
    static const QList<CommandLineOption> table = {
        {u"database"_s, u"FILE-OR-URI"_s},
        {u"quit-when-shown"_s, {}},
        {u"create-demo"_s, {}},
        {u"create-shop"_s, {}},
        {u"admin-id"_s, u"N"_s},
        {u"admin-name"_s, u"NAME"_s},
        {u"query"_s, u"STATEMENT"_s},
        {u"import-products"_s, u"FILE.csv"_s},
        {u"dry-run"_s, {}},
        {u"update"_s, u"prices|all"_s},
        {u"report"_s, u"KIND"_s},
        {u"from"_s, u"YYYY-MM-DD"_s},
        {u"to"_s, u"YYYY-MM-DD|FOLDER"_s},
        {u"time-from"_s, u"HH:MM"_s},
        {u"time-to"_s, u"HH:MM"_s},
        {u"paid"_s, {}},
        {u"unpaid"_s, {}},
        {u"customer"_s, u"CODE"_s},
        {u"prefix"_s, u"CODE"_s},
        {u"group"_s, u"G"_s},
        {u"salesperson"_s, u"ID"_s},
        {u"month"_s, u"YYYY-MM"_s},
        {u"branch"_s, u"NNNNN"_s},
        {u"pdf"_s, u"OUT"_s},
        {u"csv"_s, u"OUT"_s},
        {u"xlsx"_s, u"OUT"_s},
        {u"render"_s, u"TEMPLATE"_s},
        {u"work-db"_s, u"FILE"_s},
        {u"backup"_s, {}},
        {u"restore"_s, u"FILE"_s},
        {u"promptpay-payload"_s, u"ID AMOUNT"_s},
        {u"promptpay-qr"_s, u"ID AMOUNT"_s},
        {u"png"_s, u"FILE"_s},
        {u"help"_s, {}},
        {u"version"_s, {}},
    };
    return table;
}

std::optional<CommandLineOption> option(const QString &name)
{
    for (const CommandLineOption &known : options()) {
        if (known.name == name)
            return known;
    }
    return std::nullopt;
}

QString helpText()
{
    QString text = u"Usage: ombrapos [COMMAND] [OPTION]...\n"
                   "Point of sale for small shops in Thailand. Without a command it opens the login window.\n\n"_s;
    for (const CommandLineCommand &command : commands()) {
        text += u"  ombrapos "_s + command.synopsis + u'\n';
        text += QString(SummaryIndent, u' ') + command.summary + u'\n';
    }
    text += u"\nExit status: 0 when done, 1 when the work failed, 2 for a command line it does not understand.\n"
            "Shop data and back-ups: see the ombrapos(1) manual page.\n"_s;
    return text;
}

QString versionText()
{
    // OMBRAPOS_VERSION must be defined when this file is compiled. It is read as UTF-8.
    return u"ombrapos "_s + QString::fromUtf8(OMBRAPOS_VERSION) + u'\n';
}

QString unknownArgument(const QStringList &arguments)
{
    // Each known option moves `index` past its values, so a value such as "bills" after --report
    // is not taken as a stray argument.
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        // A bare "--" is not a long option because it has only two characters, and a lone "-" is
        // neither kind. Both come back as unknown.
        const bool longOption = argument.startsWith(u"--"_s) && argument.size() > 2;
        const bool qtStyle = !longOption && argument.startsWith(u'-') && argument.size() > 1;
        // Any word that was not skipped as a value is returned as the unknown one, for example
        // "bills" given without --report.
        if (!longOption && !qtStyle)
            return argument;
        // For example, "--to=/tmp/x" gives the name "to" and an inline value. Only the text before
        // the first '=' is the name.
        const QString name = argument.mid(longOption ? 2 : 1).section(u'=', 0, 0);
        const bool hasInlineValue = argument.contains(u'=');
        const std::optional<CommandLineOption> known
            = longOption ? option(name) : (name == u"h" ? option(u"help"_s) : qtOption(name));
        // A switch given an inline value, such as "--help=yes", is refused.
        if (!known || (known->value.isEmpty() && hasInlineValue))
            return argument;
        // For example, "--promptpay-payload 0812 10" skips 2 arguments, while "--to=DIR" skips 2 −
        // 1 = 1 − 1 = 0. Values that run past the end simply end the loop, so a missing value is
        // left to the later parsers.
        if (!known->value.isEmpty())
            index += valueCount(*known) - (hasInlineValue ? 1 : 0);
    }
    return {};
}

} // namespace CommandTable
