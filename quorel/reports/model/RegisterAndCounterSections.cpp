// The settings report's sections of the user definable registers, counters, alarm thresholds and breaker fail.
#include "ReportChoice.h"
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/shell/QuorelDoc.h"

#include <iterator>

namespace
{
// One printed counter. m_eCounter indexes both the stored value and its range row, so the two
// arrays must keep the same order.
struct CSectionCounterLine
{
    CCounter::ECounter m_eCounter;
    EReportString m_eLabel;
};
// The order of the entries is the order of the printed lines.
constexpr CSectionCounterLine kSectionCounterLines[] = {
    {CCounter::kKsiSumA, IDS_RPT_KSI_SUM_A},
    {CCounter::kKsiSumB, IDS_RPT_KSI_SUM_B},
    {CCounter::kKsiSumC, IDS_RPT_KSI_SUM_C},
    {CCounter::kOvercurrentTrips, IDS_RPT_OVERCURRENT_TRIPS},
    {CCounter::kBreakerOperations, IDS_RPT_BREAKER_OPERATIONS},
    {CCounter::k79Counter1, IDS_RPT_79_COUNTER_1},
    {CCounter::k79Counter2, IDS_RPT_79_COUNTER_2},
    {CCounter::kRecloserCounter1, IDS_RPT_RECLOSER_COUNTER_1},
    {CCounter::kRecloserCounter2, IDS_RPT_RECLOSER_COUNTER_2},
    {CCounter::kRecloserCounter3, IDS_RPT_RECLOSER_COUNTER_3},
    {CCounter::kRecloserCounter4, IDS_RPT_RECLOSER_COUNTER_4},
};
// The per-phase trip counters of relays with the recloser curves.
constexpr CSectionCounterLine kRecloserCounterLines[] = {
    {CCounter::kOvercurrentTripsA, IDS_RPT_OVERCURRENT_TRIPS_A},
    {CCounter::kOvercurrentTripsB, IDS_RPT_OVERCURRENT_TRIPS_B},
    {CCounter::kOvercurrentTripsC, IDS_RPT_OVERCURRENT_TRIPS_C},
    {CCounter::kOvercurrentTripsN, IDS_RPT_OVERCURRENT_TRIPS_N},
};

// One printed threshold; m_eAlarm picks the stored value and the range row that supplies its
// maximum and its format.
struct CAlarmLine
{
    CAlarm::EAlarm m_eAlarm;
    EReportString m_eLabel;
    bool m_bProduct; // kVAR thresholds print value times scale
};
constexpr CAlarmLine kAlarmLines[] = {
    {CAlarm::kKsiSummation, IDS_RPT_KSI_SUMMATION, false},
    {CAlarm::kOvercurrentTripCounter, IDS_RPT_OVERCURRENT_TRIP_COUNTER, false},
    {CAlarm::k79Counter1, IDS_RPT_79_COUNTER_1, false},
    {CAlarm::k79Counter2, IDS_RPT_79_COUNTER_2, false},
    {CAlarm::kPhaseDemand, IDS_RPT_PHASE_DEMAND, false},
    {CAlarm::kNeutralDemand, IDS_RPT_NEUTRAL_DEMAND, false},
    {CAlarm::kDemand3PkVar, IDS_RPT_DEMAND_3P_KVAR, true},
    {CAlarm::kLowPowerFactor, IDS_RPT_LOW_PF, false},
    {CAlarm::kHighPowerFactor, IDS_RPT_HIGH_PF, false},
    {CAlarm::kLoadCurrent, IDS_RPT_LOAD_CURRENT, false},
    {CAlarm::kPositivekVar, IDS_RPT_POSITIVE_KVAR, true},
    {CAlarm::kNegativekVar, IDS_RPT_NEGATIVE_KVAR, true},
    {CAlarm::kPositivekWattAlarm1, IDS_RPT_POSITIVE_KWATT_1, false},
    {CAlarm::kPositivekWattAlarm2, IDS_RPT_POSITIVE_KWATT_2, false},
};
// This compares only the number of lines with kSpare. A threshold listed twice in place of another
// would still pass, so check the entries themselves when changing the table.
static_assert(std::size(kAlarmLines) == CAlarm::kSpare, "a line for every threshold the relay keeps");

// The breaker-fail values with a range row, and their index entries.
enum EBftIndex
{
    // These positions are separate from CBftData::EValue, because the unit switch and the two
    // starter words have no range row and so no index entry.
    kIndexBftPickup,
    kIndexBftDropout,
    kIndexRetripPickup,
    kIndexRetripDropout,
    kIndexPhaseLevel,
    kIndexNeutralLevel,
};
// Adding or removing an index entry in the record stops the build here until the list above is
// brought in line.
static_assert(kIndexNeutralLevel + 1 == CBftDataIndex::kEntries);

// The starter bits and their lines.
struct CStarterLine
{
    // A single-bit mask, tested by itself against the starter word, so several starters can be on
    // at once.
    int32_t m_nBit;
    EReportString m_eLabel;
};
constexpr CStarterLine kStarterLines[] = {
    {0x1, IDS_RPT_EXTERNAL_INPUT},
    {0x2, IDS_RPT_PHASE_LEVEL_DETECT},
    {0x4, IDS_RPT_NEUTRAL_LEVEL_DETECT},
};
} // namespace

