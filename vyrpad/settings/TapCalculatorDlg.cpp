/*
 * Moves data in one direction through four members: the fields are read into m_inputs,
 * m_calculator turns them into m_results, the formatters turn those into m_texts, and ShowTexts
 * puts the texts on the result labels. The upper Calculate takes this path for the currents and
 * the lower one for the taps. Save and Print read the fields again and send them to the report
 * with the texts of the last calculation; they compute nothing themselves. The high-side CT also
 * decides which low-side CT entries a two-winding unit offers.
 */
#include "TapCalculatorDlg.h"

#include "vyrpad/controls/VyrControlKinds.h"
#include "vyrpad/reports/VyrReportOutput.h"
#include "vyrpad/reports/model/VyrMeteringReport.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "platform/CommandMap.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <QComboBox>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vyr
{
namespace
{
// Replaces the list and selects its first entry. An empty list leaves no selection (-1), which the
// readers of these combos raise to 0.
void FillTapCombo(QComboBox* combo, const std::vector<std::string>& texts)
{
    combo->clear();
    for (const std::string& text : texts)
        combo->addItem(QString::fromStdString(text));
    combo->setCurrentIndex(texts.empty() ? -1 : 0);
}

// The fields of the tertiary side, disabled on a two-winding unit.
constexpr int kTapTertiaryIds[] = {
    IDC_TAP_KV_TERTIARY, IDC_TAP_CONN_TERTIARY, IDC_TAP_Z_HT,           IDC_TAP_Z_TL,        IDC_TAP_BASE_HL,
    IDC_TAP_BASE_HT,     IDC_TAP_BASE_TL,       IDC_TAP_RATIO_TERTIARY, IDC_TAP_CT_TERTIARY, IDC_TAP_TERTIARY_TITLE,
    IDC_TAP_BASE_TITLE,  IDC_TAP_HT_TITLE,      IDC_TAP_TL_TITLE};

// The edits that OnInitDialog sets to "0". The three ratio fields are among them and get their "1"
// afterwards.
constexpr int kTapEditIds[] = {IDC_TAP_MVA_FA,         IDC_TAP_MVA_OA,   IDC_TAP_KV_HIGH, IDC_TAP_KV_TERTIARY,
                               IDC_TAP_KV_LOW,         IDC_TAP_Z_HL,     IDC_TAP_Z_HT,    IDC_TAP_Z_TL,
                               IDC_TAP_BASE_HL,        IDC_TAP_BASE_HT,  IDC_TAP_BASE_TL, IDC_TAP_RATIO_HIGH,
                               IDC_TAP_RATIO_TERTIARY, IDC_TAP_RATIO_LOW};
} // namespace

// The calculator is given the winding count and the catalog number as they stand when the dialog
// is constructed. The relay state itself is held by reference, so it must outlive the dialog:
// OnInitDialog takes the unit texts from it and RunReport the report source.
CTapCalculatorDlg::CTapCalculatorDlg(CVyrRelayState& state, QWidget* pParentWnd)
    : CDialog(IDD_VYR_TAP_CALCULATOR, pParentWnd), m_state(state),
      m_calculator(state.HasThreeWindings(), state.m_strCatalog)
{
    // BuildTemplate asks for controls of kVyrNumberEditKind, so the custom kinds are registered
    // here, before the template can be built.
    RegisterVyrControls();
}

// The side columns run high, tertiary, low. The impedance and base rows use the same columns for
// winding pairs instead: high to low, high to tertiary, tertiary to low. A label has an id of its
// own, not IDC_STATIC, where code has to reach it later, to fill it or to disable it.
void CTapCalculatorDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Calculate Tap Settings").DialogSize(400, 330);
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Unit Name").Text(IDC_TAP_UNIT_NAME, "", SS_SUNKEN).Size(90, 0);
    t.Text(IDC_STATIC, "Catalog Number").Text(IDC_TAP_CATALOG, "", SS_SUNKEN).Size(80, 0);
    t.Row().Text(IDC_STATIC, "Date").Text(IDC_TAP_DATE, "", SS_SUNKEN).Size(90, 0);
    t.EndGrid();
    t.BeginGrid();
    // These helpers add one cell to the row begun last, so the order of the calls below is the
    // order of the columns.
    const auto edit = [&t](int nID) { t.Control(kVyrNumberEditKind, nID, "", WS_TABSTOP).Size(60, 0); };
    const auto combo = [&t](int nID) { t.Combo(nID, CBS_DROPDOWNLIST | WS_TABSTOP).Size(60, 0); };
    const auto result = [&t](int nID) { t.Text(nID, "", SS_SUNKEN | SS_RIGHT).Size(60, 0); };
    t.Row().Text(IDC_STATIC, "").Text(IDC_STATIC, "Force-Cooled").Text(IDC_STATIC, "Self-Cooled");
    t.Row().Text(IDC_STATIC, "Transformer Rating (MVA) ");
    edit(IDC_TAP_MVA_FA);
    edit(IDC_TAP_MVA_OA);
    // The tertiary title has its own id so that it can be disabled with the tertiary fields; its
    // neighbours stay IDC_STATIC.
    t.Row().Text(IDC_STATIC, "").Text(IDC_STATIC, "High Side").Text(IDC_TAP_TERTIARY_TITLE, "Tertiary Side");
    t.Text(IDC_STATIC, "Low Side");
    t.Row().Text(IDC_STATIC, "Transformer Voltage (kV)");
    edit(IDC_TAP_KV_HIGH);
    edit(IDC_TAP_KV_TERTIARY);
    edit(IDC_TAP_KV_LOW);
    t.Row().Text(IDC_STATIC, "Transformer Connection");
    combo(IDC_TAP_CONN_HIGH);
    combo(IDC_TAP_CONN_TERTIARY);
    combo(IDC_TAP_CONN_LOW);
    t.Row().Text(IDC_STATIC, "").Text(IDC_STATIC, "High To Low (%)").Text(IDC_TAP_HT_TITLE, "High To Tertiary (%)");
    t.Text(IDC_TAP_TL_TITLE, "TertiaryTo Low (%)");
    t.Row().Text(IDC_STATIC, "Percent Winding Impedance");
    edit(IDC_TAP_Z_HL);
    edit(IDC_TAP_Z_HT);
    edit(IDC_TAP_Z_TL);
    t.Row().Text(IDC_TAP_BASE_TITLE, "Percent Impedance Base (MVA)");
    edit(IDC_TAP_BASE_HL);
    edit(IDC_TAP_BASE_HT);
    edit(IDC_TAP_BASE_TL);
    t.Row().Button(IDC_TAP_CALCULATE_UPPER, "Calculate", WS_TABSTOP).Text(IDC_STATIC, "IH").Text(IDC_STATIC, "IT");
    t.Text(IDC_STATIC, "IL");
    t.Row().Text(IDC_STATIC, "Maximum Load");
    result(IDC_TAP_IH);
    result(IDC_TAP_IT);
    result(IDC_TAP_IL);
    t.Row().Text(IDC_STATIC, "Maximum Through Fault");
    result(IDC_TAP_IHF);
    result(IDC_TAP_ITF);
    result(IDC_TAP_ILF);
    t.Row().Text(IDC_STATIC, "Phase CT Ratio");
    edit(IDC_TAP_RATIO_HIGH);
    edit(IDC_TAP_RATIO_TERTIARY);
    edit(IDC_TAP_RATIO_LOW);
    t.Row().Text(IDC_STATIC, "Phase CT Connection");
    combo(IDC_TAP_CT_HIGH);
    combo(IDC_TAP_CT_TERTIARY);
    combo(IDC_TAP_CT_LOW);
    t.Row().Button(IDC_TAP_CALCULATE_LOWER, "Calculate", WS_TABSTOP);
    t.Row().Text(IDC_STATIC, "Maximum Load CT");
    result(IDC_TAP_IHS);
    result(IDC_TAP_ITS);
    result(IDC_TAP_ILS);
    t.Row().Text(IDC_STATIC, "Maximum Through Fault");
    result(IDC_TAP_IHFS);
    result(IDC_TAP_ITFS);
    result(IDC_TAP_ILFS);
    t.Row().Text(IDC_STATIC, "Apparent Relay Currents");
    result(IDC_TAP_IHAR);
    result(IDC_TAP_ITAR);
    result(IDC_TAP_ILAR);
    t.Row().Text(IDC_STATIC, "Set 87T-1 To");
    result(IDC_TAP_87T1);
    t.Text(IDC_STATIC, "Set 87T-2 To");
    result(IDC_TAP_87T2);
    t.Row().Text(IDC_STATIC, "Set 87T-3 To");
    result(IDC_TAP_87T3);
    t.Text(IDC_STATIC, "Set 87H To");
    result(IDC_TAP_87H);
    t.EndGrid();
    t.Row().Stretch().Button(IDC_TAP_SAVE, "Save", WS_TABSTOP).Button(IDC_TAP_PRINT, "Print", WS_TABSTOP);
    t.Button(IDOK, "Close", BS_DEFPUSHBUTTON | WS_TABSTOP);
}

