#pragma once

#include <span>
#include <string_view>

namespace vyr
{
// The streams of a VYR settings file (".vyr") besides its settings groups.
inline constexpr const char* kVyrHeaderStream = "Vyrpad Doc";
inline constexpr const char* kVyrVersionStream = "Vyrpad Settings Version";

// The settings groups of a VYR settings file, one stream each, in the order a whole file is read and saved.
enum EVyrStream : int
{
    kStreamPrimary,
    kStreamConfig,
    kStreamPgmInputs,
    kStreamPgmOutputs,
    kStreamWaveCapture,
    kStreamAlt1,
    kStreamCounter,
    kStreamAlarm,
    kStreamFli,
    kStreamAlt2,
    kStreamUlio,
    kStreamCommunication,
    kStreamGlobRegMap,
    kStreamUserReg,
    kStreamUserDisplayMsg,
    kVyrStreams
};

// The pages of the VYR settings sheet that show what a stream holds; a stream read from a file marks them 22.
enum EVyrSettingsPage : int
{
    kPageNone = -1,
    kPagePrimary,
    kPageConfiguration,
    kPagePgmInputsOutputs,
    kPageWaveCapture,
    kPageAlt1,
    kPageCounters,
    kPageAlarms,
    kPageFli,
    kPageAlt2,
    kPageUlioConfig,
    kPageUloNames,
    kPageCommunications,
    kPageGlobRegMap,
    kPageUserRegisters,
    kPageMiscellaneous,
};

// One settings stream: its name in the file, which record of the sheet it holds and the pages that show it.
struct CVyrSettingsStream
{
    EVyrStream m_eStream;
    const char* m_pszName;
    EVyrSettingsPage m_aePage[2];
};

// Every settings stream, in file order (row n is stream n).
std::span<const CVyrSettingsStream> VyrSettingsStreams();
// The row of a stream name (compared as structured storage compares names, without regard to case), or null.
const CVyrSettingsStream* FindVyrSettingsStream(std::string_view name);
} // namespace vyr
