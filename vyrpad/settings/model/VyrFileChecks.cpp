/*
 * Compares the catalog number of a relay with that of a settings file, character by character at
 * fixed positions, and decides what may move between them. The read check and the save check share
 * one classification of the relay family and then part: a read may ask the user about the
 * remaining differences in turn and narrows a set of permitted groups, while a save asks nobody
 * and hands back a verdict. Differences are taken in a fixed order, and the first that stops or
 * refuses ends the check.
 */
#include "VyrFileChecks.h"

#include <initializer_list>

namespace vyr
{
namespace
{
using namespace VyrFileCheckTexts;

// The sheet's read permission of each tab.
constexpr int kReadGroupOfTab[kSheetTabCount] = {
    -1, // the first page
    kReadPrimary,
    kReadConfiguration,
    kReadProgrammableIO,
    kReadWaveCapture,
    kReadAlternate1,
    kReadCounters,
    kReadAlarmThresholds,
    kReadFli,
    kReadCommunications,
    kReadAlternate2,
    -1,
    -1, // ULI/ULO Configuration, ULO Names
    kReadGlobalRegisters,
    kReadUserRegisters,
    kReadMiscellaneous,
};

// A catalog character; past the end of the number none of the values tested.
char At(const std::string& catalog, size_t nPos)
{
    // The zero character also takes part in the plain inequality tests at positions 7 and 11: a
    // number that ends before the position differs there from one that reaches it, while two short
    // numbers count as equal.
    return nPos < catalog.size() ? catalog[nPos] : '\0';
}

std::string Generation(const std::string& catalog)
{
    return catalog.substr(0, 3);
}

bool IsOneOf(char c, const char* szValues)
{
    // The loop ends before the terminator, so the zero character At gives for a missing position
    // is never found in the list.
    for (; *szValues; ++szValues)
        if (c == *szValues)
            return true;
    return false;
}

CVyrReadGroups Groups(std::initializer_list<EVyrReadGroup> groups)
{
    CVyrReadGroups set;
    for (EVyrReadGroup group : groups)
        set.set(group);
    return set;
}

const char* kGenerations[] = {"731", "831"};

// How a file's relay family differs from the relay's: generation, windings, voltage inputs.
enum EFamilyDifference
{
    kSameFamily,
    kNotVyrFile,
    kFile6100X,
    kFile6100,
    kFileTwoWinding,
    kFileThreeWinding,
    kFileVoltage,
    kFileStandard,
};

// The first matching test wins, so the order is part of the result. Only the file's generation has
// to be one of the known two; a relay of another generation comes out as the same family and
// leaves the decision to the later position checks.
EFamilyDifference FamilyDifference(const std::string& relay, const std::string& file)
{
    const std::string relayGeneration = Generation(relay);
    const std::string fileGeneration = Generation(file);
    if (fileGeneration != kGenerations[0] && fileGeneration != kGenerations[1])
        return kNotVyrFile;
    if (relayGeneration == "731" && fileGeneration == "831")
        return kFile6100X;
    if (relayGeneration == "831" && fileGeneration == "731")
        return kFile6100;
    if (relayGeneration != "831")
        return kSameFamily;
    // Here both numbers are of generation 831, since the other pairings have returned above.
    // Position 3 then tells windings and voltage inputs apart: relay T with file R gives
    // kFileTwoWinding, relay R with file V gives kFileVoltage, and a letter outside T, Q, R and V
    // gives no difference.
    const char r = At(relay, 3);
    const char f = At(file, 3);
    if (IsOneOf(r, "TQ") && IsOneOf(f, "RV"))
        return kFileTwoWinding;
    if (IsOneOf(f, "TQ") && IsOneOf(r, "RV"))
        return kFileThreeWinding;
    if ((r == 'R' && f == 'V') || (r == 'T' && f == 'Q'))
        return kFileVoltage;
    if ((r == 'V' && f == 'R') || (r == 'Q' && f == 'T'))
        return kFileStandard;
    return kSameFamily;
}

// The message of a family difference that moves nothing, ending in szVerb ("read", "written").
std::string NothingMoves(EFamilyDifference eDifference, const char* szVerb)
{
    const char* szWhy = "";
    switch (eDifference)
    {
    case kFile6100X:
        szWhy = "File is \"VYR6100X\" and relay is \"VYR6100\".  ";
        break;
    case kFile6100:
        szWhy = "File is \"VYR6100\" and relay is \"VYR6100X\".  ";
        break;
    case kFileTwoWinding:
        szWhy = "File is \"Two Winding\" configuraton and relay is \"Three Winding\" configuration. ";
        break;
    case kFileThreeWinding:
    default:
        szWhy = "File is \"Three Winding\" configuration and relay is \"Two Winding\" configuration. ";
        break;
    }
    return std::string(szWhy) + "Nothing will be " + szVerb + ".";
}

// The start of a voltage-input difference's message.
const char* VoltageDifference(EFamilyDifference eDifference)
{
    return eDifference == kFileVoltage ? "File is \"Voltage\" and relay is \"Standard\".  "
                                       : "File is \"Standard\" and relay is \"Voltage\".  ";
}
} // namespace

int ReadGroupOfTab(int nTab)
{
    return nTab >= 0 && nTab < kSheetTabCount ? kReadGroupOfTab[nTab] : -1;
}

int CheckVyrFileForRead(const std::string& relay, const std::string& file, const CVyrReadGroups& concerned,
                        CVyrReadGroups& permitted, const std::function<bool(const CVyrReadQuestion&)>& ask)
{
    // Set before the first return, so equal numbers give the caller a full set. The set is not
    // emptied when the check ends with 0; the return value has to be looked at before the set is
    // used.
    permitted.set();
    if (relay == file)
        return 1;

    // Tells why nothing is read; the answer does not matter.
    auto stop = [&](const std::string& text)
    {
        ask({text, true});
        return 0;
    };
    // Asks when one of the groups is concerned (always with an empty set), then clears the groups' permissions.
    // False when the user cancelled.
    auto check = [&](const std::string& text, CVyrReadGroups groups, bool bAlways = false)
    {
        // The question comes before the clearing, so a Cancel leaves the permissions as they were
        // at that point. The test looks at the concerned groups and not at those still permitted,
        // so a group named by two differences can be asked about twice, as with the curve option
        // and then RKV.
        if ((bAlways || (groups & concerned).any()) && !ask({text + kContinueOrCancel, false}))
            return false;
        permitted &= ~groups;
        return true;
    };

    const EFamilyDifference eFamily = FamilyDifference(relay, file);
    switch (eFamily)
    {
    case kNotVyrFile:
        return stop("File is a not a valid VYR configuration settings.  Nothing will be read.");
    case kFile6100X:
    case kFile6100:
    case kFileTwoWinding:
    case kFileThreeWinding:
        return stop(NothingMoves(eFamily, "read"));
    case kFileVoltage:
    case kFileStandard:
        // Asked for when the groups built on the voltage inputs are concerned; only the configuration is kept out.
        if ((concerned & Groups({kReadConfiguration, kReadProgrammableIO, kReadFli})).any() &&
            !ask({std::string(VoltageDifference(eFamily)) + "Configuration will not be read." + kContinueOrCancel,
                  false}))
            return 0;
        // Done here and not through check, which clears the same groups it asks about: this
        // question also covers programmable I/O and FLI, whose permissions stay set.
        permitted.reset(kReadConfiguration);
        break;
    case kSameFamily:
        break;
    }

    // Only the pair 0 and 1 counts, in either direction. The empty group set would never meet a
    // concerned group, hence the flag that forces the question; an OK then takes no permission
    // away.
    if ((At(relay, 4) == '0' && At(file, 4) == '1') || (At(relay, 4) == '1' && At(file, 4) == '0'))
        if (!check("Tap range mismatch.  The pickup settings will be altered and must be reviewed if you continue.", {},
                   true))
            return 0;

    // The file is of generation 731 as well by now, because the family test has ended any other
    // pairing with a 731 relay. Position 6 is not compared for an 831 relay.
    if (Generation(relay) == "731")
    {
        const char* szIO = nullptr;
        if (At(relay, 6) == '0' && At(file, 6) == '1')
            szIO =
                "File is \"Expanded Digital IO\" and relay is \"Standard Digital IO\".  Programmable I/O will not be "
                "read.";
        else if (At(relay, 6) == '1' && At(file, 6) == '0')
            szIO =
                "File is \"Standard Digital IO\" and relay is \"Expanded Digital IO\".  Programmable I/O will not be "
                "read.";
        if (szIO && !check(szIO, Groups({kReadProgrammableIO})))
            return 0;
    }

    if (At(relay, 7) != At(file, 7) &&
        !check("Rear communication port mismatch.  Communications, Global Register Mapping, User Definable Registers, "
               "Miscellaneous will not be read.",
               Groups({kReadCommunications, kReadGlobalRegisters, kReadUserRegisters, kReadMiscellaneous})))
        return 0;

    if (At(relay, 9) == '6' && At(file, 9) == '5' && !check("File is \"50 Hz\" and relay is \"60 Hz\". ", {}, true))
        return 0;
    if (At(relay, 9) == '5' && At(file, 9) == '6' && !check("File is \"60 Hz\" and relay is \"50 Hz\". ", {}, true))
        return 0;

    const char* szCapture = nullptr;
    if (At(relay, 10) == '0' && At(file, 10) == '1')
        szCapture = "File has \"Oscillographic\" option and relay does not.  Waveform Capture will not be read.";
    else if (At(relay, 10) == '1' && At(file, 10) == '0')
        szCapture = "Relay has \"Oscillographic\" option and file does not.  Waveform Capture will not be read.";
    if (szCapture && !check(szCapture, Groups({kReadWaveCapture})))
        return 0;

    if (At(relay, 11) != At(file, 11) &&
        !check("Curve option mismatch.  Primary, Alternate1, Alternate2, Configuration, Counters will not be read.",
               Groups({kReadPrimary, kReadAlternate1, kReadAlternate2, kReadConfiguration, kReadCounters})))
        return 0;

    const CVyrReadGroups rkvGroups = Groups({kReadPrimary, kReadAlternate1, kReadAlternate2, kReadConfiguration});
    const char* szRkv = nullptr;
    // The characters 0 and 1 are treated alike, so 0 against 1 raises no question; it takes a 2 on
    // one side and a 0 or 1 on the other.
    if (IsOneOf(At(relay, 12), "01") && At(file, 12) == '2')
        szRkv = "File has \"RKV\" option and relay does not.  Primary, Alternate1, Alternate2, Configuration will not "
                "be read.";
    else if (At(relay, 12) == '2' && IsOneOf(At(file, 12), "01"))
        szRkv = "Relay has \"RKV\" option and file does not.  Primary, Alternate1, Alternate2, Configuration will not "
                "be read.";
    if (szRkv && !check(szRkv, rkvGroups))
        return 0;
    // Also returned when the steps above cleared each group the caller was concerned with, so 1
    // does not promise that something is left to read.
    return 1;
}

CVyrWriteCheck CheckVyrFileForWrite(const std::string& relay, const std::string& file, bool bWholeSheet, int nActiveTab)
{
    // This path compares only the whole numbers: the family and option tests below are not run,
    // and a file of another generation leads to the same question, not to a refusal.
    if (bWholeSheet || nActiveTab == kTabSelection)
    {
        if (file == relay)
            return {};
        return {CVyrWriteCheck::kAskReplace,
                std::string(kFileCatalog) + "     " + file + "\n" + kRelayCatalog + " " + relay + "\n\n" +
                    "Different Catalog number/Feature set, overwriting will lose all previously saved data.\nFile "
                    "will not be useable by original unit.     Do you want to replace it?"};
    }
    auto refuse = [](const std::string& text) { return CVyrWriteCheck{CVyrWriteCheck::kRefuse, text}; };
    auto pageIs = [nActiveTab](std::initializer_list<int> tabs)
    {
        for (int nTab : tabs)
            if (nTab == nActiveTab)
                return true;
        return false;
    };

    // There is no shortcut for equal numbers on this path. Positions 4 and 9, which a read asks
    // about, are not compared either, so a tap range or frequency difference does not refuse the
    // page.
    const EFamilyDifference eFamily = FamilyDifference(relay, file);
    switch (eFamily)
    {
    case kNotVyrFile:
        return refuse("File is a non-exist VYR catalog.  Nothing will be written.");
    case kFile6100X:
    case kFile6100:
    case kFileTwoWinding:
    case kFileThreeWinding:
        return refuse(NothingMoves(eFamily, "written"));
    case kFileVoltage:
    case kFileStandard:
        // Wider than the read check, which keeps back only the configuration: here the
        // programmable I/O and FLI pages are refused too.
        if (pageIs({kTabConfiguration, kTabProgrammableIO, kTabFli}))
            return refuse(std::string(VoltageDifference(eFamily)) +
                          "Configuration, Programmable I/O, Forced Logical Index & User Menus will not be written.");
        break;
    case kSameFamily:
        break;
    }

    if (Generation(relay) == "731" && pageIs({kTabProgrammableIO}))
    {
        if (At(relay, 6) == '0' && At(file, 6) == '1')
            return refuse("File is \"Expanded Digital IO\" and relay is \"Standard Digital IO\".  Programmable I/O "
                          "will not be written.");
        if (At(relay, 6) == '1' && At(file, 6) == '0')
            return refuse("File is \"Standard Digital IO\" and relay is \"Expanded Digital IO\".  Programmable I/O "
                          "will not be written.");
    }

    if (At(relay, 7) != At(file, 7) &&
        pageIs({kTabCommunications, kTabGlobalRegisters, kTabUserRegisters, kTabMiscellaneous}))
        return refuse("Rear communication port mismatch.  Communications, Global Register Mapping, User Definable "
                      "Registers, Miscellaneous will not be written.");

    if (pageIs({kTabWaveCapture}))
    {
        if (At(relay, 10) == '0' && At(file, 10) == '1')
            return refuse(
                "File has \"Oscillographic\" option and relay does not.  Waveform Capture will not be written.");
        if (At(relay, 10) == '1' && At(file, 10) == '0')
            return refuse(
                "Relay has \"Oscillographic\" option and file does not.  Waveform Capture will not be written.");
    }

    if (At(relay, 11) != At(file, 11) &&
        pageIs({kTabPrimary, kTabAlternate1, kTabAlternate2, kTabConfiguration, kTabCounters}))
        return refuse(
            "Curve option mismatch.  Primary, Alternate1, Alternate2, Configuration, Counters will not be written.");

    // Counters is absent from this list although the curve test above has it: relay 0 and file 2
    // at position 12 refuse the configuration page and let the counters page pass.
    if (pageIs({kTabPrimary, kTabAlternate1, kTabAlternate2, kTabConfiguration}))
    {
        if (IsOneOf(At(relay, 12), "01") && At(file, 12) == '2')
            return refuse("File has \"RKV\" option and relay does not.  Primary, Alternate1, Alternate2, "
                          "Configuration will not be written.");
        if (At(relay, 12) == '2' && IsOneOf(At(file, 12), "01"))
            return refuse("Relay has \"RKV\" option and file does not.  Primary, Alternate1, Alternate2, "
                          "Configuration will not be written.");
    }
    return {};
}
} // namespace vyr
