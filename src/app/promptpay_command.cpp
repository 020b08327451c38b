/*
 * Builds a Thai QR payment payload from the ID and AMOUNT that follow --promptpay-payload or
 * --promptpay-qr, then prints it or writes it as a PNG image. run checks the argument shape, then
 * the receiver id, then the amount in satang, then the payload, stopping at the first failure.
 * Each failure writes one line to `errors` and returns 2 for a bad shape or 1 otherwise.
 */
#include "app/promptpay_command.h"

#include "app/command_table.h"
#include "promptpay/qr_image.h"
#include "promptpay/thai_qr_payload.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QString PayloadOption = u"--promptpay-payload"_s;
const QString QrOption = u"--promptpay-qr"_s;
const QString PngOption = u"--png"_s;
// Each QR module is drawn as an 8 × 8 pixel square.
constexpr int PixelsPerModule = 8;
constexpr int Failed = 1;

struct Request
{
    QString id;
    QString amount;
    QString png; // empty for the payload
};

// The argument at `index`, or nullopt when it is missing or an option.
std::optional<QString> valueAfter(const QStringList &arguments, qsizetype index)
{
    // A following "--" argument counts as the next option, so a missing ID cannot take "--png" as
    // its value. A single-dash value still passes here.
    if (index >= arguments.size() || arguments.at(index).startsWith(u"--"_s))
        return std::nullopt;
    return arguments.at(index);
}

std::optional<Request> requestOf(const QStringList &arguments)
{
    const bool wantsQr = arguments.contains(QrOption);
    // When both commands are present, --promptpay-qr wins.
    const qsizetype at = arguments.indexOf(wantsQr ? QrOption : PayloadOption);
    // ID and AMOUNT must be the next two arguments, in that order.
    const std::optional<QString> id = valueAfter(arguments, at + 1);
    const std::optional<QString> amount = valueAfter(arguments, at + 2);
    if (!id || !amount)
        return std::nullopt;
    Request request{*id, *amount, {}};
    if (!wantsQr)
        return request;
    // Without --png, indexOf gives −1 and argument 0 is looked at. The contains check on the next
    // line refuses that case anyway.
    const std::optional<QString> png = valueAfter(arguments, arguments.indexOf(PngOption) + 1);
    if (!arguments.contains(PngOption) || !png)
        return std::nullopt;
    request.png = *png;
    return request;
}

bool writePng(const QString &payload, const QString &path, QString *error)
{
    // The payload is passed to the QR drawing as Latin-1 bytes.
    const QImage image = QrImage::render(payload.toLatin1(), PixelsPerModule);
    if (image.isNull()) {
        *error = u"the QR code could not be made"_s;
        return false;
    }
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed save
    // leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        *error = u"cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

namespace PromptPayCommand {

bool requested(const QStringList &arguments)
{
    return arguments.contains(PayloadOption) || arguments.contains(QrOption);
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &errors)
{
    const std::optional<Request> request = requestOf(arguments);
    if (!request) {
        errors << u"usage: ombrapos --promptpay-payload ID AMOUNT\n"
                  "       ombrapos --promptpay-qr ID AMOUNT --png FILE\n"_s;
        return CommandTable::BadUsage;
    }
    QString error;
    const std::optional<PromptPayReceiver> receiver = PromptPayReceivers::readId(request->id, &error);
    if (!receiver) {
        errors << u"ombrapos: "_s << error << u'\n';
        return Failed;
    }
    const std::optional<qint64> satang = ThaiQrPayload::satangFromText(request->amount);
    if (!satang) {
        errors << u"ombrapos: the amount must be baht with at most two decimals, such as 150.25, not \"%1\"\n"_s.arg(
            request->amount);
        return Failed;
    }
    // The two trailing fields of the payload request are left empty.
    const std::optional<QString> payload = ThaiQrPayload::build({*receiver, *satang, {}, {}}, &error);
    if (!payload) {
        errors << u"ombrapos: "_s << error << u'\n';
        return Failed;
    }
    // An empty `png` marks the payload command, which prints one line.
    if (request->png.isEmpty()) {
        out << *payload << u'\n';
        return 0;
    }
    if (!writePng(*payload, request->png, &error)) {
        errors << u"ombrapos: "_s << error << u'\n';
        return Failed;
    }
    return 0;
}

} // namespace PromptPayCommand
