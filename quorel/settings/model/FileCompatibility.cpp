/*
 * Decides whether settings may pass between a file and a relay whose catalog numbers or firmware
 * differ. One constant table, kRules, pairs a condition with messages and with bit masks of the
 * setting groups it concerns. CheckRead walks the table once, asks the user and narrows the groups
 * that may be read. CheckSave tests the same conditions against the page being saved and returns a
 * decision for the caller to carry out. Row order matters to both, as it sets the order of the
 * questions and which refusal comes first.
 */
#include "FileCompatibility.h"

#include "quorel/records/FirmwareRules.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace
{
// What a rule compares: the two identities and the document's relay type.
struct CRuleInput
{
    // References to the strings of the CFileCompatibility object, so an input must not outlive the
    // check that builds it.
    const std::string& m_relay; // catalog numbers
    const std::string& m_file;
    float m_fRelay; // firmware versions
    float m_fFile;
    int m_nRelayType;
};

// The character at a catalog position; '\0' beyond the end, which is none of the characters a rule tests for.
char At(const std::string& catalog, size_t nPos)
{
    return nPos < catalog.size() ? catalog[nPos] : '\0';
}

bool OneOf(char c, const char* pszValues)
{
    // strchr also finds the terminating '\0', so without the first test a catalog that is too
    // short would match every set.
    return c != '\0' && std::strchr(pszValues, c) != nullptr;
}

bool HasPrefix(const std::string& catalog, std::string_view prefix)
{
    // Three characters are compared, so prefix must have exactly three; a shorter catalog does not
    // match.
    return std::string_view(catalog).substr(0, 3) == prefix;
}

// Positions 1 to 4 are "30E" and then one of digits: the sensitive-earth variants.
bool SensitiveEarth(const std::string& catalog, const char* pszDigits)
{
    // The first character is not tested: "730E1", "830E1" and "930E1" all match with the digits
    // "012", while "737E1" does not.
    return std::string_view(catalog).substr(1, 3) == "30E" && OneOf(At(catalog, 4), pszDigits);
}

bool Pair(const CRuleInput& in, size_t nPos, char relay, char file)
{
    // The direction counts, relay first, which is why a pair of letters takes two rows in the
    // table, each with its own message.
    return At(in.m_relay, nPos) == relay && At(in.m_file, nPos) == file;
}

bool Differs(const CRuleInput& in, size_t nPos)
{
    // A catalog that ends before the position differs from one that has a character there; two
    // that both end before it agree.
    return At(in.m_relay, nPos) != At(in.m_file, nPos);
}

// Position 4's digit as a tap range: digits that agree modulo 4 share one.
bool TapRangesDiffer(const CRuleInput& in)
{
    // 1 and 5 both leave 1 and agree, while 1 and 6 leave 1 and 2 and differ. Any other character
    // on either side, '3' included, means no warning.
    const char relay = At(in.m_relay, 4);
    const char file = At(in.m_file, 4);
    return OneOf(relay, "012456") && OneOf(file, "012456") && (relay - '0') % 4 != (file - '0') % 4;
}

enum ERuleKind
{
    kAsking,   // asks when one of its groups is affected, then those groups are not read
    kStopping, // nothing is read
    kWarning,  // asks, clears nothing
};

constexpr unsigned Groups(std::initializer_list<ECompatGroup> groups)
{
    // Bit n stands for the group with enum value n, the same numbering that CheckSave uses for the
    // active page.
    unsigned n = 0;
    for (ECompatGroup group : groups)
        n |= 1u << group;
    return n;
}
constexpr unsigned kGroups = Groups({kCompatPrimary, kCompatAlternate1, kCompatAlternate2});
constexpr unsigned kGroupsCf = kGroups | Groups({kCompatConfiguration});
constexpr unsigned kGroupsPio = Groups({kCompatProgrammableIO});
// The three setting groups, the configuration, the programmable I/O and kCompatFli.
constexpr unsigned kSixGroups = kGroupsCf | Groups({kCompatProgrammableIO, kCompatFli});
constexpr unsigned kRearPort =
    Groups({kCompatCommunications, kCompatGlobalRegisters, kCompatUserDefRegs, kCompatMiscellaneous});
constexpr unsigned kCapture = Groups({kCompatWaveformCapture});
constexpr unsigned kCurve = kGroupsCf | Groups({kCompatCounters});
// A save from any page but the first is refused.
constexpr unsigned kAnyPage = 1u << kCompatGroupCount;

// One rule: the catalog rules in their order, then the firmware rules. A rule marked b is tested only when its
// rule a did not apply; their conditions exclude each other, so each is simply a row.
struct CRule
{
    // Rows may share a name: the six R6 rows cover the ordered pairs of 'R', 'E' and 'C'.
    const char* m_pszName;
    bool m_bFirmware; // applies whatever the catalogs
    ERuleKind m_eKind;
    int m_nReadMessage;
    int m_nSaveMessage;
    unsigned m_nGroups;       // read: asked when one is affected, not read after it (kAsking)
    // Unlike m_nGroups this may hold kAnyPage, the bit just above the last group, which therefore
    // collides with no group.
    unsigned m_nSaveRefusals; // save: the active page's groups it refuses (kAnyPage: every page)
    // A plain function pointer, which the table's lambdas convert to because they capture nothing;
    // this keeps the table constexpr.
    bool (*m_pfnApplies)(const CRuleInput&);
};

// Several rows can apply to one pair. Relay "830E1" with file "830E5" meets R1a and then R7a,
// which also covers the configuration, so a read may ask twice.
constexpr CRule kRules[] = {
    {"R1a", false, kAsking, 45708, 45803, kGroups, kGroups,
     [](const CRuleInput& in) { return SensitiveEarth(in.m_relay, "012") && SensitiveEarth(in.m_file, "456"); }},
    {"R1b", false, kAsking, 45709, 45804, kGroups, kGroups,
     [](const CRuleInput& in) { return SensitiveEarth(in.m_relay, "456") && SensitiveEarth(in.m_file, "012"); }},
    {"R2a", false, kAsking, 45680, 45805, kGroups, kGroups,
     [](const CRuleInput& in) { return HasPrefix(in.m_relay, "830") && HasPrefix(in.m_file, "930"); }},
    {"R2b", false, kAsking, 45681, 45806, kGroups, kGroups,
     [](const CRuleInput& in) { return HasPrefix(in.m_relay, "930") && HasPrefix(in.m_file, "830"); }},
    {"R3", false, kStopping, 45684, 45807, 0, kAnyPage,
     [](const CRuleInput& in)
     {
         return (HasPrefix(in.m_relay, "730") || HasPrefix(in.m_relay, "737")) &&
                (HasPrefix(in.m_file, "830") || HasPrefix(in.m_file, "930"));
     }},
    {"R4", false, kStopping, 45685, 45808, 0, kAnyPage,
     [](const CRuleInput& in)
     {
         return (HasPrefix(in.m_relay, "830") || HasPrefix(in.m_relay, "930")) &&
                (HasPrefix(in.m_file, "730") || HasPrefix(in.m_file, "737"));
     }},
    {"R5a", false, kAsking, 45686, 45809, kGroupsCf, kGroupsCf,
     [](const CRuleInput& in) { return HasPrefix(in.m_relay, "737") && HasPrefix(in.m_file, "730"); }},
    {"R5b", false, kAsking, 45687, 45810, kGroupsCf, kGroupsCf,
     [](const CRuleInput& in) { return HasPrefix(in.m_relay, "730") && HasPrefix(in.m_file, "737"); }},
    {"R6", false, kAsking, 45688, 45811, kSixGroups, kSixGroups,
     [](const CRuleInput& in) { return Pair(in, 3, 'R', 'E'); }},
    {"R6", false, kAsking, 45689, 45812, kSixGroups, kSixGroups,
     [](const CRuleInput& in) { return Pair(in, 3, 'E', 'R'); }},
    {"R6", false, kAsking, 45690, 45813, kSixGroups, kSixGroups,
     [](const CRuleInput& in) { return Pair(in, 3, 'R', 'C'); }},
    {"R6", false, kAsking, 45691, 45814, kSixGroups, kSixGroups,
     [](const CRuleInput& in) { return Pair(in, 3, 'C', 'R'); }},
    {"R6", false, kAsking, 45692, 45815, kSixGroups, kSixGroups,
     [](const CRuleInput& in) { return Pair(in, 3, 'E', 'C'); }},
    {"R6", false, kAsking, 45693, 45816, kSixGroups, kSixGroups,
     [](const CRuleInput& in) { return Pair(in, 3, 'C', 'E'); }},
    {"R7a", false, kAsking, 45694, 45817, kGroupsCf, kGroupsCf,
     [](const CRuleInput& in)
     {
         // The prefix is not tested here, so unlike R1a this also covers "737E" catalogs.
         return At(in.m_relay, 3) == 'E' && At(in.m_file, 3) == 'E' && OneOf(At(in.m_relay, 4), "012") &&
                OneOf(At(in.m_file, 4), "456");
     }},
    {"R7b", false, kAsking, 45695, 45818, kGroupsCf, kGroupsCf,
     [](const CRuleInput& in)
     {
         return At(in.m_relay, 3) == 'E' && At(in.m_file, 3) == 'E' && OneOf(At(in.m_relay, 4), "456") &&
                OneOf(At(in.m_file, 4), "012");
     }},
    // The digital I/O option is told apart only on the KZR6100 (relay type 1).
    {"R8", false, kAsking, 45696, 45819, kGroupsPio, kGroupsPio,
     [](const CRuleInput& in) { return in.m_nRelayType == 1 && Pair(in, 6, '0', '1'); }},
    {"R8", false, kAsking, 45697, 45820, kGroupsPio, kGroupsPio,
     [](const CRuleInput& in) { return in.m_nRelayType == 1 && Pair(in, 6, '1', '0'); }},
    {"R9", false, kAsking, 45698, 45821, kRearPort, kRearPort, [](const CRuleInput& in) { return Differs(in, 7); }},
    {"R10", false, kAsking, 45699, 45822, kGroups, kGroups, [](const CRuleInput& in) { return Pair(in, 9, '6', '5'); }},
    {"R10", false, kAsking, 45700, 45823, kGroups, kGroups, [](const CRuleInput& in) { return Pair(in, 9, '5', '6'); }},
    {"R11", false, kAsking, 45701, 45824, kCapture, kCapture,
     [](const CRuleInput& in) { return Pair(in, 10, '0', '1'); }},
    {"R11", false, kAsking, 45702, 45825, kCapture, kCapture,
     [](const CRuleInput& in) { return Pair(in, 10, '1', '0'); }},
    {"R12", false, kAsking, 45703, 45826, kCurve, kCurve, [](const CRuleInput& in) { return Differs(in, 11); }},
    {"R13a", false, kAsking, 45704, 45827, kGroupsCf, kGroupsCf,
     [](const CRuleInput& in) { return OneOf(At(in.m_relay, 12), "01") && At(in.m_file, 12) == '2'; }},
    {"R13b", false, kAsking, 45705, 45828, kGroupsCf, kGroupsCf,
     [](const CRuleInput& in) { return At(in.m_relay, 12) == '2' && OneOf(At(in.m_file, 12), "01"); }},
    // The tap range only warns: the groups are read (saved), their pickups to be reviewed.
    {"R14", false, kWarning, 45706, 45829, kGroups, 0, &TapRangesDiffer},
    {"R15", true, kAsking, 45788, 45830, kGroupsPio, kGroupsPio,
     [](const CRuleInput& in)
     { return RelayRefusesNewerProgrammableIO(in.m_fRelay) && FileHasNewerProgrammableIO(in.m_fFile); }},
    {"R16", true, kStopping, 45710, 45831, 0, kAnyPage,
     [](const CRuleInput& in)
     { return BelowSpecialSettingsFirmware(in.m_fRelay) && IsSpecialSettingsFirmware(in.m_fFile); }},
    {"R17", true, kStopping, 45711, 45832, 0, kAnyPage,
     [](const CRuleInput& in)
     { return IsSpecialSettingsFirmware(in.m_fRelay) && BelowSpecialSettingsFirmware(in.m_fFile); }},
};

// CheckRead goes through the table in one pass, so this order is what puts the catalog questions
// before the firmware ones.
constexpr bool CatalogRulesComeFirst()
{
    bool bFirmware = false;
    for (const CRule& rule : kRules)
    {
        if (bFirmware && !rule.m_bFirmware)
            return false;
        // Remembers the kind of the row just passed; a catalog row after a firmware row then fails
        // the test above.
        bFirmware = rule.m_bFirmware;
    }
    return true;
}
static_assert(CatalogRulesComeFirst(), "the firmware rules follow every catalog rule");

constexpr bool StoppingRulesNameNoGroup()
{
    // Each comparison demands that both sides agree, so it works both ways: a stopping rule has no
    // groups and refuses every page, and any other rule names a group and does not use kAnyPage
    // alone. R14 passes with 0 refusals because it merely warns.
    for (const CRule& rule : kRules)
        if ((rule.m_eKind == kStopping) != (rule.m_nGroups == 0) ||
            (rule.m_eKind == kStopping) != (rule.m_nSaveRefusals == kAnyPage))
            return false;
    return true;
}
static_assert(StoppingRulesNameNoGroup(), "a stopping rule asks about no group and refuses a save from any page");

CCompatGroups GroupSet(unsigned nGroups)
{
    // The mask keeps the bits below kCompatGroupCount, so kAnyPage cannot end up in a group set.
    return CCompatGroups(nGroups & ((1u << kCompatGroupCount) - 1));
}
} // namespace

