/*
 * Shows currents, voltages, powers, energies, frequency and power factor from one load record.
 * Each read first asks the relay for its configuration, because the VT connection goes into the
 * record before the meter values are fetched and the sensitive-earth CT ratio is applied after
 * them. BuildScreen then combines the record with the relay type, firmware, catalog number and VT
 * connection held by the document. The layout and the colours share the same id runs and the same
 * table of power blocks.
 */
#include "LoadValuesDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/LoadValuesScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/monitor/model/MonitorTexts.h"
#include "quorel/records/Config.h"
#include "quorel/reports/model/MeteringReport.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr int kValueWidth = 40;
constexpr int kValueHeight = 9;
constexpr const char* kCurrentCaptions[] = {"IA (L1)", "IB (L2)", "IC (L3)", "IN", "I0", "I1", "I2"};
constexpr const char* kVoltageCaptions[] = {"kVAN (UL1)", "kVBN (UL2)", "kVCN (UL3)", "3kV0", "kV1", "kV2", "Vbus"};
// Paired by index with kVoltageCaptions, so both arrays need the same seven entries in the same
// order. The ids are listed singly because the Vbus caption has a named id of its own.
constexpr int kVoltageCaptionIds[] = {3427, 3428, 3429, 3430, 3431, 3432, IDC_LOAD_VBUS_CAPTION};

// One block of four rows: m_nCaption and m_nValue are the first ids of two runs of four, so the 3P
// row uses m_nCaption + 3 and m_nValue + 3.
struct CPowerBlock
{
    int m_nGroup;
    const char* m_pszGroup;
    int m_nCaption;
    const char* m_apszCaptions[4];
    int m_nValue;
};
// BuildTemplate and SetColors both walk this table, so a block added here is laid out and coloured
// without further code. The blocks appear in table order.
constexpr CPowerBlock kPowerBlocks[] = {
    {IDC_LOAD_KW_GROUP,
     "kiloWatts",
     IDC_LOAD_KW_CAPTION,
     {"kW-A (L1)", "kW-B (L2)", "kW-C (L3)", "kW-3P"},
     IDC_LOAD_KW},
    {IDC_LOAD_KWHR_GROUP,
     "kiloWatt-Hours",
     IDC_LOAD_KWHR_CAPTION,
     {"kWHr-A (L1)", "kWHr-B (L2)", "kWHr-C (L3)", "kWHr-3P"},
     IDC_LOAD_KWHR},
    {IDC_LOAD_KVAR_GROUP,
     "kiloVARs",
     IDC_LOAD_KVAR_CAPTION,
     {"kVAR-A (L1)", "kVAR-B (L2)", "kVAR-C (L3)", "kVAR-3P"},
     IDC_LOAD_KVAR},
    {IDC_LOAD_KVARHR_GROUP,
     "kiloVAR-Hours",
     IDC_LOAD_KVARHR_CAPTION,
     {"kVARHr-A (L1)", "kVARHr-B (L2)", "kVARHr-C (L3)", "kVARHr-3P"},
     IDC_LOAD_KVARHR},
};

void Value(CDialogTemplate& t, int nID)
{
    t.Control(kColorLabelKind, nID, "", SS_RIGHT).Size(kValueWidth, kValueHeight);
}
} // namespace

CLoadValuesDlg::CLoadValuesDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CMeteringMonitorDlg(IDD_LOAD_VALUES, doc, pView, pParentWnd)
{
}

void CLoadValuesDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Load Values (Wye Connected)");
    t.BeginFrame().BeginGrid();
    t.Row().Text(IDC_STATIC, "").Text(IDC_STATIC, "AMPS", SS_RIGHT).Text(IDC_STATIC, "DEGREES", SS_RIGHT);
    // The row number is also the id offset: I0 is row 4, with its value at IDC_LOAD_IA + 4 and its
    // angle at IDC_LOAD_IA_ANGLE + 4. Reordering the captions alone would put names beside the
    // wrong values.
    for (int r = 0; r < 7; ++r)
    {
        t.Row().Text(IDC_STATIC, kCurrentCaptions[r]).Size(36, 0);
        Value(t, IDC_LOAD_IA + r);
        Value(t, IDC_LOAD_IA_ANGLE + r);
    }
    t.EndGrid().EndFrame();
    t.BeginFrame().BeginGrid();
    t.Row().Text(IDC_STATIC, "").Text(IDC_LOAD_VOLTS_HEADER, "VOLTS", SS_RIGHT);
    t.Text(IDC_LOAD_DEGREES_HEADER, "DEGREES", SS_RIGHT);
    for (int r = 0; r < 7; ++r)
    {
        t.Row().Text(kVoltageCaptionIds[r], kVoltageCaptions[r]).Size(44, 0);
        Value(t, IDC_LOAD_KVAN + r);
        Value(t, IDC_LOAD_KVAN_ANGLE + r);
    }
    t.EndGrid().EndFrame();
    t.Row(); // the power and energy blocks below
    for (const CPowerBlock& block : kPowerBlocks)
    {
        t.BeginGroup(block.m_nGroup, block.m_pszGroup).BeginGrid();
        for (int r = 0; r < 4; ++r)
        {
            t.Row().Text(block.m_nCaption + r, block.m_apszCaptions[r]).Size(50, 0);
            Value(t, block.m_nValue + r);
        }
        t.EndGrid().EndGroup();
    }
    t.Row().Text(IDC_LOAD_FREQUENCY_CAPTION, "Frequency");
    Value(t, IDC_LOAD_FREQUENCY);
    t.Text(IDC_LOAD_HZ, "Hz").Space(20).Text(IDC_LOAD_POWER_FACTOR_CAPTION, "Power Factor");
    Value(t, IDC_LOAD_POWER_FACTOR);
    t.Text(IDC_LOAD_SENSE, "Lagging").Size(32, 0);
    t.Row().Stretch().Button(IDC_LOAD_PRINT, "Print Screen", BS_PUSHBUTTON | WS_TABSTOP);
    t.Button(IDC_SAVE_TO_FILE, "Save to a File", BS_PUSHBUTTON | WS_TABSTOP);
}

