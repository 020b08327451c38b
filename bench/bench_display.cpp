// Benchmarks of the work done for the customer display on every scanned item:
// composing the item message and encoding Thai text in Windows-874.
#include "devices/display_messages.h"
#include "devices/windows874.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void itemMessage(benchmark::State &state)
{
    const DisplayMessages messages(DisplayCommandSet(state.range(0)));
    const QString label = u"น้ำปลาตราปลาหมึก 700 มล."_s;
    const QString text = DisplayMessages::itemText(2, u"1,250.00"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(messages.item(label, text, u"12,345.50"_s));
}
BENCHMARK(itemMessage)->Arg(0)->Arg(1);

void encodeThai(benchmark::State &state)
{
    const QString text = u"ข้าวหอมมะลิ 5 กก. x1= 185.00"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(Windows874::encode(text));
}
BENCHMARK(encodeThai);

} // namespace

BENCHMARK_MAIN();
