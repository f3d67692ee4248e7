// The settings report's "Programmable I/O" section: the programmable inputs' names and equations, the outputs',
// the feedbacks' and the LED targets' names, timers and equations, and the legend of the notation.
#include "ReportLogicTerms.h"
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/LogicalInputNames.h"
#include "quorel/records/LogicalOutputNames.h"
#include "quorel/records/RelayType.h"
#include "quorel/shell/QuorelDoc.h"

#include <array>
#include <cstring>

namespace
{
// String numbers of the section's texts.
enum EPgmIoText : unsigned
{
    kPgmIoAnd = 45281,
    kPgmIoOr = 45282,
    kPgmIoSoftTimers = 45139,
    kPgmIoPickup = 45140,
    kPgmIoDropout = 45141,
    kPgmIoInputsTitle = 50174,
    kPgmIoOutputsTitle = 50176,
    kPgmIoFeedbacksTitle = 50177,
    kPgmIoTimers = 50187,
    kPgmIoNames = 50188,
    kPgmIoOut1 = 50189,
    kPgmIoFb01 = 50197,
    kPgmIoLegend = 50209,
    kPgmIoI1 = 50455,
    kPgmIoTargetsTitle = 50480,
    kPgmIoControlsNames = 50484,
    kPgmIoInputsNames = 50497,
    kPgmIoLed01 = 51055,
};
// Bit of m_nOutputOption that chooses AND for each output row, and not in row order: output 1
// reads bit 7, output 4 bit 3, output 5 bit 4. The last two entries are reached only with the
// eight outputs of kKzr6100. The feedbacks use bits 8 to 15 of the same word, but only on types
// that print six outputs, so the two uses do not meet.
constexpr unsigned kPgmIoOutputLogicBits[8] = {7, 6, 5, 3, 4, 2, 8, 9};
constexpr int kPgmIoLogicalInputs = 29;

// A stored name slot as text, up to its terminator.
std::string PgmIoSlotText(const char* pszSlot, size_t nSize)
{
    // strnlen stops at the slot's size, so a name that fills its slot without a terminator does
    // not run into the next one.
    return std::string(pszSlot, strnlen(pszSlot, nSize));
}

// The bit of a map word that column k uses: k itself with 32 columns; with fewer, bit 1 is never used.
unsigned PgmIoColumnBit(int nColumn, bool bFullWidth)
{
    // With 31 columns, column 0 reads bit 0, column 1 reads bit 2 and column 30 reads bit 31; with
    // 28 columns the last one, 27, reads bit 28.
    return bFullWidth || nColumn == 0 ? static_cast<unsigned>(nColumn) : static_cast<unsigned>(nColumn + 1);
}

bool PgmIoHasFeedbacks(int nType)
{
    return nType >= kKzr6100X && nType < kKzr4300X;
}
} // namespace

void CSettingsReport::AddProgrammableIo()
{
    BeginSection(kSectionProgrammableIo);
    AddPgmInputsBlock();
    AddPgmOutputsBlock();
    if (PgmIoHasFeedbacks(m_doc.GetRelayType()))
        AddPgmFeedbacksBlock();
    // The same condition as bControls in AddPgmInputsBlock, so a relay whose inputs block lists
    // the controls also gets the LED targets. Change both together.
    if (m_doc.GetFirmwareVersion() >= 5.1f && m_doc.GetCatalogFlags().m_bCatalogOption6 != 0)
        AddPgmTargetsBlock();
    for (int n = 0; n < 5; ++n)
        m_pCurrentPage->AddBlankLine();
    AddSubTitle(kPgmIoLegend, 0);
    // The parentheses explained here are the ones AddIoMapLine puts around a term of value 0.
    for (const char* pszLine : {"------", "\r\n", "No() - Enabled Closed, Disabled Opened ", "\r\n",
                                "  () - Enabled Opened, Disabled Closed", "\r\n", "* - Logic AND  , + - Logic OR "})
        m_pCurrentPage->AddLine(pszLine);
    EndSection();
}