void CSettingsReport::AddUserRegisters()
{
    const CUserReg& reg = m_doc.m_userReg;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    BeginSection(kSectionUserDefinableRegisters);
    // The record is laid out by attribute first and register second, so register n is column n of
    // every row read here.
    for (int n = 0; n < CUserReg::kRegisters; ++n)
    {
        // Relies on the register titles having consecutive string numbers from IDS_RPT_REGISTER_1.
        AddSubTitle(IDS_RPT_REGISTER_1 + static_cast<unsigned>(n), 0);
        // Scale and source address are numbers and go through their range rows; the four
        // attributes after them are list indexes and take their text from the record's choice
        // lists.
        m_pCurrentPage->AddSettingLine(table.FormatSettingValue(reg.m_aalRegister[CUserReg::kRowScale][n],
                                                                reg.m_index.m_anRow[CUserReg::kIndexScale]),
                                       IDS_RPT_REGISTER_SCALE);
        m_pCurrentPage->AddSettingLine(table.FormatSettingValue(reg.m_aalRegister[CUserReg::kRowSourceAddress][n],
                                                                reg.m_index.m_anRow[CUserReg::kIndexSourceAddress]),
                                       IDS_RPT_REGISTER_ADDRESS);
        // ReportChoiceText checks the index against the list's own size, so a stored code outside
        // it prints "----" and is not used as a subscript.
        m_pCurrentPage->AddSettingLine(
            ReportChoiceText(reg.m_astrTypeChoice, reg.m_aalRegister[CUserReg::kRowDestinationType][n]),
            IDS_RPT_DESTINATION_TYPE);
        m_pCurrentPage->AddSettingLine(
            ReportChoiceText(reg.m_astrSizeChoice, reg.m_aalRegister[CUserReg::kRowDestinationSize][n]),
            IDS_RPT_DESTINATION_SIZE);
        m_pCurrentPage->AddSettingLine(
            ReportChoiceText(reg.m_astrKindChoice, reg.m_aalRegister[CUserReg::kRowSourceScaleType][n]),
            IDS_RPT_SOURCE_SCALE_TYPE);
        m_pCurrentPage->AddSettingLine(
            ReportChoiceText(reg.m_astrFormatChoice, reg.m_aalRegister[CUserReg::kRowSourceDataType][n]),
            IDS_RPT_SOURCE_DATA_TYPE);
    }
    EndSection();
}

void CSettingsReport::AddCounters()
{
    const CCounter& counter = m_doc.m_counter;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    BeginSection(kSectionCounters);
    // Shared by both tables, so the per-phase counters are formatted just like the common ones.
    auto addLine = [&](const CSectionCounterLine& line)
    {
        m_pCurrentPage->AddSettingLine(
            table.FormatSettingValue(counter.m_alCounter[line.m_eCounter], counter.m_index.m_anRow[line.m_eCounter]),
            line.m_eLabel);
    };
    for (const CSectionCounterLine& line : kSectionCounterLines)
        addLine(line);
    // Without this catalog option the phase counters are left out altogether, not printed as zero.
    if (m_doc.GetCatalogFlags().m_bCatalog11OptionB)
        for (const CSectionCounterLine& line : kRecloserCounterLines)
            addLine(line);
    EndSection();
}

