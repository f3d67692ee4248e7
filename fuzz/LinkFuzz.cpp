// The link layer with the fuzzer as the relay: a few transactions of every kind, chosen by the input, run over a
// pseudo-terminal whose far end answers each frame with the next piece of the input, every wait of the link taken
// on the relay's virtual clock. Whatever comes back, a transaction ends with a result code, never writes past the
// caller's buffer and never hangs: it ends within TransactionBound of virtual time.
#include "FuzzRelay.h"
#include "FuzzSupport.h"

#include "platform/SerialPort.h"
#include "protocol/link/MessObj.h"

#include <chrono>
#include <string>
#include <vector>

namespace
{
enum EStep
{
    kRead,
    kWrite,
    kReadAtAddress,
    kWriteUnitsAndRead,
    kWriteHeaderAndRead,
    kPassword,
    kFrames,
    kSteps
};

struct CStep
{
    EStep m_eKind;
    CRelayCommand m_command;
    size_t m_nUnitsIn;
    size_t m_nUnitsOut;
    bool m_bFlag;
};

// Commands that take the link's special paths (port settings, the 3-1-4 and 3-16-3 address forms, a command that
// is never retried) and plain ones.
const CRelayCommand kCommands[] = {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {10, 1}, {13, 3}, {16, 3}, {9, 0}, {6, 5}, {11, 14}};

// The longest a transaction may take: twice its attempts, each with a read time-out and a settling pause for every
// frame it may move (the command, the units both ways, the acknowledgements) and the line's quiet time after it,
// the proof read's search and the pause after a failure, plus slack.
std::chrono::milliseconds TransactionBound(const CStep& step, int handle)
{
    using std::chrono::milliseconds;
    const CPortTimeouts timeouts = PortGetTimeouts(handle);
    const milliseconds frame = CMessObj::DrainLimit(timeouts).value_or(milliseconds(5000)) +
                               milliseconds(CMessObj::kPauseSettleMs + CMessObj::QuietTime(handle));
    const auto frames = long(2 * (step.m_nUnitsIn + step.m_nUnitsOut) + 4);
    const milliseconds attempt =
        frames * frame + 2 * CMessObj::FrameTimeout(handle) + milliseconds(CMessObj::kPauseAfterFailureMs);
    return 2 * CMessObj::kRetryAttempts * attempt + milliseconds(1000);
}

// Puts the real time service back however the input ends.
struct CInstalled
{
    explicit CInstalled(CTimeService& service) { CTimeService::Install(&service); }
    ~CInstalled() { CTimeService::Install(nullptr); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    (void)FuzzFolder();

    const ELinkFamily family = data.ConsumeBool() ? ELinkFamily::Kzr : ELinkFamily::Vyr;
    std::vector<CStep> steps(data.ConsumeIntegralInRange<size_t>(1, 4));
    for (CStep& step : steps)
    {
        step.m_eKind = EStep(data.ConsumeIntegralInRange<int>(0, kSteps - 1));
        step.m_command = data.PickValueInArray(kCommands);
        step.m_nUnitsIn = data.ConsumeIntegralInRange<size_t>(0, 8);
        step.m_nUnitsOut = data.ConsumeIntegralInRange<size_t>(0, 12);
        step.m_bFlag = data.ConsumeBool();
    }

    CFuzzRelay relay(data);
    if (relay.HostHandle() < 0)
        return 0;
    const CInstalled installed(relay);
    CMessObj link(family);
    link.SetCommPortHandle(relay.HostHandle());
    link.SetUnitAddress(1);
    for (const CStep& step : steps)
    {
        // Exactly the sizes asked for, so that the sanitizer sees any byte written past them.
        std::vector<uint8_t> in(step.m_nUnitsIn * kUnitSize, 0x5A);
        std::vector<uint8_t> out(step.m_nUnitsOut * kUnitSize);
        const auto start = relay.Monotonic();
        switch (step.m_eKind)
        {
        case kRead:
            link.ReadTransaction(step.m_command, out, step.m_bFlag, !step.m_bFlag);
            break;
        case kWrite:
            link.WriteTransaction(step.m_command, in, step.m_bFlag, true);
            break;
        case kReadAtAddress:
            link.ReadAtAddress(step.m_command, in, out, step.m_bFlag, true);
            break;
        case kWriteUnitsAndRead:
            link.WriteUnitsAndRead(step.m_command, in, out);
            break;
        case kWriteHeaderAndRead:
            link.WriteHeaderAndRead(step.m_command, in, out);
            break;
        case kPassword:
            link.WritePassword(0x1234, step.m_bFlag ? "ABCD" : "    ", true);
            break;
        case kFrames:
        {
            uint8_t unit[kUnitSize];
            link.SendCommandFrame(step.m_command);
            link.ReceiveFrame(unit);
            link.DrainInput();
            break;
        }
        case kSteps:
            break;
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(relay.Monotonic() - start);
        const auto bound = TransactionBound(step, relay.HostHandle());
        if (took > bound)
            FuzzFault("step " + std::to_string(int(step.m_eKind)) + " took " + std::to_string(took.count()) +
                      " ms of line time, over its bound of " + std::to_string(bound.count()) + " ms");
    }
    return 0;
}