// Prints the input names, then one equation for each logical input row whose code has a name. Mask
// B holds the code, masks A and C tell which inputs and feedbacks take part and in which state,
// and masks E and D do the same for the controls.
void CSettingsReport::AddPgmInputsBlock()
{
    const CPgmInputs& inputs = m_doc.m_pgmInputs;
    const int nType = m_doc.GetRelayType();
    // Kept as float and compared with float literals: against a double literal such as 5.1, a
    // version stored as the nearest float could land on the wrong side of the limit.
    const float fFirmware = m_doc.GetFirmwareVersion();
    const bool bControls = fFirmware >= 5.1f && m_doc.GetCatalogFlags().m_bCatalogOption6 != 0;
    AddSubTitle(kPgmIoInputsTitle, 0);
    AddSubTitle(kPgmIoInputsNames, 0);
    // These counts have to agree with the ones AddIoMapLine derives from the relay type. If this
    // one were smaller, the values left at -1 would silently drop terms.
    const int nInputs = nType == kKzr6100 ? 13 : nType >= kKzr4300X ? 6 : 8;
    for (int i = 0; i < nInputs; ++i)
        m_pCurrentPage->AddSettingLine(PgmIoSlotText(inputs.m_aszInputName[i], CPgmInputs::kNameSize),
                                       kPgmIoI1 + static_cast<unsigned>(i));
    if (bControls)
    {
        AddSubTitle(kPgmIoControlsNames, 0);
        for (int j = 0; j < CPgmInputs::kBlockNames; ++j)
            m_pCurrentPage->AddTextPairLine("C" + std::to_string(j + 1),
                                            PgmIoSlotText(inputs.m_aszBlockName[j], CPgmInputs::kNameSize));
        m_pCurrentPage->AddBlankLine();
    }
    // Highest logical input code the firmware is taken to know; a row with a higher code prints no
    // equation. On a type above kKzr6100 with ordinary firmware, version 5.30 gives 70 and version
    // 5.00 gives 62, while special firmware stays at 44.
    int nUpperName = 44;
    if (fFirmware >= 4.1f && nType > kKzr6100 && !m_doc.IsSpecialFirmware())
        nUpperName = fFirmware >= 5.39f ? 73 : fFirmware >= 5.2f ? 70 : 62;

    // Copies of masks A and C remapped for the relay type. The equations read inputs from bit 0
    // and feedbacks from bit 8 of them.
    std::array<uint32_t, kPgmIoLogicalInputs> adwExcluded{}, adwState{};
    RemapInputMasks(adwExcluded, inputs.m_adwInputMaskA, kPgmIoLogicalInputs, nType, 1);
    RemapInputMasks(adwState, inputs.m_adwInputMaskC, kPgmIoLogicalInputs, nType, 1);
    // The excluded bit wins over the state bit. With excluded 0xFFFFFFFA and state 0x1, bit 0
    // gives 1 and prints I1, bit 2 gives 0 and prints (I3), and the other bits give -1 and print
    // nothing.
    const auto termValue = [](uint32_t dwExcluded, uint32_t dwState, unsigned nBit) {
        return TestBit(dwExcluded, nBit) ? -1 : TestBit(dwState, nBit) ? 1 : 0;
    };
    for (int k = 0; k < kPgmIoLogicalInputs; ++k)
    {
        // A stored word too large for int turns negative in this cast, and the lower bound of the
        // next test then rejects it.
        const int nCode = static_cast<int>(inputs.m_adwInputMaskB[k]);
        // A code beyond the relay type's table names nothing, as one beyond the firmware's upper index.
        const char* pszName = nCode >= 0 && nCode <= nUpperName ? LogicalInputName(nType, nCode) : nullptr;
        if (pszName == nullptr)
            continue; // "----": no equation line
        CReportIoMapEntry entry;
        entry.m_strOutputName = pszName;
        // The gate travels as text: AddIoMapLine sees AND only if this string equals the one of
        // IDS_RPT_AND.
        entry.m_strGateType =
            LoadString(TestBit(inputs.m_dwInputSense, static_cast<unsigned>(k)) ? kPgmIoAnd : kPgmIoOr);
        // Zero means a used term in parentheses, so the values must start at -1 or unset sources
        // would count as used.
        for (CReportIoMapEntry::CGroup& group : entry.m_aGroup)
            group.m_anValue.fill(-1);
        CReportIoMapEntry::CGroup& fromInputs = entry.m_aGroup[0];
        fromInputs.m_nSource = CReportIoMapEntry::kSourceInputs;
        for (int j = 0; j < nInputs; ++j)
            fromInputs.m_anValue[static_cast<size_t>(j)] = termValue(
                adwExcluded[static_cast<size_t>(k)], adwState[static_cast<size_t>(k)], static_cast<unsigned>(j));
        if (PgmIoHasFeedbacks(nType))
        {
            CReportIoMapEntry::CGroup& fromFeedbacks = entry.m_aGroup[1];
            fromFeedbacks.m_nSource = CReportIoMapEntry::kSourceFeedbacks;
            // FB1 is bit 8 and FB8 bit 15. The inputs of these relay types end at bit 7, so both
            // fit in one mask.
            for (int j = 0; j < 8; ++j)
                fromFeedbacks.m_anValue[static_cast<size_t>(j)] =
                    termValue(adwExcluded[static_cast<size_t>(k)], adwState[static_cast<size_t>(k)],
                              static_cast<unsigned>(j + 8));
        }
        if (bControls)
        {
            // The controls must stay in the last group, because AddIoMapLine lowers its source
            // count at the first control group and keeps it for the groups after.
            CReportIoMapEntry::CGroup& fromControls = entry.m_aGroup[2];
            fromControls.m_nSource = CReportIoMapEntry::kSourceControls;
            // Masks E and D are read as stored, without the remapping of A and C; C1 is bit 8.
            for (int j = 0; j < CPgmInputs::kBlockNames; ++j)
                fromControls.m_anValue[static_cast<size_t>(j)] =
                    termValue(inputs.m_adwInputMaskE[k], inputs.m_adwInputMaskD[k], static_cast<unsigned>(j + 8));
        }
        m_pCurrentPage->AddIoMapLine(entry, nType);
    }
}

