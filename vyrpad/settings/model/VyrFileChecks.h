#pragma once

#include "SettingsSheetPages.h"

#include <bitset>
#include <functional>
#include <string>

namespace vyr
{
// The groups a VYR settings file read may be refused, in the order of the sheet's read permissions. The two
// ULI/ULO pages have none.
enum EVyrReadGroup : int
{
    kReadPrimary,
    kReadAlternate1,
    kReadAlternate2,
    kReadConfiguration,
    kReadProgrammableIO,
    kReadAlarmThresholds,
    kReadFli,
    kReadCommunications,
    kReadGlobalRegisters,
    kReadUserRegisters,
    kReadMiscellaneous,
    kReadWaveCapture,
    kReadCounters,
    kReadGroupCount
};
using CVyrReadGroups = std::bitset<kReadGroupCount>;

// The read permission of a sheet tab, or -1 (the first page and the ULI/ULO pages).
int ReadGroupOfTab(int nTab);

// One difference between a file and the relay that the read check shows (dialog 232).
struct CVyrReadQuestion
{
    std::string m_strText; // the message, with "  Click OK to continue or Cancel to terminate file read." when it asks
    bool m_bStops = false; // nothing is read, whatever the answer
};

// The read check of a VYR settings file against the relay, by catalog number (positions count from 0; a position
// past the end of a short number matches no value a check tests for). Every permission is set first. Equal
// numbers pass at once. Otherwise each difference in turn: a stopping one ends the check with 0 after its
// message; one that asks ends it with 0 on Cancel, and clears the permissions it names (also when none of its
// groups is concerned, and then without asking). ask returns true for OK. 1: read what is permitted.
int CheckVyrFileForRead(const std::string& relayCatalog, const std::string& fileCatalog,
                        const CVyrReadGroups& concerned, CVyrReadGroups& permitted,
                        const std::function<bool(const CVyrReadQuestion&)>& ask);

// What a save into an existing VYR settings file may do, once its header was read.
struct CVyrWriteCheck
{
    enum EOutcome
    {
        kWrite,      // write into the file
        kAskReplace, // ask m_strText (Yes and No): Yes replaces the file, No writes nothing
        kRefuse,     // show m_strText and write nothing
    };
    EOutcome m_eOutcome = kWrite;
    std::string m_strText;
};

// The save check: with the first page active (or a whole-sheet save) another catalog number is only replaced
// after the question; a save of one page is refused when the file differs from the relay in what that page
// depends on.
CVyrWriteCheck CheckVyrFileForWrite(const std::string& relayCatalog, const std::string& fileCatalog, bool bWholeSheet,
                                    int nActiveTab);

// Texts of the file checks.
namespace VyrFileCheckTexts
{
constexpr const char* kFileCatalog = "File Catalog #   ";
constexpr const char* kFileFirmware = "File CPU Firmware #   ";
constexpr const char* kRelayCatalog = "Relay Catalog #   ";
constexpr const char* kContinueOrCancel = "  Click OK to continue or Cancel to terminate file read.";
constexpr const char* kNotASettingsFile = "The selected file is not a VYR settings file, overwriting will lose all "
                                          "previously saved data.\nDo you want to replace it?";
} // namespace VyrFileCheckTexts
} // namespace vyr
