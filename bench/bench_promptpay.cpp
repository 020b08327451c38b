// The PromptPay code of a bill: its payload with the CRC, and the QR image drawn from it, as the
// till makes them each time the code is shown. Target: under 2 ms for the two together.
#include "promptpay/qr_image.h"
#include "promptpay/thai_qr_payload.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const PaymentRequest Bill{{PromptPayReceiver::Kind::Mobile, u"0812345678"_s}, 1'234'550, {}, {}};
const PaymentRequest BillPayment{{PromptPayReceiver::Kind::Biller, u"010556019950701"_s}, 1'234'550,
                                 u"20230219183454924882"_s, u"90035005"_s};

void payload(benchmark::State &state)
{
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(ThaiQrPayload::build(Bill, &error));
}
BENCHMARK(payload);

// The till's dialog draws eight pixels a module.
void payloadAndImage(benchmark::State &state)
{
    const PaymentRequest &request = state.range(0) == 0 ? Bill : BillPayment;
    QString error;
    for (auto _ : state) {
        const std::optional<QString> text = ThaiQrPayload::build(request, &error);
        benchmark::DoNotOptimize(QrImage::render(text->toLatin1(), 8));
    }
}
BENCHMARK(payloadAndImage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
