// The VYR settings report's sections of the configuration, programmable I/O, waveform capture, counters, alarm,
// FLI, communications, ULI/ULO, register and miscellaneous pages. Their choice texts, port decoding, unit address,
// map readings and register values are the pages' own rules.
#include "VyrSettingsReport.h"
#include "VyrSettingsReportNames.h"

#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/controls/model/RegisterConfig.h"
#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/OutputElementNames.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/VyrCommunicationRules.h"
#include "vyrpad/settings/model/VyrConfigRules.h"
#include "vyrpad/settings/model/VyrFliRules.h"
#include "vyrpad/settings/model/VyrPgmInputsMap.h"
#include "vyrpad/settings/model/VyrPgmOutputsMap.h"
#include "vyrpad/settings/model/VyrRegisterPages.h"
#include "vyrpad/settings/model/VyrWaveCaptureRules.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "quorel/common/CommunicationSettings.h"
#include "quorel/common/GlobalRegisterRules.h"
#include "quorel/common/MiscellaneousRules.h"
#include "quorel/common/UlioPairs.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include <iterator>

namespace vyr
{
namespace
{
// The configuration lines in report order: the page's field of each, and whom it is for.
enum class EVyrConfigLineFor
{
    kAll,
    // This and kTwoWindings are exact opposites on m_bThreeWindings, so a line marked with either
    // is printed on one kind of relay and skipped on the other; kVoltageInputs is tested
    // independently of the windings.
    kThreeWindings,
    kTwoWindings,
    kVoltageInputs,
};
struct CVyrConfigLine
{
    int m_nField; // the page's value field
    EVyrConfigLineFor m_eFor;
};
// The rows stand in print order, which is not the numeric order: 1371 comes before 1370, and 1373
// is last. The number is the key for FindConfigField, and both the label and the value text come
// from the field it finds, so the names beside the rows are notes and are not printed.
constexpr CVyrConfigLine kVyrConfigLines[] = {
    {1350, EVyrConfigLineFor::kAll},           // Wdg1 Phase CT Ratio
    {1351, EVyrConfigLineFor::kAll},           // Wdg2 Phase CT Ratio
    {1352, EVyrConfigLineFor::kThreeWindings}, // Wdg3 Phase CT Ratio
    {1353, EVyrConfigLineFor::kThreeWindings}, // Ground CT Ratio
    {1378, EVyrConfigLineFor::kTwoWindings},   // Wdg1 Neutral CT Ratio
    {4129, EVyrConfigLineFor::kTwoWindings},   // Wdg2 Ground CT Ratio
    {4130, EVyrConfigLineFor::kAll},           // Wdg1 CT Config
    {4132, EVyrConfigLineFor::kAll},           // Wdg2 CT Config
    {1354, EVyrConfigLineFor::kAll},           // Transformer Config.
    {1355, EVyrConfigLineFor::kAll},           // Phase Comp Wdg1-Wdg2
    {1356, EVyrConfigLineFor::kThreeWindings}, // Phase Comp Wdg1-Wdg3
    {1357, EVyrConfigLineFor::kVoltageInputs}, // VT Ratio
    {1358, EVyrConfigLineFor::kVoltageInputs}, // VT Connection
    {1359, EVyrConfigLineFor::kAll},           // Phase Rotation
    {1360, EVyrConfigLineFor::kAll},           // Alt 1 Settings
    {1361, EVyrConfigLineFor::kAll},           // Alt 2 Settings
    {1362, EVyrConfigLineFor::kAll},           // Cross Blocking Mode
    {1363, EVyrConfigLineFor::kAll},           // Trip Failure Mode
    {1364, EVyrConfigLineFor::kAll},           // Trip Failure Time
    {1365, EVyrConfigLineFor::kAll},           // Trip Failure Drop %pu
    {1366, EVyrConfigLineFor::kAll},           // Target Display Mode
    {1367, EVyrConfigLineFor::kAll},           // Meter Winding Mode
    {1368, EVyrConfigLineFor::kAll},           // OC Protection Mode
    {1369, EVyrConfigLineFor::kAll},           // OC Reset Mode
    {1371, EVyrConfigLineFor::kAll},           // Local Edit
    {1370, EVyrConfigLineFor::kAll},           // Unit Name
    {1372, EVyrConfigLineFor::kVoltageInputs}, // WHr/VarHr Meter Mode
    {1374, EVyrConfigLineFor::kVoltageInputs}, // Voltage Display Mode
    {1375, EVyrConfigLineFor::kAll},           // LCD Light
    {1376, EVyrConfigLineFor::kAll},           // Demand Time Constant
    {1377, EVyrConfigLineFor::kAll},           // LCD Contrast Adj.
    {1373, EVyrConfigLineFor::kAll},           // Change Test Password?
};

// The legend under the programmable I/O section, added as it stands.
constexpr const char* kVyrPgmLegend[] = {"------",
                                         "\r\n",
                                         "No() - Enabled Closed, Disabled Opened ",
                                         "\r\n",
                                         "  () - Enabled Opened, Disabled Closed",
                                         "\r\n",
                                         "* - Logic AND  , + - Logic OR "};

// The counters in report order, the last three only with three windings.
constexpr const char* kVyrCounterLabels[] = {"Through Faults",
                                             "Through Fault Summation kAmp A-2",
                                             "Through Fault Summation kAmp B-2",
                                             "Through Fault Summation kAmp C-2",
                                             "Through Fault Cycle Summation",
                                             "Overcurrent Trips",
                                             "Differential Trips",
                                             "Through Fault Summation kAmp A-3",
                                             "Through Fault Summation kAmp B-3",
                                             "Through Fault Summation kAmp C-3"};
// The counters section uses one subscript for the stored value, its scale row and its label, so
// the labels must follow the stored order too; only their count is checked here.
static_assert(std::size(kVyrCounterLabels) == CVyrCounter::kCounters);
// Ten labels less the three for winding 3 at the end; a label added ahead of those three moves
// this limit as well.
constexpr int kVyrTwoWindingCounters = 7;

// The alarm thresholds in report order: the first seven on every relay, then the VYR6100X's, the last two only
// with three windings. The kVAR thresholds print as the product of value and scale.
struct CVyrAlarmLine
{
    // A subscript into both the alarm record's values and its scale rows, which lets the print
    // order differ from the stored order.
    int m_nAlarm;
    const char* m_pszLabel;
    bool m_bProduct;
};
// AddAlarmSection prints the first 7, the first 15 or all 17 entries, so a line's place in the
// table decides which relays show it.
constexpr CVyrAlarmLine kVyrAlarmLines[] = {
    {CVyrAlarm::kThroughFaults, "Through Faults", false},
    {CVyrAlarm::kThroughFaultSummationKAmp, "Through Fault Summation kAmp", false},
    {CVyrAlarm::kThroughFaultSummationCycle, "Through Fault Summation Cycle", false},
    {CVyrAlarm::kOvercurrentTrips, "Overcurrent Trips", false},
    {CVyrAlarm::kDifferentialTrips, "Differential Trips", false},
    {CVyrAlarm::kPhaseDemand, "Phase Demand", false},
    {CVyrAlarm::kNeutralDemand, "Neutral Demand", false},
    {CVyrAlarm::kLoadCurrent, "Load Current", false},
    {CVyrAlarm::kDemand3PkVar, "Demand 3P kVAR", true},
    {CVyrAlarm::kLowPowerFactor, "Low PF", false},
    {CVyrAlarm::kHighPowerFactor, "High PF", false},
    {CVyrAlarm::kPositivekVar, "Positive kVar Alarm", true},
    {CVyrAlarm::kNegativekVar, "Negative kVar Alarm", true},
    {CVyrAlarm::kPositivekWatt1, "Positive kWatt Alarm 1", false},
    {CVyrAlarm::kPositivekWatt2, "Positive kWatt Alarm 2", false},
    {CVyrAlarm::kPositivekWatt3, "Positive kWatt Alarm 3", false},
    {CVyrAlarm::kThroughFaultSummationKAmp3, "Through Fault Summation kAmp-3", false},
};
constexpr int kVyrFirstGenerationAlarms = 7;
constexpr int kVyrTwoWindingAlarms = 15;

// The baud text of a port word's low four bits as the report names them: the port dialog's list and 38400; none
// for a value beyond them.
std::string VyrReportBaudText(int32_t nPortCode)
{
    // The mask leaves 0 to 15 even for a negative port word, so the subscript below cannot be
    // negative: 0x13 gives 3.
    const int nBaud = static_cast<int>(nPortCode & 0x0F);
    if (nBaud < CommunicationSettings::kBauds)
        return CommunicationSettings::kBaudTexts[static_cast<size_t>(nBaud)];
    // The value just past the dialog's list stands for 38400; anything higher gives an empty text,
    // and AddPortLines then leaves the baud line out.
    return nBaud == CommunicationSettings::kBauds ? "38400" : "";
}

// The rear port blocks of a catalog number's character 7, in report order.
enum class EVyrRearBlock
{
    kCom2,      // the rear RS232 port COM2, the first rear port's word
    kCom3,      // the rear RS232 port COM3, the first rear port's word
    kIncom,     // the rear INCOM port (auxiliary), the first rear port's word
    kRs485Aux,  // the rear RS485 port (auxiliary), the auxiliary port's word
    kRs485Com3, // the rear RS485 port COM3, the first rear port's word; not on catalog numbers beginning with '7'
    kBlankIrig, // a blank line and the IRIG-B line; not on catalog numbers beginning with '7'
    kIrig,      // the IRIG-B line; not on catalog numbers beginning with '7'
};
struct CVyrRearBlocks
{
    char m_cOption;
    // An initializer_list does not own its elements. The arrays behind these lists live as long as
    // the static table because its rows are initialised directly from braces; a row built as a
    // temporary and copied elsewhere would be left pointing at elements that are gone.
    std::initializer_list<EVyrRearBlock> m_blocks;
};

// The labels the sections number in runs: the first of each run in the plug-in's string table, the others after it.
enum EVyrReportRunString : unsigned
{
    IDS_RPT_ULI_1 = 45433,            // user logical inputs 1 to 9
    IDS_RPT_ULO_1 = 50100,            // user logical outputs 1 to 9
    IDS_RPT_SECURITY_GROUP_0 = 50120, // security mask groups 0 to 15
    IDS_RPT_MESSAGE_LINE_1 = 50137,   // user display message lines 1 to 4
    IDS_RPT_SETTING_1 = 50142,        // communications configurable settings 1 to 32
    IDS_RPT_OUTPUT_1 = 50189,         // programmable outputs 1 to 7
    IDS_RPT_FEEDBACK_1 = 50197,       // programmable output feedbacks 1 to 8
    IDS_RPT_INPUT_1 = 50455,          // programmable inputs 1 to 9
};

// Label n (from 0) of a run.
std::string RunLabel(EVyrReportRunString eFirst, int n)
{
    // The strings of a run must be numbered without gaps: IDS_RPT_INPUT_1 with n 2 loads 50457,
    // the label of input 3. Nothing checks n, and IDS_RPT_MESSAGE_LINE_1 with n 5 would load
    // 50142, the first communications setting, so each caller's loop has to stay within its run.
    return LoadVyrString(eFirst + static_cast<unsigned>(n));
}

// The page's title of a port row by its Setup button.
std::string VyrPortTitle(int nButton)
{
    // A button without a port row gives an empty title, which AddPortLines still uses as its
    // heading.
    const VyrCommunicationRules::CVyrPortRow* pRow = VyrCommunicationRules::FindPortRow(nButton);
    return pRow ? pRow->m_szTitle : "";
}

// A position past the end gives a null character, which equals none of the option characters, so a
// short catalog number simply matches no rear port row.
char VyrCatalogChar(const std::string& strCatalog, size_t nPosition)
{
    return nPosition < strCatalog.size() ? strCatalog[nPosition] : '\0';
}

// The 16 group lines of a security mask.
template <class TPage> void AddVyrSecurityGroups(TPage& page, uint32_t dwMask)
{
    // The plug-in's off and on words (strings 45145 and 40236), each after a blank.
    const GlobalRegisterRules::CMaskTexts texts{" " + LoadVyrString(45145), " " + LoadVyrString(40236)};
    // The lines go to the page directly because the report's own AddSetting is private to the
    // class. The label run covers sixteen groups, so kGroups must not go beyond that.
    for (int nGroup = 0; nGroup < GlobalRegisterRules::kGroups; ++nGroup)
        page.AddSettingLine(GlobalRegisterRules::GroupText(dwMask, nGroup, texts),
                            RunLabel(IDS_RPT_SECURITY_GROUP_0, nGroup));
}
} // namespace

// ---- Configuration ---------------------------------------------------------------------------------------------

void CVyrSettingsReport::AddConfigurationSection()
{
    const CVyrConfig& config = m_records.m_config;
    for (const CVyrConfigLine& line : kVyrConfigLines)
    {
        const bool bShown = line.m_eFor == EVyrConfigLineFor::kAll ||
                            (line.m_eFor == EVyrConfigLineFor::kThreeWindings && m_bThreeWindings) ||
                            (line.m_eFor == EVyrConfigLineFor::kTwoWindings && !m_bThreeWindings) ||
                            (line.m_eFor == EVyrConfigLineFor::kVoltageInputs && m_bVoltageInputs);
        const VyrConfigRules::CConfigField* pField = VyrConfigRules::FindConfigField(line.m_nField);
        // A field number that FindConfigField does not know is passed over without a line, so a
        // wrong number in the table shows up as a missing setting and not as an error.
        if (!bShown || !pField)
            continue;
        AddSetting(VyrConfigRules::ConfigFieldText(config, *pField, m_ranges, m_bThreeWindings),
                   LoadVyrString(pField->m_nEditorLabel));
    }
}

// ---- Programmable I/O ------------------------------------------------------------------------------------------

void CVyrSettingsReport::AddProgrammableIoSection()
{
    AddProgrammableInputs();
    // Type 0 gets no feedback blocks; instead it reports one input and one output more than the
    // other types do.
    if (m_nRelayType > 0)
        AddProgrammableInputFeedbacks();
    AddProgrammableOutputs();
    if (m_nRelayType > 0)
        AddProgrammableOutputFeedbacks();
    for (int n = 0; n < 5; ++n)
        m_pPage->AddBlankLine();
    AddHeading("Legend:", 0);
    for (const char* pszLine : kVyrPgmLegend)
        m_pPage->AddLine(pszLine);
}

void CVyrSettingsReport::AddProgrammableInputs()
{
    const CVyrPgmInputs& inputs = m_records.m_pgmInputs;
    // Types other than 0 leave out the last stored name, and the same count limits the mask
    // columns further down, so names and columns stay in step.
    const int nInputs = m_nRelayType == 0 ? CVyrPgmInputs::kStoredNames : CVyrPgmInputs::kStoredNames - 1;
    AddHeading("Programmable Inputs", 0);
    AddHeading("NAMES:", 0);
    // sizeof gives the full slot length only because the name is an array inside the record; on a
    // pointer it would give the size of the pointer.
    for (int k = 0; k < nInputs; ++k)
        AddSetting(UlioPairs::SlotText(inputs.m_aszInputName[k], sizeof inputs.m_aszInputName[k]),
                   RunLabel(IDS_RPT_INPUT_1, k));

    // The masks in the program's bit order, as the map shows them.
    CVyrPgmInputsMap map(m_nRelayType);
    // The record has to be opened in the map before the rows are asked for their logic type and
    // masks.
    map.Open(inputs);
    const std::span<const char* const> names = GetInputElementNames(m_nRelayType);
    for (int nRow = 0; nRow < CVyrPgmInputs::kEntries; ++nRow)
    {
        CVyrInputMapLineSpec request;
        request.m_strLabel = VyrReportElementName(names, inputs.m_anFunction[nRow], "-");
        request.m_strLogicType = map.IsAnd(nRow) ? "AND" : "OR";
        request.m_nKind = 1;
        // Mask A takes precedence over mask B: with bit 2 set in A the third entry is -1 whatever
        // B holds; with it clear in A the entry is B's own bit, 1 or 0.
        for (int k = 0; k < nInputs; ++k)
            request.m_anEntries[static_cast<size_t>(k)] =
                (map.MaskA(nRow) >> k) & 1u ? -1 : static_cast<int32_t>((map.MaskB(nRow) >> k) & 1u);
        m_pPage->AddInputMapLines(request, nInputs);
    }
}

// Goes through the same map rows as AddProgrammableInputs but reports the feedback columns, marks
// the request as kind 2 instead of 1, and shows "----" where that section shows "-" for a row
// without an element.
void CVyrSettingsReport::AddProgrammableInputFeedbacks()
{
    const CVyrPgmInputs& inputs = m_records.m_pgmInputs;
    CVyrPgmInputsMap map(m_nRelayType);
    map.Open(inputs);
    const std::span<const char* const> names = GetInputElementNames(m_nRelayType);
    AddHeading("Programmable Inputs - Feedbacks", 0);
    for (int nRow = 0; nRow < CVyrPgmInputs::kEntries; ++nRow)
    {
        CVyrInputMapLineSpec request;
        request.m_strLabel = VyrReportElementName(names, inputs.m_anFunction[nRow], "----");
        request.m_strLogicType = map.IsAnd(nRow) ? "AND" : "OR";
        request.m_nKind = 2;
        for (int k = 0; k < CVyrPgmInputsMap::kFeedbackColumns; ++k)
        {
            // The column count serves as the bit offset too, since the inputs take their bits from
            // 0 upwards: with eight columns, column 0 is bit 8 and column 7 is bit 15.
            const int nBit = CVyrPgmInputsMap::kFeedbackColumns + k;
            request.m_anEntries[static_cast<size_t>(k)] =
                (map.MaskA(nRow) >> nBit) & 1u ? -1 : static_cast<int32_t>((map.MaskB(nRow) >> nBit) & 1u);
        }
        m_pPage->AddInputMapLines(request, CVyrPgmInputsMap::kFeedbackColumns);
    }
}

void CVyrSettingsReport::AddProgrammableOutputs()
{
    const CVyrPgmOutputs& outputs = m_records.m_pgmOutputs;
    // Types other than 0 leave out the last stored output, in the names, the timers and the logic
    // lines alike.
    const int nOutputs = m_nRelayType == 0 ? CVyrPgmOutputs::kOutputs : CVyrPgmOutputs::kOutputs - 1;
    const auto label = [](int k) { return RunLabel(IDS_RPT_OUTPUT_1, k); };
    AddHeading("Programmable Outputs", 0);
    AddHeading("NAMES:", 0);
    for (int k = 0; k < nOutputs; ++k)
        AddSetting(UlioPairs::SlotText(outputs.m_aszOutputName[k], sizeof outputs.m_aszOutputName[k]), label(k));
    AddHeading("TIMERS:", 0);
    for (int k = 0; k < nOutputs; ++k)
        AddSetting(Formatted(outputs.m_alOutputTimer[k], outputs.m_index.m_anRow[0]), label(k));

    // Unlike the input names, the output element names depend on the firmware version as well as
    // on the relay type.
    const std::span<const char* const> names = GetOutputElementNames(m_nRelayType, m_state.GetFirmwareVersion());
    std::vector<std::string> rowNames;
    // Built once ahead of the output loop because each request carries the full list of row names.
    for (int nRow = 0; nRow < CVyrPgmOutputs::kFunctions; ++nRow)
        rowNames.push_back(VyrReportElementName(names, outputs.m_anFunction[nRow], "----"));
    // Made unsigned so that the shifts below bring in zeros whatever the sign of the stored word.
    const uint32_t dwLogic = static_cast<uint32_t>(outputs.m_nStatusWord);
    for (int k = 0; k < nOutputs; ++k)
    {
        CVyrLogicLineSpec request;
        request.m_astrNames = rowNames;
        request.m_strLabel = label(k);
        request.m_strLogicType = (dwLogic >> CVyrPgmOutputsMap::OutputLogicBit(k)) & 1u ? "AND" : "OR";
        // The entries are the inverse of the mask: a set bit gives 0 and a clear bit gives 1. A
        // mask of 0x5 gives 0, 1, 0 for rows 0 to 2 and 1 for the rows after them.
        for (int nRow = 0; nRow < CVyrPgmOutputs::kFunctions; ++nRow)
            request.m_anSelected[static_cast<size_t>(nRow)] = (outputs.m_adwOutputMask[k] >> nRow) & 1u ? 0 : 1;
        m_pPage->AddLogicLines(request);
        if (m_bToFile)
            m_pPage->AddBlankLine();
    }
}

// Lays out the feedbacks as AddProgrammableOutputs does the outputs, but each mask comes from
// another place in the record, and the AND or OR bit is found with FeedbackLogicBit instead of
// OutputLogicBit.
void CVyrSettingsReport::AddProgrammableOutputFeedbacks()
{
    const CVyrPgmOutputs& outputs = m_records.m_pgmOutputs;
    const std::span<const char* const> names = GetOutputElementNames(m_nRelayType, m_state.GetFirmwareVersion());
    std::vector<std::string> rowNames;
    for (int nRow = 0; nRow < CVyrPgmOutputs::kFunctions; ++nRow)
        rowNames.push_back(VyrReportElementName(names, outputs.m_anFunction[nRow], "----"));
    const uint32_t dwLogic = static_cast<uint32_t>(outputs.m_nStatusWord);
    AddHeading("Programmable Outputs - Feedbacks", 0);
    // With k = 0 the mask is m_dwEighthMask, with k = 1 it is m_adwLogicWord[0] and with k = 7 it
    // is m_adwLogicWord[6], so eight feedbacks use up all seven logic words.
    for (int k = 0; k < CVyrPgmOutputsMap::kFeedbacks; ++k)
    {
        // FB01 is the eighth mask, FB02 to FB08 the seven logic words.
        const uint32_t dwMask = k == 0 ? outputs.m_dwEighthMask : outputs.m_adwLogicWord[k - 1];
        CVyrLogicLineSpec request;
        request.m_astrNames = rowNames;
        request.m_strLabel = RunLabel(IDS_RPT_FEEDBACK_1, k);
        request.m_strLogicType = (dwLogic >> CVyrPgmOutputsMap::FeedbackLogicBit(k)) & 1u ? "AND" : "OR";
        // The same inversion as for the outputs. The mask has 32 bits, so kFunctions must not
        // exceed 32 or the shift would be undefined.
        for (int nRow = 0; nRow < CVyrPgmOutputs::kFunctions; ++nRow)
            request.m_anSelected[static_cast<size_t>(nRow)] = (dwMask >> nRow) & 1u ? 0 : 1;
        m_pPage->AddLogicLines(request);
        if (m_bToFile)
            m_pPage->AddBlankLine();
    }
}

// ---- Waveform capture, counters, alarms, FLI ------------------------------------------------------------------

namespace
{
template <size_t N> const std::string& VyrRecordChoice(const std::string (&choices)[N], int32_t nIndex)
{
    // Static because the function returns a reference: an ordinary local string would be destroyed
    // before the caller could read it.
    static const std::string kVyrRecordNoChoice = "----";
    return nIndex >= 0 && static_cast<size_t>(nIndex) < N ? choices[nIndex] : kVyrRecordNoChoice;
}
} // namespace

void CVyrSettingsReport::AddWaveformSection()
{
    const CVyrWaveCapture& capture = m_records.m_waveCapture;
    AddHeading("Trigger Sources", 0);
    // Each pair holds the name first, while AddSetting takes the value first, hence the changed
    // order.
    for (const auto& [name, state] : VyrTriggerSourceLines(capture, m_bThreeWindings))
        AddSetting(state, name);
    AddHeading("Settings", 0);
    // One word packs the record type and the two mode flags; each line below masks out its own
    // part.
    const int32_t nMode = capture.m_nModeWord;
    // The mask may let through a number beyond the end of the list, so the text is fetched through
    // the checked lookup.
    AddSetting(VyrRecordChoice(capture.m_astrRecordType, nMode & CVyrWaveCapture::kRecordTypeMask), "Record Type");
    AddSetting(Formatted(capture.m_lTriggerPosition, capture.m_index.m_anRow[0]), "Trigger Position (Quarter-cycle)");
    // A masked flag has the weight of its bit, which need not be 1, so it is reduced to 0 or 1
    // before it picks a text.
    AddSetting(capture.m_astrSingleShot[(nMode & CVyrWaveCapture::kSingleShot) ? 1 : 0], "Single Shot Mode");
    AddSetting(capture.m_astrAppendedRecords[(nMode & CVyrWaveCapture::kAppendedRecords) ? 1 : 0],
               "Appended Record Mode");
}

void CVyrSettingsReport::AddCountersSection()
{
    const CVyrCounter& counter = m_records.m_counter;
    const int nCounters = m_bThreeWindings ? CVyrCounter::kCounters : kVyrTwoWindingCounters;
    for (int k = 0; k < nCounters; ++k)
        AddSetting(Formatted(counter.m_alCounter[k], counter.m_index.m_anRow[k]), kVyrCounterLabels[k]);
}

void CVyrSettingsReport::AddAlarmSection()
{
    const CVyrAlarm& alarm = m_records.m_alarm;
    // Type 0 is tested first, so the winding count plays no part there and 7 lines are printed.
    // The other types get all 17 with three windings and 15 with two.
    const int nLines = m_nRelayType == 0  ? kVyrFirstGenerationAlarms
                       : m_bThreeWindings ? static_cast<int>(std::size(kVyrAlarmLines))
                                          : kVyrTwoWindingAlarms;
    for (int n = 0; n < nLines; ++n)
    {
        const CVyrAlarmLine& line = kVyrAlarmLines[n];
        const int32_t lValue = alarm.m_alAlarm[line.m_nAlarm];
        // One row supplies both the limit and the formatting, so the two cannot disagree. A value
        // equal to the maximum still prints as a number; the first one above it prints as
        // "Disabled".
        const int nRow = alarm.m_index.m_anRow[line.m_nAlarm];
        // A threshold above its row's range is the disabled setting.
        if (lValue > m_ranges.GetSettingMax(nRow))
            AddSetting("Disabled", line.m_pszLabel);
        else
            AddSetting(line.m_bProduct ? Product(lValue, nRow) : Formatted(lValue, nRow), line.m_pszLabel);
    }
}

void CVyrSettingsReport::AddFliSection()
{
    const CVyrFli& fli = m_records.m_fli;
    m_pPage->AddTextPairLine("Logical Inputs", "User Name");
    // The element and the user name come from the same slot, and no slot is skipped, so the
    // section has the same number of lines whatever is stored.
    for (int k = 0; k < CVyrFli::kSlots; ++k)
        m_pPage->AddTextPairLine(FliReportElementName(m_nRelayType, fli.m_anIndex[k]),
                                 UlioPairs::SlotText(fli.m_aszUserName[k], sizeof fli.m_aszUserName[k]));
}

// ---- Communications --------------------------------------------------------------------------------------------

void CVyrSettingsReport::AddPortLines(const std::string& strTitle, int32_t nPortCode)
{
    AddHeading(strTitle, 0);
    const std::string strBaud = VyrReportBaudText(nPortCode);
    if (!strBaud.empty())
        m_pPage->AddChoiceLine(strBaud, "Baud Rate:");
    // The frame is judged separately from the baud, so a port word can yield both lines, just one
    // of them, or the heading alone.
    const CommunicationSettings::CPortIndexes indexes = CommunicationSettings::DecodePortSetting(nPortCode, -1);
    if (indexes.m_bKnownFrame)
        m_pPage->AddChoiceLine(CommunicationSettings::kFrameTexts[static_cast<size_t>(indexes.m_nFrame)], "Frame");
}

void CVyrSettingsReport::AddCommunicationsSection()
{
    using namespace VyrCommunicationRules;
    using enum EVyrRearBlock;
    // The option characters are distinct, so at most one row applies, and an option not listed
    // adds no rear block. For '8' the blocks are COM3, RS485 auxiliary, RS485 COM3 and IRIG-B, but
    // a catalog number beginning with '7' keeps just the first two.
    static const CVyrRearBlocks kVyrRearBlocks[] = {
        {'0', {kCom2}},
        {'1', {kCom3}},
        {'2', {kCom3, kRs485Aux, kBlankIrig}},
        {'3', {kIncom, kIrig}},
        {'4', {kIncom, kRs485Aux, kIrig}},
        {'5', {kRs485Aux}},
        {'6', {kCom2, kCom3}},
        {'7', {kRs485Aux}},
        {'8', {kCom3, kRs485Aux, kRs485Com3, kIrig}},
    };
    const CCommunication& comm = m_records.m_communication;
    // Positions count from 0, so this is the eighth character.
    const char cRearPort = VyrCatalogChar(m_strCatalog, 7);
    const bool bFirstIsSeven = VyrCatalogChar(m_strCatalog, 0) == '7';

    AddSetting(FormatUnitAddressHex(comm.m_nUnitAddress), "Unit Address");
    AddPortLines(VyrPortTitle(kSetupFront), comm.m_nFrontPortCode);
    for (const CVyrRearBlocks& row : kVyrRearBlocks)
    {
        if (row.m_cOption != cRearPort)
            continue;
        for (EVyrRearBlock eBlock : row.m_blocks)
            switch (eBlock)
            {
            case kCom2:
                AddPortLines(VyrPortTitle(kSetupCom2), comm.m_nRearPort1Code);
                break;
            case kCom3:
                AddPortLines(VyrPortTitle(kSetupCom3), comm.m_nRearPort1Code);
                break;
            case kIncom:
                AddPortLines(VyrPortTitle(kSetupIncom), comm.m_nRearPort1Code);
                break;
            case kRs485Aux:
                AddPortLines(VyrPortTitle(kSetupRs485Aux), comm.m_nRearPort2Code);
                break;
            case kRs485Com3:
                // This block reads the same port word as kCom3, so for option '8' the baud and
                // frame of COM3 appear a second time under the RS485 title.
                if (!bFirstIsSeven)
                    AddPortLines(VyrPortTitle(kSetupRs485Com3), comm.m_nRearPort1Code);
                break;
            // Shares the code of kIrig: both print the IRIG-B line, and only this one puts a blank
            // line ahead of it.
            case kBlankIrig:
            case kIrig:
                // The break leaves the switch alone; the loop goes on with the row's next block.
                if (bFirstIsSeven)
                    break;
                if (eBlock == kBlankIrig)
                    m_pPage->AddBlankLine();
                AddSetting(CommunicationSettings::IrigText(comm), LoadVyrString(VyrCommunicationRules::IDS_IRIG_LABEL));
                break;
            }
    }
    m_pPage->AddBlankLine();

    // The network and mode parameters are reported for these three options alone. A catalog number
    // too short to have the character ends here as well.
    if (cRearPort != '2' && cRearPort != '4' && cRearPort != '8')
        return;
    // The string lookup counts parameters from 1 and the record from 0, hence k + 1. All the
    // parameters share the first scale row.
    for (int k = 0; k < CCommunication::kParameters; ++k)
        AddSetting(Formatted(comm.m_anParameter[k], comm.m_index.m_anRow[0]),
                   LoadVyrString(VyrCommunicationRules::NetworkParameterString(k + 1)));
    for (int k = 0; k < CCommunication::kModeParameters; ++k)
        AddSetting(CommunicationSettings::ModeText(comm, k), "Mode Parameter " + std::to_string(k + 1));
}

// ---- ULI/ULO, registers, miscellaneous -------------------------------------------------------------------------

void CVyrSettingsReport::AddUliUloSection()
{
    const CUserLogicalIO& io = m_records.m_userLogicalIO;
    // One subscript ties a pair together: the two label runs, 45433 + k and 50100 + k, advance in
    // step with the two name arrays and the connection text.
    for (int k = 0; k < CUserLogicalIO::kPairs; ++k)
        m_pPage->AddTwoColumnLine(RunLabel(IDS_RPT_ULI_1, k), RunLabel(IDS_RPT_ULO_1, k),
                                  UlioPairs::SlotText(io.m_aszUliName[k], sizeof io.m_aszUliName[k]),
                                  UlioPairs::SlotText(io.m_aszUloName[k], sizeof io.m_aszUloName[k]),
                                  VyrConnectionText(io, k));
}

void CVyrSettingsReport::AddUloNamesSection()
{
    const CUserLogicalIO& io = m_records.m_userLogicalIO;
    m_pPage->AddLine(FormatReportText("%s                    %s\r\n", "User Logical Output", "User Name"));
    // These labels are put together here, "ULO1" for k = 0, whereas AddUliUloSection loads its
    // labels from the string table.
    for (int k = 0; k < CUserLogicalIO::kPairs; ++k)
        AddSetting(UlioPairs::SlotText(io.m_aszUloName[k], sizeof io.m_aszUloName[k]), "ULO" + std::to_string(k + 1));
}

void CVyrSettingsReport::AddGlobalRegisterSection()
{
    const CGlobRegMapping& mapping = m_records.m_globReg;
    AddHeading("Global Registers", 0);
    for (int k = 0; k < CGlobRegMapping::kRegisters; ++k)
        AddSetting(Formatted(mapping.m_alRegister[k], mapping.m_index.m_anRow[CGlobRegMapping::kIndexRegister]),
                   VyrRegisterTitle(k));
    AddHeading("Security Mask", 0);
    // The record's first header word is printed as the security mask, and the second one below as
    // the globals to transmit, through a scale row of its own.
    AddVyrSecurityGroups(*m_pPage, static_cast<uint32_t>(mapping.m_nMapHeader1));
    AddSetting(Formatted(mapping.m_nMapHeader2, mapping.m_index.m_anRow[CGlobRegMapping::kIndexCount]),
               LoadVyrString(kGlobalsToTransmitLabel));
}

void CVyrSettingsReport::AddUserRegisterSection()
{
    const CUserReg& registers = m_records.m_userReg;
    // The array is sized by kValues, so a label too many fails to compile, but a label too few
    // would leave a null pointer at the end. The order has to follow the numbering that ValueText
    // uses.
    constexpr const char* kVyrRegisterLabels[CRegisterConfig::kValues] = {"Scale",
                                                                          "Source Register Address (4xxxx)",
                                                                          "Destination Data Type",
                                                                          "Destination Data Size",
                                                                          "Source Scale Type",
                                                                          "Source Data Type"};
    for (int k = 0; k < CUserReg::kRegisters; ++k)
    {
        AddHeading(VyrRegisterTitle(k), 0);
        // A new object for each register keeps the values of one from reaching the next; Load has
        // to come before ValueText.
        CRegisterConfig config(m_ranges);
        config.Load(registers, k);
        for (int n = 0; n < CRegisterConfig::kValues; ++n)
            AddSetting(config.ValueText(n), kVyrRegisterLabels[n]);
    }
}

void CVyrSettingsReport::AddMiscellaneousSection()
{
    const CUserDisplayMsgs& messages = m_records.m_displayMsgs;
    // The catalog number decides on this block and, separately, on the security mask; the display
    // messages at the end do not depend on it.
    if (MiscellaneousRules::OffersCommunicationsConfig(m_strCatalog))
    {
        AddHeading("Communications Configurable Settings", 0);
        for (int k = 0; k < CUserDisplayMsgs::kValues; ++k)
            AddSetting(Formatted(messages.m_alMessageValue[k], messages.m_index.m_anRow[0]),
                       RunLabel(IDS_RPT_SETTING_1, k));
    }
    if (MiscellaneousRules::OffersSecurityMask(m_strCatalog))
    {
        AddHeading("Security Mask", 0);
        // This mask is obtained from the records as a whole through SecurityMaskOf, while the
        // global register section reads its mask from the register mapping's header.
        AddVyrSecurityGroups(*m_pPage, SecurityMaskOf(m_records));
    }
    AddHeading("User Display Messages", 0);
    // Each message line gets its label and a value line whatever its slot holds, so the numbering
    // of the lines has no gaps.
    for (int k = 0; k < CUserDisplayMsgs::kMessages; ++k)
        AddSetting(UlioPairs::SlotText(messages.m_aszMessage[k], sizeof messages.m_aszMessage[k]),
                   RunLabel(IDS_RPT_MESSAGE_LINE_1, k));
}
} // namespace vyr
