// The link layer with the fuzzer as the relay: a few transactions of every kind, chosen by the input, run over a
// pseudo-terminal whose far end answers each frame with the next piece of the input. Whatever comes back, a
// transaction ends with a result code, never writes past the caller's buffer and never hangs.
#include "FuzzRelay.h"
#include "FuzzSupport.h"

#include "protocol/link/MessObj.h"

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    SkipProtocolPauses();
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
    CMessObj link(family);
    link.SetCommPortHandle(relay.HostHandle());
    link.SetUnitAddress(1);
    for (const CStep& step : steps)
    {
        // Exactly the sizes asked for, so that the sanitizer sees any byte written past them.
        std::vector<uint8_t> in(step.m_nUnitsIn * kUnitSize, 0x5A);
        std::vector<uint8_t> out(step.m_nUnitsOut * kUnitSize);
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
    }
    return 0;
}
