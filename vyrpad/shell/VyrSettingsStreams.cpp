/*
 * Holds the constant table that ties each settings stream to its name in the file and the sheet
 * pages showing it. Callers either walk the whole table as a span or look up one row by name; both
 * refer to the same static storage, so the results stay valid while the program runs.
 */
#include "VyrSettingsStreams.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace vyr
{
namespace
{
// kPageNone marks an unused second page slot; only the ULIO row fills both.
constexpr CVyrSettingsStream kStreams[] = {
    {kStreamPrimary, "Primary Settings", {kPagePrimary, kPageNone}},
    {kStreamConfig, "Config Settings", {kPageConfiguration, kPageNone}},
    {kStreamPgmInputs, "Programmable Input Settings", {kPagePgmInputsOutputs, kPageNone}},
    {kStreamPgmOutputs, "Programmable Output Settings", {kPagePgmInputsOutputs, kPageNone}},
    {kStreamWaveCapture, "Waveform Capture Settings", {kPageWaveCapture, kPageNone}},
    {kStreamAlt1, "Alt1 Settings", {kPageAlt1, kPageNone}},
    {kStreamCounter, "Counter Settings", {kPageCounters, kPageNone}},
    {kStreamAlarm, "Alarm Settings", {kPageAlarms, kPageNone}},
    {kStreamFli, "Fli Index & Names Settings", {kPageFli, kPageNone}},
    {kStreamAlt2, "Alt2 Settings", {kPageAlt2, kPageNone}},
    {kStreamUlio, "ULIO Settings", {kPageUlioConfig, kPageUloNames}},
    {kStreamCommunication, "Communication Settings", {kPageCommunications, kPageNone}},
    {kStreamGlobRegMap, "Global Reg Map Settings", {kPageGlobRegMap, kPageNone}},
    {kStreamUserReg, "User Definable Reg Settings", {kPageUserRegisters, kPageNone}},
    {kStreamUserDisplayMsg, "User Display Msg Settings", {kPageMiscellaneous, kPageNone}},
};

constexpr bool RowsFollowTheStreams()
{
    // kVyrStreams is the last enumerator and so equals the number of streams: one added without a
    // row stops the build.
    if (std::size(kStreams) != size_t(kVyrStreams))
        return false;
    for (size_t n = 0; n < std::size(kStreams); ++n)
        if (kStreams[n].m_eStream != static_cast<EVyrStream>(n))
            return false;
    return true;
}
static_assert(RowsFollowTheStreams(), "one row per stream, in the order of EVyrStream");

bool SameStreamName(std::string_view a, std::string_view b)
{
    // With both ends given, std::equal also requires equal lengths, so "Alt1" does not match "Alt1
    // Settings". The cast matters because std::toupper is undefined for negative char values.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y)
        { return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y)); });
}
} // namespace

std::span<const CVyrSettingsStream> VyrSettingsStreams()
{
    return kStreams;
}

const CVyrSettingsStream* FindVyrSettingsStream(std::string_view name)
{
    for (const CVyrSettingsStream& stream : kStreams)
        if (SameStreamName(stream.m_pszName, name))
            return &stream;
    return nullptr;
}
} // namespace vyr