// Builds the terms of one output, feedback or LED equation. All of them share the column names
// from m_anOutputIndex and differ in mask, label, gate and column count, which must not exceed
// CReportLogicTerms::kMaxTerms.
CReportLogicTerms CSettingsReport::PgmLogicTerms(int nColumns, uint32_t dwMask, unsigned nLabel, bool bAnd) const
{
    const CPgmOutputs& outputs = m_doc.m_pgmOutputs;
    const int nType = m_doc.GetRelayType();
    CReportLogicTerms terms;
    terms.m_strGateType = LoadString(bAnd ? kPgmIoAnd : kPgmIoOr);
    terms.m_nOutputLabel = nLabel;
    for (int k = 0; k < nColumns; ++k)
    {
        const int nIndex = outputs.m_anOutputIndex[k];
        const char* pszName = nIndex != CPgmOutputs::kUnmapped && nIndex < m_nLogicalOutputNameLimit
                                  ? LogicalOutputName(nType, nIndex)
                                  : nullptr;
        // A column without a name still takes its place, since the name and the used flag are
        // matched by index.
        terms.m_astrTermName.emplace_back(pszName ? pszName : "----");
        // The mask marks what is left out: a clear bit is a used term. With 31 columns and mask
        // 0xFFFFFFFA, columns 0 and 1 are used, reading bits 0 and 2.
        terms.m_anTermUsed[static_cast<size_t>(k)] = TestBit(dwMask, PgmIoColumnBit(k, nColumns == 32)) ? 0 : 1;
    }
    return terms;
}

// Expects the pickups first in pnTimers and the dropouts right behind them. The caller prints the
// title over the pickups, this method the one over the dropouts.
void CSettingsReport::AddPgmTimers(const int32_t* pnTimers, int nPickups, int nDropouts, unsigned nFirstLabel)
{
    const CPgmOutputs& outputs = m_doc.m_pgmOutputs;
    // All timers are formatted by the range row of index entry 0.
    const auto timerText = [&](int32_t nValue)
    { return m_doc.GetRangeTable().FormatSettingValue(nValue, outputs.m_index.m_anRow[0]); };
    for (int i = 0; i < nPickups; ++i)
        m_pCurrentPage->AddSettingLine(timerText(pnTimers[i]), nFirstLabel + static_cast<unsigned>(i));
    if (nDropouts > 0)
        AddSubTitle(kPgmIoDropout, 0);
    // The dropouts repeat the pickups' labels: with six pickups, pnTimers[6] is printed under the
    // first label again.
    for (int i = 0; i < nDropouts; ++i)
        m_pCurrentPage->AddSettingLine(timerText(pnTimers[nPickups + i]), nFirstLabel + static_cast<unsigned>(i));
}

