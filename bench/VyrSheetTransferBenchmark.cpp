// The VYR twin of SheetTransferBenchmark: what a whole batch Upload and a whole batch Download of the VYR settings
// sheet cost beyond the protocol's own pauses and the wire. A VYR6100X at firmware 2.4 with the register port and
// waveform capture, every page of the sheet selected, through the plug-in's protocol proxy and the real VYR protocol
// library against the simulated relay on a pseudo-terminal, every pause injected to zero. Counters per transfer: the
// pages moved, the frames on the line, the pauses the protocol asks for and their sum, the wire time of those frames
// at 19200 baud (ten bits a byte), the software's own time per frame and the transfer's floor (wire time plus pauses).

#include "vyrpad/link/ProxySettingsLink.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/SettingsTransfers.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "quorel/records/CommPortInfo.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/FakeVyrRecordContext.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/CurveDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"
#include "tools/relaysim/VyrWaveDataSets.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>

namespace
{
using namespace vyr;

constexpr double kBitsPerByte = 10.0;
constexpr double kBaud = 19200.0;
constexpr const char* kPassword = "1234";

void RunBatch(benchmark::State& state, bool bDownload)
{
    UsePrivateLockFolder();
    CFakeTimeService time;
    // The simulated VYR relay as relaysim --family vyr serves it.
    CRelaySim sim(ELinkFamily::Vyr);
    CUnitDataSets::Install(sim);
    CLogicBlockDataSets::Install(sim);
    CPortDataSets::Install(sim);
    CSettingsDataSets::Install(sim);
    CCurveDataSets::Install(sim);
    CVyrBlockDataSets::Install(sim);
    CVyrWaveDataSets::Install(sim);
    sim.SetPassword(kPassword);
    if (!sim.Start())
    {
        state.SkipWithError("no pseudo-terminal");
        return;
    }

    // Direct access: the proxy opens the port once for the batch.
    CCommPortInfo port;
    port.m_strPortName = sim.SlavePath();
    port.m_strBaud = "19200";
    port.m_strFrame = "None, 8, 1";
    port.m_nUnitAddress = 1;
    CFakeVyrRecordContext context{2, 2.4f, "831V0406-61110"};
    CVyrProtocolProxy proxy;
    proxy.SetRecordContext(&context);
    if (proxy.SetConnection(&port, CVyrProtocolProxy::kModeDirect) != 1 || !proxy.IsLibraryLoaded())
    {
        state.SkipWithError("VyrProtocol not loaded");
        return;
    }

    CVyrPgmOutputs outputs;
    CSettingsSheetModel model{context, outputs};
    model.MarkUnavailablePages(context.m_nRelayType, context.m_fFirmware, context.m_strCatalog);
    int nPages = 0;
    for (int nPage = 1; nPage < kSheetTabCount; ++nPage)
    {
        model.m_anSelected[nPage] = 1;
        nPages += model.TakesPart(nPage) ? 1 : 0;
    }
    CProxySettingsLink link{proxy};
    CSettingsRecordTransfers transfers{model.Records(), link};
    // Every question is answered so that the batch runs to its end; anything but the summary of success stops the
    // benchmark.
    std::string strFailure;
    const std::string strDone = LoadVyrString(bDownload ? kDownloadDoneString : kUploadDoneString);
    CTransferPrompts prompts;
    prompts.m_fnText = &LoadVyrString;
    prompts.m_fnShow = [&strFailure, &strDone](const std::string& text)
    {
        if (text != strDone)
            strFailure = text;
    };
    prompts.m_fnAskYes = [&strFailure](const std::string& text) { return strFailure = text, false; };

    double dFrames = 0, dPauses = 0, dPauseMs = 0, dWireMs = 0;
    for (auto _ : state)
    {
        sim.ClearLog();
        time.ClearPauses();
        if (bDownload)
            RunBatchDownload(model, transfers, link, prompts, kPassword, {});
        else
            RunBatchUpload(model, transfers, link, prompts);
        if (!strFailure.empty())
        {
            state.SkipWithError(("transfer failed: " + strFailure).c_str());
            break;
        }
        state.PauseTiming();
        const std::vector<std::string> frames = Frames(sim);
        size_t nBytes = 0;
        for (const std::string& frame : frames)
            nBytes += frame.size(); // the direction mark stands for the STX
        const std::vector<unsigned> pauses = time.Pauses();
        dFrames = double(frames.size());
        dPauses = double(pauses.size());
        dPauseMs = std::accumulate(pauses.begin(), pauses.end(), 0.0);
        dWireMs = double(nBytes) * kBitsPerByte * 1000.0 / kBaud;
        state.ResumeTiming();
    }
    state.counters["pages"] = nPages;
    state.counters["frames"] = dFrames;
    state.counters["pauses"] = dPauses;
    state.counters["pause_ms"] = dPauseMs;
    state.counters["wire_ms"] = dWireMs;
    state.counters["floor_s"] = (dWireMs + dPauseMs) / 1000.0;
    state.counters["us_per_frame"] = benchmark::Counter(double(state.iterations()) * dFrames,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()) * dFrames, benchmark::Counter::kIsRate);
}

void BM_VyrBatchUpload(benchmark::State& state)
{
    RunBatch(state, false);
}
void BM_VyrBatchDownload(benchmark::State& state)
{
    RunBatch(state, true);
}
BENCHMARK(BM_VyrBatchUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_VyrBatchDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