// The two identities must not be swapped: the one-way rules would turn round, and R2a would answer
// where R2b should.
CFileCompatibility::CFileCompatibility(const CCompatIdentity& relay, int nRelayType, const CCompatIdentity& file)
    : m_relay(relay), m_nRelayType(nRelayType), m_file(file)
{
}

std::string CFileCompatibility::FileCatalogLine() const
{
    return LoadString(IDS_FILE_CATALOG_LINE) + m_file.m_strCatalog;
}

std::string CFileCompatibility::FileFirmwareLine() const
{
    // The text form is for display; the rules compare the number m_fFirmware.
    return LoadString(IDS_FILE_FIRMWARE_LINE) + m_file.m_strFirmwareText;
}

// Returns 1 when the read may go on and 0 when it must not. Groups are taken out of allowed as the
// rules are passed, so after a 0 it holds a half-finished state and should not be used.
int CFileCompatibility::CheckRead(const CCompatGroups& affected, CCompatGroups& allowed, const CAsk& ask) const
{
    allowed.set();
    const CRuleInput in{m_relay.m_strCatalog, m_file.m_strCatalog, m_relay.m_fFirmware, m_file.m_fFirmware,
                        m_nRelayType};
    const bool bCatalogsDiffer = m_relay.m_strCatalog != m_file.m_strCatalog;
    const std::string continueText = LoadString(IDS_FILE_READ_CONTINUE);
    for (const CRule& rule : kRules)
    {
        // Equal catalogs meet no catalog rule, so those rows can be skipped; the firmware rows are
        // tested in any case.
        if ((!rule.m_bFirmware && !bCatalogsDiffer) || !rule.m_pfnApplies(in))
            continue;
        const CCompatGroups groups = GroupSet(rule.m_nGroups);
        CReadWarning warning{rule.m_nReadMessage, rule.m_eKind == kStopping, LoadString(rule.m_nReadMessage)};
        if (rule.m_eKind == kStopping)
        {
            // The answer is ignored, because a stopping rule leaves nothing to choose.
            ask(warning);
            return 0;
        }
        warning.m_strWarning += continueText;
        // Affected groups decide whether the user is asked. The tap-range warning also needs all
        // its groups still allowed: relay "830E1" with file "930E6" meets R14, but R1a has already
        // removed the groups, so the warning is not shown.
        bool bShown = (groups & affected).any();
        // The tap-range warning is for groups that are still to be read.
        if (rule.m_eKind == kWarning)
            bShown = bShown && (allowed & groups) == groups;
        // A refusal ends the whole read, not just the groups of this rule.
        if (bShown && !ask(warning))
            return 0;
        // The groups are removed even when no question was shown, so allowed follows the rules and
        // not what the user happened to see.
        if (rule.m_eKind == kAsking)
            allowed &= ~groups;
    }
    return 1;
}

