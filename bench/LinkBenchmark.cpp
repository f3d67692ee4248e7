// What the link layer costs per data unit beyond the protocol's own pauses and the wire: encode, write, read
// and decode against the simulated relay on a pseudo-terminal, with every pause injected to zero.
// At 19200 baud one unit's frame (10 bytes) takes 5.2 ms on the wire.

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_CodecPerUnit(benchmark::State& state)
{
    uint8_t unit[3] = {0x12, 0x34, 0x56}, frame[kFrameSize], back[3];
    for (auto _ : state)
    {
        EncodeDataFrame(unit, frame);
        benchmark::DoNotOptimize(DecodeDataFrame(frame, back));
        unit[0]++;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodecPerUnit);

void BM_ReadTransactionPerUnit(benchmark::State& state)
{
    UsePrivateLockFolder();
    CFakeTimeService time;
    CRelaySim sim(ELinkFamily::Kzr);
    if (!sim.Start())
    {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    int port = OpenTestPort(sim.SlavePath(), 500);
    CMessObj link(ELinkFamily::Kzr);
    link.SetCommPortHandle(port);
    link.SetUnitAddress(1);
    const int units = int(state.range(0));
    std::vector<uint8_t> data(size_t(units) * 3 - 5, 0xA5);
    auto reply = CRelaySim::BuildReply({4, 8}, data, true, units);
    sim.SetReply({4, 8}, reply);
    std::vector<uint8_t> buffer(reply.size());
    for (auto _ : state)
    {
        if (link.ReadTransaction({4, 8}, buffer, true, true) != 0)
            state.SkipWithError("read failed");
        sim.ClearLog();
    }
    state.SetItemsProcessed(state.iterations() * units);
    state.counters["us_per_unit"] = benchmark::Counter(double(state.iterations() * units),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    PortClose(port);
}
BENCHMARK(BM_ReadTransactionPerUnit)->Arg(45)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
