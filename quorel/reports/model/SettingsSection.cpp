/*
 * Decides which sections a settings report holds, in which order, and which settings page's data
 * state each section's header shows. ChooseSettingsSections looks at the active page: the first
 * page is resolved through its ticks and kTickRows, any other through kPageRows.
 * SectionDataStateTab answers from kStateRows. The rules sit in these constant tables, and the
 * static assertions check their keys at compile time, so a new section is mainly a matter of
 * adding matching rows.
 */
#include "SettingsSection.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

#include <iterator>

namespace
{
// What a tick on the first page writes, beyond its plain section.
enum class ETickRule
{
    kPlain,
    kRecorderKind, // the digital fault record instead of the waveform capture where the relay records with it
    kUcaOption,    // only with the UCA option
    kNothing,      // the DNP section comes only from its own page
};

// Ties a check box to a section and to the condition for writing it. The position of a row
// matters: it sets the place of the section in the report.
struct CTickRow
{
    ESettingsReportTick m_eTick;
    // Under kRecorderKind this is the section for relays without the digital fault recorder; under
    // kNothing it is not read by the selection.
    ESettingsSection m_eSection;
    ETickRule m_eRule;
};

// The first page's ticks in report order.
constexpr CTickRow kTickRows[] = {
    {kTickWaveformCapture, kSectionWaveformCapture, ETickRule::kRecorderKind},
    {kTickFliIndexNames, kSectionFliIndexNames, ETickRule::kPlain},
    {kTickGlobalRegisterMapping, kSectionGlobalRegisterMapping, ETickRule::kPlain},
    {kTickPrimary, kSectionPrimary, ETickRule::kPlain},
    {kTickAlternate1, kSectionAlternate1, ETickRule::kPlain},
    {kTickAlternate2, kSectionAlternate2, ETickRule::kPlain},
    {kTickUserDefinableRegisters, kSectionUserDefinableRegisters, ETickRule::kPlain},
    {kTickConfiguration, kSectionConfiguration, ETickRule::kPlain},
    {kTickCounters, kSectionCounters, ETickRule::kPlain},
    {kTickUliUloConfiguration, kSectionUliUloConfiguration, ETickRule::kPlain},
    {kTickMiscellaneous, kSectionMiscellaneous, ETickRule::kPlain},
    {kTickProgrammableIo, kSectionProgrammableIo, ETickRule::kPlain},
    {kTickAlarm, kSectionAlarmThresholds, ETickRule::kPlain},
    {kTickUloNames, kSectionUloNames, ETickRule::kPlain},
    {kTickMasterTripOutput, kSectionMasterTripOutput, ETickRule::kPlain},
    {kTickBreakerFail, kSectionBreakerFail, ETickRule::kPlain},
    {kTickCommunications, kSectionCommunications, ETickRule::kPlain},
    {kTickUcaCommunications, kSectionUcaCommunications, ETickRule::kUcaOption},
    {kTickPqm, kSectionPowerQuality, ETickRule::kPlain},
    {kTickDnpParameters, kSectionDnp, ETickRule::kNothing},
};

// Ties a page to its one section. Unlike the tick rows, the order here has no effect on the
// report, because a single row matches.
struct CPageRow
{
    ESettingsReportPage m_ePage;
    ESettingsSection m_eSection;
};

// Every page but the first writes its own section alone (UCA without the option test).
constexpr CPageRow kPageRows[] = {
    {ESettingsReportPage::kPrimary, kSectionPrimary},
    {ESettingsReportPage::kAlternate1, kSectionAlternate1},
    {ESettingsReportPage::kAlternate2, kSectionAlternate2},
    {ESettingsReportPage::kConfiguration, kSectionConfiguration},
    {ESettingsReportPage::kUserDefinableRegisters, kSectionUserDefinableRegisters},
    {ESettingsReportPage::kCounters, kSectionCounters},
    {ESettingsReportPage::kAlarmThresholds, kSectionAlarmThresholds},
    {ESettingsReportPage::kBreakerFail, kSectionBreakerFail},
    {ESettingsReportPage::kCommunications, kSectionCommunications},
    {ESettingsReportPage::kMasterTripOutput, kSectionMasterTripOutput},
    {ESettingsReportPage::kUliUloConfiguration, kSectionUliUloConfiguration},
    {ESettingsReportPage::kUloNames, kSectionUloNames},
    {ESettingsReportPage::kFliIndexNames, kSectionFliIndexNames},
    {ESettingsReportPage::kWaveformCapture, kSectionWaveformCapture},
    {ESettingsReportPage::kDigitalFaultRecorder, kSectionDigitalFaultRecord},
    {ESettingsReportPage::kGlobalRegisterMapping, kSectionGlobalRegisterMapping},
    {ESettingsReportPage::kMiscellaneous, kSectionMiscellaneous},
    {ESettingsReportPage::kProgrammableIo, kSectionProgrammableIo},
    {ESettingsReportPage::kUcaCommunications, kSectionUcaCommunications},
    {ESettingsReportPage::kDnpParameters, kSectionDnp},
    {ESettingsReportPage::kPowerQuality, kSectionPowerQuality},
};

// Ties a section to the tab whose entry in the document's state array its header reports. Two
// sections may share a tab, so only the section is a key.
struct CStateRow
{
    ESettingsSection m_eSection;
    ESettingsTab m_eTab;
};

// The settings page whose data state each section's header reports; ULI/ULO configuration reports the
// configuration page's.
constexpr CStateRow kStateRows[] = {
    {kSectionPrimary, kTabPrimary},
    {kSectionAlternate1, kTabAlternate1},
    {kSectionAlternate2, kTabAlternate2},
    {kSectionConfiguration, kTabConfiguration},
    {kSectionMiscellaneous, kTabUserDisplayMessages},
    {kSectionGlobalRegisterMapping, kTabGlobalRegisterMap},
    {kSectionMasterTripOutput, kTabMasterTrip},
    {kSectionProgrammableIo, kTabPgmInputsOutputs},
    {kSectionUserDefinableRegisters, kTabUserRegisters},
    {kSectionCounters, kTabCounters},
    {kSectionAlarmThresholds, kTabAlarms},
    {kSectionBreakerFail, kTabBreakerFailure},
    {kSectionUcaCommunications, kTabUcaCommunication},
    {kSectionDnp, kTabDnpParameters},
    {kSectionCommunications, kTabCommunication},
    {kSectionPowerQuality, kTabPowerQuality},
    {kSectionUloNames, kTabUserLogicalIoConfig},
    {kSectionFliIndexNames, kTabFliNames},
    {kSectionUliUloConfiguration, kTabConfiguration},
    {kSectionDigitalFaultRecord, kTabDfrWaveCapture},
    {kSectionWaveformCapture, kTabWaveCapture},
};

// Takes the key as a pointer to member, so the same check serves all three row types and either
// column of a table.
template <class TRow, class TKey, size_t N> constexpr bool KeysUnique(const TRow (&rows)[N], TKey TRow::*key)
{
    // Starting j at i + 1 tests each pair once and never a row against itself; the 20 tick rows
    // take 190 comparisons.
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (rows[i].*key == rows[j].*key)
                return false;
    return true;
}
// The selection loop does not stop at a match, so a tick listed twice would write its section
// twice.
static_assert(KeysUnique(kTickRows, &CTickRow::m_eTick), "each tick of the first page once");
// Keeps two different ticks from producing the same section twice in one report.
static_assert(KeysUnique(kTickRows, &CTickRow::m_eSection), "each section once among the ticks");
// The page loop does not stop at its first match either; a repeated page would add a second
// section.
static_assert(KeysUnique(kPageRows, &CPageRow::m_ePage), "each page once");
static_assert(KeysUnique(kPageRows, &CPageRow::m_eSection), "each section from one page");
// kSettings is 0 and kPowerQuality is the last value, 21, which equals the number of pages after
// the first. A page added behind kPowerQuality has to take its place in this comparison.
static_assert(std::size(kPageRows) == static_cast<size_t>(ESettingsReportPage::kPowerQuality),
              "every page but the first has its section");
// Compares the number of rows, not the sections themselves, so a new section has to be entered in
// both tables.
static_assert(KeysUnique(kStateRows, &CStateRow::m_eSection) && std::size(kStateRows) == std::size(kPageRows),
              "every section reports one page's data state");
} // namespace