// The map is built on the first call and shared by all instances, which works because it holds
// member function pointers and no object. The base's map is handed in for commands that have no
// entry here, such as the Close button's IDOK.
const CCommandMapBase* CTapCalculatorDlg::GetCommandMap() const
{
    using Map = CCommandMap<CTapCalculatorDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Command(IDC_TAP_CALCULATE_UPPER, &CTapCalculatorDlg::OnCalculateUpper),
                          Map::Command(IDC_TAP_CALCULATE_LOWER, &CTapCalculatorDlg::OnCalculateLower),
                          Map::Command(IDC_TAP_SAVE, &CTapCalculatorDlg::OnSave),
                          Map::Command(IDC_TAP_PRINT, &CTapCalculatorDlg::OnPrint),
                          Map::Control(CBN_SELCHANGE, IDC_TAP_CT_HIGH, &CTapCalculatorDlg::OnHighCtChange),
                          Map::Control(CBN_SELCHANGE, IDC_TAP_CONN_HIGH, &CTapCalculatorDlg::OnHighConnectionChange)});
    return &map;
}

bool CTapCalculatorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TAP_UNIT_NAME, " " + m_state.m_strUnitName);
    SetDlgItemText(IDC_TAP_CATALOG, " " + m_state.m_strCatalog);
    // The format begins with a space to match the unit name and catalog texts above, which get
    // theirs by concatenation.
    SetDlgItemText(IDC_TAP_DATE, ReportClockText(LocalTime(CTimeService::Instance().WallClock()), " %d-%b-%Y"));
    for (int nID : kTapEditIds)
        SetDlgItemText(nID, "0");
    // Has to follow the loop above, which also covers the ratio ids; the other way round the
    // ratios would start at 0.
    for (int nID : {IDC_TAP_RATIO_HIGH, IDC_TAP_RATIO_TERTIARY, IDC_TAP_RATIO_LOW})
        SetDlgItemText(nID, "1");
    // The order of the entries is the code: ReadInputs stores the position, so Delta is 0 and Wye
    // is 1.
    for (int nID : {IDC_TAP_CONN_HIGH, IDC_TAP_CONN_TERTIARY, IDC_TAP_CONN_LOW})
        FillTapCombo(GetDlgItemAs<QComboBox>(nID), {"Delta", "Wye"});
    FillTapCombo(GetDlgItemAs<QComboBox>(IDC_TAP_CT_HIGH), m_calculator.HighCtEntries());
    // The high-side CT combo has just been filled and stands at its first entry, so the low list
    // is the one that belongs to high entry 0. OnHighCtChange builds it again for another choice.
    FillTapCombo(GetDlgItemAs<QComboBox>(IDC_TAP_CT_LOW), m_calculator.LowCtEntries(0));
    FillTapCombo(GetDlgItemAs<QComboBox>(IDC_TAP_CT_TERTIARY), m_calculator.TertiaryCtEntries());
    // Disabled fields are still read by ReadInputs. They keep what was set above: 0 in the edits,
    // 1 in the tertiary ratio and the first entry in the tertiary combos.
    if (!m_calculator.HasThreeWindings())
        for (int nID : kTapTertiaryIds)
            EnableDlgItem(nID, false);
    return true;
}

