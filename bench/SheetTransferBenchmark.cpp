// What a whole Upload From Relay and a whole DOWNLOAD To Relay of the settings sheet cost beyond the protocol's
// own pauses and the wire: a type-1 relay at firmware 5.41 with every group ticked, against the simulated relay
// on a pseudo-terminal, every pause injected to zero. Counters per transfer: the frames on the line (units), the
// pauses the protocol asks for and their sum, the wire time of those frames at 19200 baud (ten bits a byte), the
// software's own time per frame and its share of the wire time, and the transfer's floor (wire time plus pauses).

#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/settings/model/InitSettingsSelection.h"
#include "quorel/settings/model/SheetTransfer.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace
{
class CPortMap : public IPortDeviceMap
{
public:
    std::string DeviceForComPort(int number) const override { return number == 1 ? m_strDevice : std::string(); }
    std::string m_strDevice;
};

// Answers every question so that the transfer runs to its end; a failure message stops the benchmark.
class CBenchSite : public ISheetTransferSite
{
public:
    explicit CBenchSite(CQuorelDoc& doc) : m_doc(doc) {}
    int OpenLink() override { return OpenRelayLink(m_doc.m_commPort, false); }
    void CloseLink() override { CloseRelayLink(false); }
    void Tell(const std::string& text) override
    {
        if (text != SheetTransferTexts::UploadSucceeded() && text != SheetTransferTexts::DownloadSucceeded())
            m_strFailure = text;
    }
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return true; }
    bool AskPassword(bool, std::string&) override { return true; }
    void ResetGroupTitles(unsigned char) override {}
    void UpdateTabStates() override {}
    void RefreshPage(ESettingsPage) override {}

    CQuorelDoc& m_doc;
    std::string m_strFailure;
};

constexpr double kBitsPerByte = 10.0;
constexpr double kBaud = 19200.0;

void RunTransfer(benchmark::State& state, bool bDownload)
{
    UsePrivateLockFolder();
    CFakeTimeService time;
    CRelaySim sim(ELinkFamily::Kzr);
    CSettingsDataSets::Install(sim);
    CLogicBlockDataSets::Install(sim);
    CPortDataSets::Install(sim);
    CWaveCaptureDataSets::Install(sim);
    CDfrDataSets::Install(sim);
    CUnitDataSets::Install(sim);
    sim.SetPassword("1234");
    if (!sim.Start())
    {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    CPortMap map;
    map.m_strDevice = sim.SlavePath();
    InstallPortDeviceMap(&map);
    CSharedLibrary* handle = nullptr;
    if (LoadKzrProtocol(handle) != 1)
    {
        state.SkipWithError("KzrProtocol not loaded");
        InstallPortDeviceMap(nullptr);
        return;
    }
    AppLinkSlots().m_hKzrProtocol = handle;

    CQuorelDoc doc;
    doc.ResetToDefaults();
    doc.m_commPort.Initialize();
    doc.m_commPort.m_strPortName = "COM1";
    doc.m_commPort.m_strBaud = "19200";
    doc.m_commPort.m_nUnitAddress = 1;
    doc.m_communication.m_nUnitAddress = 1;
    doc.m_model.m_bOnLine = 1;
    doc.m_model.m_nRelayType = 1;
    doc.SetFirmware(5.41f);
    doc.m_strPassword = "1234";
    doc.m_bRememberPassword = 1;
    CInitSettingsSelection selection;
    for (int nBox : CInitSettingsSelection::kBoxes)
        if (nBox != CInitSettingsSelection::kPqmBox && nBox != 3933)
            *selection.Flag(nBox) = 1;
    CBenchSite site(doc);

    double dFrames = 0, dPauses = 0, dPauseMs = 0, dWireMs = 0;
    for (auto _ : state)
    {
        sim.ClearLog();
        time.ClearPauses();
        const CSheetTransferResult result = bDownload ? DownloadToRelay(doc, {kPageInitSettings, &selection}, site)
                                                      : UploadFromRelay(doc, {kPageInitSettings, &selection}, site);
        if (result.m_nEnd != CSheetTransferResult::kSucceeded)
        {
            state.SkipWithError(("transfer failed: " + site.m_strFailure).c_str());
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
    state.counters["frames"] = dFrames;
    state.counters["pauses"] = dPauses;
    state.counters["pause_ms"] = dPauseMs;
    state.counters["wire_ms"] = dWireMs;
    state.counters["floor_s"] = (dWireMs + dPauseMs) / 1000.0;
    state.counters["us_per_frame"] = benchmark::Counter(double(state.iterations()) * dFrames,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()) * dFrames, benchmark::Counter::kIsRate);
    CloseRelayLink(false);
    InstallPortDeviceMap(nullptr);
    FreeProtocolLibraries();
    AppLinkSlots() = {};
}

void BM_UploadFromRelay(benchmark::State& state)
{
    RunTransfer(state, false);
}
void BM_DownloadToRelay(benchmark::State& state)
{
    RunTransfer(state, true);
}
BENCHMARK(BM_UploadFromRelay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DownloadToRelay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