// The order comes from the table, not from the ticks: with 1097 and 1092 ticked, the waveform or
// fault recorder section comes first and the primary settings second. With nothing ticked on the
// first page the result is empty, and the report then has no pages.
std::vector<ESettingsSection> ChooseSettingsSections(const CReportSelection& selection, const CQuorelDoc& doc)
{
    std::vector<ESettingsSection> sections;
    if (selection.m_eActivePage != ESettingsReportPage::kSettings)
    {
        // Ticks and relay properties play no part here: the waveform page gives the waveform
        // section whatever the relay records with.
        for (const CPageRow& row : kPageRows)
            if (row.m_ePage == selection.m_eActivePage)
                sections.push_back(row.m_eSection);
        return sections;
    }
    for (const CTickRow& row : kTickRows)
    {
        // Walking the rows instead of the ticks is what makes unknown ids in the selection
        // harmless; they are simply never asked for.
        if (!selection.IsTicked(row.m_eTick))
            continue;
        switch (row.m_eRule)
        {
        case ETickRule::kPlain:
            sections.push_back(row.m_eSection);
            break;
        case ETickRule::kRecorderKind:
            // One tick, 1092, stands for both recorders, so the relay type and firmware decide,
            // and a report from the first page never holds both sections.
            sections.push_back(
                UsesDigitalFaultRecorder(doc.GetRelayType(), doc.GetFirmwareVersion(), doc.IsSpecialFirmware())
                    ? kSectionDigitalFaultRecord
                    : row.m_eSection);
            break;
        case ETickRule::kUcaOption:
            // Without the option the tick is dropped silently and the remaining sections follow as
            // usual.
            if (doc.m_model.m_flags.m_bUcaOption)
                sections.push_back(row.m_eSection);
            break;
        case ETickRule::kNothing:
            break;
        }
    }
    return sections;
}

// BeginSection uses the result directly as an index into the document's tab states, so it has to
// be a valid tab for every section.
int SectionDataStateTab(ESettingsSection eSection)
{
    for (const CStateRow& row : kStateRows)
        if (row.m_eSection == eSection)
            return row.m_eTab;
    // A section without a row falls back to the configuration tab, which keeps the index usable.
    // The caller cannot tell this from the ULI/ULO section, whose row names the same tab.
    return kTabConfiguration;
}