// Fills the whole of m_inputs before it checks ranges, so the callers go on with a complete set of
// values whatever the check reports. Text that doesn't begin with a number reads as 0, and
// anything after the number is ignored.
void CTapCalculatorDlg::ReadInputs()
{
    const auto number = [this](int nID) { return std::strtod(GetDlgItemText(nID).c_str(), nullptr); };
    // Limits the ratio to 0..100000 before the cast, as a negative number would become a huge
    // unsigned one: "-5" gives 0 and "250000" gives 100000. A fraction is cut off, so "240.7"
    // gives 240.
    const auto ratio = [this](int nID)
    {
        const long n = std::strtol(GetDlgItemText(nID).c_str(), nullptr, 10);
        return n < 0 ? 0u : static_cast<unsigned>(std::min(n, 100000L));
    };
    // A combo without a selection reports -1; it is read as entry 0, so no negative code reaches
    // the calculator.
    const auto choice = [this](int nID) { return std::max(0, GetDlgItemAs<QComboBox>(nID)->currentIndex()); };
    CTapInputs& in = m_inputs;
    in.m_fMvaForceCooled = static_cast<float>(number(IDC_TAP_MVA_FA));
    in.m_fMvaSelfCooled = static_cast<float>(number(IDC_TAP_MVA_OA));
    in.m_fKvHigh = static_cast<float>(number(IDC_TAP_KV_HIGH));
    in.m_fKvTertiary = static_cast<float>(number(IDC_TAP_KV_TERTIARY));
    in.m_fKvLow = static_cast<float>(number(IDC_TAP_KV_LOW));
    in.m_nConnHigh = choice(IDC_TAP_CONN_HIGH);
    in.m_nConnTertiary = choice(IDC_TAP_CONN_TERTIARY);
    in.m_nConnLow = choice(IDC_TAP_CONN_LOW);
    in.m_dZHighLow = number(IDC_TAP_Z_HL);
    in.m_dZHighTertiary = number(IDC_TAP_Z_HT);
    in.m_dZTertiaryLow = number(IDC_TAP_Z_TL);
    in.m_dBaseHighLow = number(IDC_TAP_BASE_HL);
    in.m_dBaseHighTertiary = number(IDC_TAP_BASE_HT);
    in.m_dBaseTertiaryLow = number(IDC_TAP_BASE_TL);
    in.m_nRatioHigh = ratio(IDC_TAP_RATIO_HIGH);
    in.m_nRatioTertiary = ratio(IDC_TAP_RATIO_TERTIARY);
    in.m_nRatioLow = ratio(IDC_TAP_RATIO_LOW);
    in.m_nCtHigh = choice(IDC_TAP_CT_HIGH);
    in.m_nCtTertiary = choice(IDC_TAP_CT_TERTIARY);
    in.m_nCtLow = choice(IDC_TAP_CT_LOW);
    // The check is told the winding count as well as the inputs. There is one box for each problem
    // text, and none of them stops the caller.
    for (const std::string& strProblem : CTapCalculator::RangeProblems(in, m_calculator.HasThreeWindings()))
        MessageBox(strProblem, {}, MB_OK | MB_ICONEXCLAMATION, this);
}