void CSettingsReport::AddAlarmThresholds()
{
    const CAlarm& alarm = m_doc.m_alarm;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    BeginSection(kSectionAlarmThresholds);
    for (const CAlarmLine& line : kAlarmLines)
    {
        // The same row gives the limit for the disabled test and the format of the value.
        const int nRow = alarm.m_index.m_anRow[line.m_eAlarm];
        const int32_t lValue = alarm.m_alAlarm[line.m_eAlarm];
        // The disabled test has to come first, or the switched-off value would be printed as a
        // threshold. The comparison is strict: with a row maximum of 1000, a stored 1000 is
        // printed as a value and 1001 as disabled.
        std::string strValue;
        // A threshold above its row's maximum is the alarm switched off.
        if (lValue > table.GetSettingRange(nRow).m_lMax)
            strValue = m_strDisabled;
        else if (line.m_bProduct)
            strValue = table.FormatSettingProduct(lValue, nRow);
        else
            strValue = table.FormatSettingValue(lValue, nRow);
        m_pCurrentPage->AddSettingLine(strValue, line.m_eLabel);
    }
    EndSection();
}

// The relay type is tested before BeginSection, so a relay without the unit leaves no section
// begun and none to end.
void CSettingsReport::AddBreakerFail()
{
    // The KZR4300X relays have no breaker failure unit.
    if (m_doc.GetRelayType() >= kKzr4300X)
        return;
    const CBftData& bft = m_doc.m_bftData;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    // The value and the index entry must name the same quantity. They come from two enums with
    // different numbering, and a mismatched pair would compile and format the value by another
    // quantity's row.
    auto formatted = [&](CBftData::EValue eValue, EBftIndex eIndex)
    { return table.FormatSettingValue(bft.m_alBft[eValue], bft.m_index.m_anRow[eIndex]); };
    // Prints a line for each starter, on or off. A word of 0x5 gives external input on, phase
    // level off and neutral level on; bits outside the table are ignored.
    auto addStarters = [&](int32_t nBits)
    {
        for (const CStarterLine& line : kStarterLines)
            m_pCurrentPage->AddSettingLine(LoadString((nBits & line.m_nBit) ? IDS_RPT_ON : IDS_RPT_OFF), line.m_eLabel);
    };

    BeginSection(kSectionBreakerFail);
    // Only a stored 1 counts as enabled; every other value prints as disabled. The delays,
    // starters and levels below are printed in either case.
    m_pCurrentPage->AddSettingLine(
        LoadString(bft.m_alBft[CBftData::kUnitEnabled] == 1 ? IDS_RPT_ENABLED : IDS_RPT_DISABLED),
        IDS_RPT_BREAKER_FAIL_UNIT);
    m_pCurrentPage->AddSettingLine(formatted(CBftData::kBftPickupDelay, kIndexBftPickup), IDS_RPT_BFT_PICKUP);
    m_pCurrentPage->AddSettingLine(formatted(CBftData::kBftDropoutDelay, kIndexBftDropout), IDS_RPT_BFT_DROPOUT);
    AddSubTitle(IDS_RPT_BFT_STARTERS, 0);
    // The trip starters and the retrip starters below are separate words with the same bit
    // meanings, hence the shared lambda.
    addStarters(bft.m_alBft[CBftData::kBftStarters]);
    m_pCurrentPage->AddBlankLine();
    m_pCurrentPage->AddSettingLine(formatted(CBftData::kRetripPickupDelay, kIndexRetripPickup), IDS_RPT_RETRIP_PICKUP);
    m_pCurrentPage->AddSettingLine(formatted(CBftData::kRetripDropoutDelay, kIndexRetripDropout),
                                   IDS_RPT_RETRIP_DROPOUT);
    AddSubTitle(IDS_RPT_RETRIP_STARTERS, 0);
    addStarters(bft.m_alBft[CBftData::kRetripStarters]);
    m_pCurrentPage->AddBlankLine();
    m_pCurrentPage->AddSettingLine(formatted(CBftData::kPhaseLevelPickup, kIndexPhaseLevel),
                                   IDS_RPT_PHASE_LEVEL_PICKUP);
    m_pCurrentPage->AddSettingLine(formatted(CBftData::kNeutralLevelPickup, kIndexNeutralLevel),
                                   IDS_RPT_NEUTRAL_LEVEL_PICKUP);
    EndSection();
}