void CLoadValuesDlg::SetColors()
{
    // The seven rows here must match the row loops in BuildTemplate; a value row added there keeps
    // its default colour until this count grows too.
    for (int n = 0; n < 7; ++n)
    {
        SetColor(IDC_LOAD_IA + n, kCurrentColor);
        SetColor(IDC_LOAD_IA_ANGLE + n, kCurrentColor);
        SetColor(IDC_LOAD_KVAN + n, kVoltageColor);
        SetColor(IDC_LOAD_KVAN_ANGLE + n, kVoltageColor);
    }
    for (const CPowerBlock& block : kPowerBlocks)
        for (int n = 0; n < 4; ++n)
            SetColor(block.m_nValue + n, kPowerColor);
    SetColor(IDC_LOAD_FREQUENCY, kFrequencyColor);
    SetColor(IDC_LOAD_POWER_FACTOR, kFrequencyColor);
}

void CLoadValuesDlg::ClearValues()
{
    // The relay type and the document's VT connection go in with the record, so what a cleared
    // record holds can depend on both.
    ClearLoadValues(m_load, m_doc.m_model.m_nRelayType, m_doc.m_config.m_alConfig[CConfig::kVtConnection]);
}

void CLoadValuesDlg::ReadValues()
{
    // The configuration is read into a local copy, so a failed read cannot disturb the document's
    // own.
    CConfig config;
    config.Initialize(m_doc);
    config.m_fFirmware = m_doc.m_model.m_fFirmware;
    // Only a result of exactly 1 counts as read; with any other, the document and m_load keep the
    // VT connection they had.
    const bool bConfigRead = ProtoGetConfig(&config) == 1;
    if (bConfigRead)
    {
        // Only the VT connection is carried over to the document, where BuildScreen and
        // ClearValues look for it. The rest of the configuration just read is dropped when this
        // method returns.
        m_doc.m_config.m_alConfig[CConfig::kVtConnection] = config.m_alConfig[CConfig::kVtConnection];
        m_load.m_VTConnection = config.m_alConfig[CConfig::kVtConnection];
    }
    // Firmware and VT connection are set in the record before the call that receives it.
    m_load.m_Firmware = m_doc.m_model.m_fFirmware;
    if (!ProtoGetLoadMeterVals(&m_load))
    {
        // Leaving here skips the sensitive-earth step, so that step runs only after a successful
        // meter read.
        Tell(kLoadReadFailed);
        return;
    }
    // Without this read's configuration the document's sensitive-earth CT ratio stands in.
    const CConfig& ratioSource = bConfigRead ? config : m_doc.m_config;
    ApplySensitiveEarth(m_load, m_doc.m_model.m_nRelayType, ratioSource.m_alConfig[CConfig::kSensitiveEarthCtRatio]);
}

CMonitorScreen CLoadValuesDlg::BuildScreen()
{
    CLoadScreenContext context;
    context.m_nRelayType = m_doc.m_model.m_nRelayType;
    context.m_fFirmware = m_doc.m_model.m_fFirmware;
    context.m_bSpecialFirmware = m_doc.m_model.m_bSpecialFirmware != 0;
    context.m_strCatalog = m_doc.m_model.m_strCatalog;
    // Taken from the document, not from m_load, so a connection that ReadValues has just stored
    // there counts for the next screen built.
    context.m_nVTConnection = m_doc.m_config.m_alConfig[CConfig::kVtConnection];
    return LoadValuesScreen(m_load, context);
}

int CLoadValuesDlg::PrintButtonId() const
{
    return IDC_LOAD_PRINT;
}

int CLoadValuesDlg::ReportKind() const
{
    return kMeteringLoadValues;
}