// Writes all 19 result labels whichever button was pressed, so a label shows what m_texts holds at
// that moment. The table only points into m_texts and copies no strings.
void CTapCalculatorDlg::ShowTexts()
{
    const std::pair<int, const std::string*> texts[] = {
        {IDC_TAP_IH, &m_texts.m_strIH},     {IDC_TAP_IT, &m_texts.m_strIT},     {IDC_TAP_IL, &m_texts.m_strIL},
        {IDC_TAP_IHF, &m_texts.m_strIHF},   {IDC_TAP_ITF, &m_texts.m_strITF},   {IDC_TAP_ILF, &m_texts.m_strILF},
        {IDC_TAP_IHS, &m_texts.m_strIHS},   {IDC_TAP_ITS, &m_texts.m_strITS},   {IDC_TAP_ILS, &m_texts.m_strILS},
        {IDC_TAP_IHFS, &m_texts.m_strIHFS}, {IDC_TAP_ITFS, &m_texts.m_strITFS}, {IDC_TAP_ILFS, &m_texts.m_strILFS},
        {IDC_TAP_IHAR, &m_texts.m_strIHAR}, {IDC_TAP_ITAR, &m_texts.m_strITAR}, {IDC_TAP_ILAR, &m_texts.m_strILAR},
        {IDC_TAP_87T1, &m_texts.m_str87T1}, {IDC_TAP_87T2, &m_texts.m_str87T2}, {IDC_TAP_87T3, &m_texts.m_str87T3},
        {IDC_TAP_87H, &m_texts.m_str87H},
    };
    for (const auto& [nID, pText] : texts)
        SetDlgItemText(nID, *pText);
}

// Computes and formats the currents only. The tap checks belong to the lower button, so no check
// messages appear here.
void CTapCalculatorDlg::OnCalculateUpper()
{
    ReadInputs();
    m_calculator.CalculateCurrents(m_inputs, m_results);
    CTapCalculator::FormatCurrents(m_results, m_texts);
    ShowTexts();
}

// Doesn't depend on the upper button having been pressed: it reads the fields itself, and
// CalculateTaps works from those inputs.
void CTapCalculatorDlg::OnCalculateLower()
{
    ReadInputs();
    // The upper currents are computed again but keep their texts.
    m_calculator.CalculateTaps(m_inputs, m_results);
    // The messages come before the new texts are formatted, so the dialog still shows the former
    // results while the boxes are open.
    for (int nMessage : m_results.m_anMessages)
        MessageBox(TapMessageText(nMessage), {}, MB_OK | MB_ICONEXCLAMATION, this);
    CTapCalculator::FormatTaps(m_results, m_texts);
    ShowTexts();
}