void CSettingsReport::AddPgmOutputsBlock()
{
    const CPgmOutputs& outputs = m_doc.m_pgmOutputs;
    const int nType = m_doc.GetRelayType();
    const bool bSoftTimers = m_doc.GetFirmwareVersion() >= 5.2f && !m_doc.IsSpecialFirmware();
    AddSubTitle(kPgmIoOutputsTitle, 0);
    AddSubTitle(kPgmIoNames, 0);
    const int nOutputs = nType == kKzr6100 ? 8 : 6;
    // The count also selects the bit layout in PgmLogicTerms: 32 reads bit k for column k, 31
    // skips bit 1.
    const int nColumns = nType == kKzr6100 ? 32 : 31;
    for (int i = 0; i < nOutputs; ++i)
        m_pCurrentPage->AddSettingLine(PgmIoSlotText(outputs.m_aszOutputName[i], CPgmOutputs::kNameSize),
                                       kPgmIoOut1 + static_cast<unsigned>(i));
    if (bSoftTimers)
    {
        AddSubTitle(kPgmIoSoftTimers, 0);
        AddSubTitle(kPgmIoPickup, 0);
        AddPgmTimers(outputs.m_anTimer, nOutputs, CPgmOutputs::kTimers - nOutputs, kPgmIoOut1);
    }
    else
    {
        AddSubTitle(kPgmIoTimers, 0);
        AddPgmTimers(outputs.m_anTimer, nOutputs, 0, kPgmIoOut1);
    }
    m_pCurrentPage->AddBlankLine();
    // m_adwOutputAnd is the exclusion mask for OR outputs as well; only the option bit decides the
    // gate.
    for (int r = 0; r < nOutputs; ++r)
        m_pCurrentPage->AddLogicLine(
            PgmLogicTerms(nColumns, outputs.m_adwOutputAnd[r], kPgmIoOut1 + static_cast<unsigned>(r),
                          TestBit(static_cast<uint32_t>(outputs.m_nOutputOption), kPgmIoOutputLogicBits[r]) != 0));
}

void CSettingsReport::AddPgmFeedbacksBlock()
{
    const CPgmOutputs& outputs = m_doc.m_pgmOutputs;
    AddSubTitle(kPgmIoFeedbacksTitle, 0);
    if (m_doc.GetFirmwareVersion() >= 5.2f && !m_doc.IsSpecialFirmware())
    {
        AddSubTitle(kPgmIoSoftTimers, 0);
        AddSubTitle(kPgmIoPickup, 0);
        // Entries 0 to 7 of m_anTimerB are the pickups and 8 to 15 the dropouts.
        AddPgmTimers(outputs.m_anTimerB, 8, 8, kPgmIoFb01);
        m_pCurrentPage->AddBlankLine();
    }
    for (int r = 0; r < 8; ++r)
        m_pCurrentPage->AddLogicLine(
            PgmLogicTerms(31, outputs.m_adwOutputOr[r], kPgmIoFb01 + static_cast<unsigned>(r),
                          TestBit(static_cast<uint32_t>(outputs.m_nOutputOption), static_cast<unsigned>(r + 8)) != 0));
}

void CSettingsReport::AddPgmTargetsBlock()
{
    const CPgmOutputs& outputs = m_doc.m_pgmOutputs;
    AddSubTitle(kPgmIoTargetsTitle, 0);
    AddSubTitle(kPgmIoNames, 0);
    const auto ledLabel = [](int nLed) { return std::string(nLed < 10 ? "LED0" : "LED") + std::to_string(nLed); };
    // LED 1 gets no name line, though it has an equation below, and LED 13 is left out of both
    // lists. Slots, masks and labels keep counting over the gap, so LED 14 uses index 13 and
    // string 51068.
    for (int nLed = 2; nLed <= CPgmOutputs::kUserEntries; ++nLed)
        if (nLed != 13)
            m_pCurrentPage->AddTextPairLine(ledLabel(nLed),
                                            PgmIoSlotText(outputs.m_aszUserName[nLed - 1], CPgmOutputs::kNameSize));
    m_pCurrentPage->AddBlankLine();
    for (int nLed = 1; nLed <= CPgmOutputs::kUserEntries; ++nLed)
        if (nLed != 13)
            m_pCurrentPage->AddLogicLine(
                PgmLogicTerms(28, outputs.m_adwUserMask[nLed - 1], kPgmIoLed01 + static_cast<unsigned>(nLed - 1),
                              TestBit(outputs.m_dwUserOption, static_cast<unsigned>(nLed - 1)) != 0));
}