// The first page leads to a question about replacing the file, the other pages to refusals or
// warnings. When nothing applies, the decision is returned with the outcome it was constructed
// with.
CSaveDecision CFileCompatibility::CheckSave(bool bFirstPage, int nGroup) const
{
    CSaveDecision decision;
    const CRuleInput in{m_relay.m_strCatalog, m_file.m_strCatalog, m_relay.m_fFirmware, m_file.m_fFirmware,
                        m_nRelayType};
    // On the first page the mask is 0, so no rule can refuse there. Another page has the bit of
    // its group plus kAnyPage; a group out of range, such as -1, leaves kAnyPage alone, so just
    // the stopping rules can refuse it.
    const unsigned nActive =
        bFirstPage ? 0u : (nGroup >= 0 && nGroup < kCompatGroupCount ? 1u << nGroup : 0u) | kAnyPage;
    // Earlier messages are kept, so a tap-range warning can stand before the refusal of R16 or
    // R17.
    auto refuse = [&](int nMessage)
    {
        decision.m_astrMessages.push_back(LoadString(nMessage));
        decision.m_eOutcome = CSaveDecision::kRefuse;
        return decision;
    };

    if (m_relay.m_strCatalog != m_file.m_strCatalog)
    {
        // The catalog question comes before any rule is tested and returns at once, so a firmware
        // difference is not asked about as well.
        if (bFirstPage)
        {
            decision.m_eOutcome = CSaveDecision::kAskReplace;
            decision.m_strQuestion = ReplaceQuestion(IDS_FILE_CATALOG_LINE, m_file.m_strCatalog, IDS_RELAY_CATALOG_LINE,
                                                     m_relay.m_strCatalog, IDS_SAVE_REPLACE_CATALOG);
            return decision;
        }
        for (const CRule& rule : kRules)
        {
            // Firmware rules wait for the second loop, which also runs when the catalogs are
            // equal.
            if (rule.m_bFirmware || !rule.m_pfnApplies(in))
                continue;
            if (rule.m_eKind == kWarning)
            {
                // A warning adds its text without touching the outcome, and the loop goes on
                // because a later rule may still refuse.
                if (nActive & rule.m_nGroups)
                    decision.m_astrMessages.push_back(LoadString(rule.m_nSaveMessage));
            }
            else if (nActive & rule.m_nSaveRefusals)
                return refuse(rule.m_nSaveMessage);
        }
    }

    // Set by a firmware rule that applies, not by unequal numbers: two versions that no rule tells
    // apart raise no question.
    bool bFirmwareDiffers = false;
    for (const CRule& rule : kRules)
    {
        if (!rule.m_bFirmware || !rule.m_pfnApplies(in))
            continue;
        bFirmwareDiffers = true;
        // The first page cannot be refused here, so the loop finishes and the question below is
        // asked instead.
        if (nActive & rule.m_nSaveRefusals)
            return refuse(rule.m_nSaveMessage);
    }
    if (bFirmwareDiffers && bFirstPage)
    {
        decision.m_eOutcome = CSaveDecision::kAskReplace;
        decision.m_strQuestion =
            ReplaceQuestion(IDS_FILE_FIRMWARE_LINE, m_file.m_strFirmwareText, IDS_RELAY_FIRMWARE_LINE,
                            m_relay.m_strFirmwareText, IDS_SAVE_REPLACE_FIRMWARE);
    }
    return decision;
}

// For a target whose identity cannot be compared: no rule is tested and the user is simply asked
// whether to replace it.
CSaveDecision CFileCompatibility::CheckSaveWithoutIdentity()
{
    CSaveDecision decision;
    decision.m_eOutcome = CSaveDecision::kAskReplace;
    decision.m_strQuestion = LoadString(IDS_SAVE_NOT_SETTINGS_FILE);
    return decision;
}

// The file's value stands on the first line and the relay's on the second, then a blank line and
// the question. The arguments are joined, not formatted, so a percent sign in a catalog text does
// no harm.
std::string CFileCompatibility::ReplaceQuestion(int nFileLine, const std::string& fileValue, int nRelayLine,
                                                const std::string& relayValue, int nQuestion) const
{
    // "%s     %s\n%s %s\n\n%s"
    return LoadString(nFileLine) + "     " + fileValue + "\n" + LoadString(nRelayLine) + " " + relayValue + "\n\n" +
           LoadString(nQuestion);
}