// On a two-winding unit the low-side CT entries depend on the high-side choice. Filling the list
// again puts the low side back on its first entry, so an earlier choice there is dropped. With
// three windings the low list stays as OnInitDialog filled it.
void CTapCalculatorDlg::OnHighCtChange()
{
    if (m_calculator.HasThreeWindings())
        return;
    const int nHigh = std::max(0, GetDlgItemAs<QComboBox>(IDC_TAP_CT_HIGH)->currentIndex());
    FillTapCombo(GetDlgItemAs<QComboBox>(IDC_TAP_CT_LOW), m_calculator.LowCtEntries(nHigh));
}

// Stores the choice at once, so Inputs() returns it before the next calculation. ReadInputs takes
// it from the combo again.
void CTapCalculatorDlg::OnHighConnectionChange()
{
    m_inputs.m_nConnHigh = std::max(0, GetDlgItemAs<QComboBox>(IDC_TAP_CONN_HIGH)->currentIndex());
}

// Serves both Save and Print; nMode, handed to the report, is the only difference between them.
// The inputs are copied field by field from m_inputs and the results as the finished texts from
// m_texts.
void CTapCalculatorDlg::RunReport(int nMode)
{
    // Reading the fields here means that the range prompts can also appear on Save and Print.
    ReadInputs();
    CVyrTapReportValues v;
    const CTapInputs& in = m_inputs;
    v.m_bThreeWindings = m_calculator.HasThreeWindings();
    v.m_fMvaForceCooled = in.m_fMvaForceCooled;
    v.m_fMvaSelfCooled = in.m_fMvaSelfCooled;
    v.m_fKvHigh = in.m_fKvHigh;
    v.m_fKvTertiary = in.m_fKvTertiary;
    v.m_fKvLow = in.m_fKvLow;
    v.m_nConnHigh = in.m_nConnHigh;
    v.m_nConnTertiary = in.m_nConnTertiary;
    v.m_nConnLow = in.m_nConnLow;
    v.m_dZHighLow = in.m_dZHighLow;
    v.m_dZHighTertiary = in.m_dZHighTertiary;
    v.m_dZTertiaryLow = in.m_dZTertiaryLow;
    v.m_dBaseHighLow = in.m_dBaseHighLow;
    v.m_dBaseHighTertiary = in.m_dBaseHighTertiary;
    v.m_dBaseTertiaryLow = in.m_dBaseTertiaryLow;
    // The ratios fit a long on every platform, since ReadInputs limits them to 100000.
    v.m_nRatioHigh = static_cast<long>(in.m_nRatioHigh);
    v.m_nRatioTertiary = static_cast<long>(in.m_nRatioTertiary);
    v.m_nRatioLow = static_cast<long>(in.m_nRatioLow);
    v.m_nCtHigh = in.m_nCtHigh;
    v.m_nCtLow = in.m_nCtLow;
    const CTapTexts& t = m_texts;
    v.m_strIH = t.m_strIH, v.m_strIT = t.m_strIT, v.m_strIL = t.m_strIL;
    v.m_strIHF = t.m_strIHF, v.m_strITF = t.m_strITF, v.m_strILF = t.m_strILF;
    v.m_strIHS = t.m_strIHS, v.m_strITS = t.m_strITS, v.m_strILS = t.m_strILS;
    v.m_strIHFS = t.m_strIHFS, v.m_strITFS = t.m_strITFS, v.m_strILFS = t.m_strILFS;
    v.m_strIHAR = t.m_strIHAR, v.m_strITAR = t.m_strITAR, v.m_strILAR = t.m_strILAR;
    v.m_str87T1 = t.m_str87T1, v.m_str87T2 = t.m_str87T2, v.m_str87T3 = t.m_str87T3, v.m_str87H = t.m_str87H;
    CVyrMeteringReport report(nMode, CVyrReportSource::From(m_state));
    // The report has to be filled from the values before it is sent to its output.
    report.BuildTapReport(v);
    OutputVyrMeteringReport(report, this);
}

void CTapCalculatorDlg::OnSave()
{
    RunReport(kVyrReportToFile);
}

void CTapCalculatorDlg::OnPrint()
{
    RunReport(kVyrReportToPrinter);
}
} // namespace vyr
