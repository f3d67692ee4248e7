/*
 * Shows one fault record at a time on a property page and can fetch unreported ones from the
 * relay. BuildTemplate lays out the controls, and OnInitDialog sets the starting record, the
 * voltage labels and the spin handler. The spin, page activation and a successful upload all end
 * in UpdateDisplay, which formats the record chosen by m_nRecord and writes the texts through a
 * table of control ids. The records belong to the document, and the page itself only remembers the
 * record number.
 */
#include "FaultRecordsPage.h"

#include "HistorySheet.h"
#include "quorel/history/model/HistoryIds.h"

#include "quorel/history/model/HistoryRelay.h"
#include "quorel/history/model/HistoryRows.h"
#include "quorel/history/model/HistoryUpload.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/WaitCursor.h"

namespace
{
using HistoryRows::CFaultRecordTexts;

// Each value field and the text it shows.
struct CField
{
    int m_nID;
    // A plain function pointer, so a row needs no captured state and the whole table can be
    // constexpr.
    std::string (*m_pfnText)(const CFaultRecordTexts&);
};

// Builds one row. The lambda captures nothing and therefore converts to the function pointer in
// CField; expr is pasted after "t.", so it may be a member or an array element such as
// m_astrPhaseMag[2].
#define FIELD(id, expr)                                                                                                \
    {                                                                                                                  \
        id, [](const CFaultRecordTexts& t) { return t.expr; }                                                          \
    }
// The entries written as an id plus 1, 2 or 3 need consecutive ids in the resource header.
// IDC_FAULT_IA_MAG + 3, for instance, must be the control in the "In" row. A value field missing
// from this table stays empty, apart from the two magnitudes that UpdateDisplay writes itself.
constexpr CField kFields[] = {
    FIELD(IDC_FAULT_NUMBER, m_strNumber),
    FIELD(IDC_FAULT_ELEMENT, m_strElement),
    FIELD(IDC_FAULT_DATE, m_strDate),
    FIELD(IDC_FAULT_TIME, m_strTime),
    FIELD(IDC_FAULT_DISTANCE, m_strDistance),
    FIELD(IDC_FAULT_RESISTANCE, m_strResistance),
    FIELD(IDC_FAULT_TRIP_TIME, m_strTripTime),
    FIELD(IDC_FAULT_CLEAR_TIME, m_strClearTime),
    FIELD(IDC_FAULT_RECLOSE, m_strReclose),
    FIELD(IDC_FAULT_IA_MAG, m_astrPhaseMag[0]),
    FIELD(IDC_FAULT_IA_MAG + 1, m_astrPhaseMag[1]),
    FIELD(IDC_FAULT_IA_MAG + 2, m_astrPhaseMag[2]),
    FIELD(IDC_FAULT_IA_MAG + 3, m_astrPhaseMag[3]),
    FIELD(IDC_FAULT_IA_ANGLE, m_astrPhaseAngle[0]),
    FIELD(IDC_FAULT_IA_ANGLE + 1, m_astrPhaseAngle[1]),
    FIELD(IDC_FAULT_IA_ANGLE + 2, m_astrPhaseAngle[2]),
    FIELD(IDC_FAULT_IA_ANGLE + 3, m_astrPhaseAngle[3]),
    FIELD(IDC_FAULT_I0_MAG, m_astrSeqMag[0]),
    FIELD(IDC_FAULT_I1_MAG, m_astrSeqMag[1]),
    FIELD(IDC_FAULT_I2_MAG, m_astrSeqMag[2]),
    FIELD(IDC_FAULT_I0_ANGLE, m_astrSeqAngle[0]),
    FIELD(IDC_FAULT_I1_ANGLE, m_astrSeqAngle[1]),
    FIELD(IDC_FAULT_I2_ANGLE, m_astrSeqAngle[2]),
    FIELD(IDC_FAULT_3V0_ANGLE, m_str3V0Angle),
    FIELD(IDC_FAULT_3I0_ANGLE, m_str3I0Angle),
    FIELD(IDC_FAULT_KVA_MAG, m_astrPhaseKv[0]),
    FIELD(IDC_FAULT_KVA_MAG + 1, m_astrPhaseKv[1]),
    FIELD(IDC_FAULT_KVA_MAG + 2, m_astrPhaseKv[2]),
    FIELD(IDC_FAULT_KVA_ANGLE, m_astrPhaseKvAngle[0]),
    FIELD(IDC_FAULT_KVA_ANGLE + 1, m_astrPhaseKvAngle[1]),
    FIELD(IDC_FAULT_KVA_ANGLE + 2, m_astrPhaseKvAngle[2]),
    FIELD(IDC_FAULT_KV1_MAG, m_astrSeqKv[0]),
    FIELD(IDC_FAULT_KV2_MAG, m_astrSeqKv[1]),
    FIELD(IDC_FAULT_KV1_ANGLE, m_astrSeqKvAngle[0]),
    FIELD(IDC_FAULT_KV2_ANGLE, m_astrSeqKvAngle[1]),
    FIELD(IDC_FAULT_RECORD_NUMBER, m_strRecord),
};
#undef FIELD

// The zero-sequence controls, usable only for the special firmware.
constexpr int kZeroSequenceControls[] = {IDC_FAULT_3V0_MAG,         IDC_FAULT_3I0_MAG,         IDC_FAULT_3V0_ANGLE,
                                         IDC_FAULT_3I0_ANGLE,       IDC_FAULT_3V0_ANGLE_LABEL, IDC_FAULT_3V0_MAG_LABEL,
                                         IDC_FAULT_3I0_ANGLE_LABEL, IDC_FAULT_3I0_MAG_LABEL};

constexpr unsigned kValueStyle = SS_LEFT | SS_SUNKEN;
} // namespace

CFaultRecordsPage::CFaultRecordsPage(CQuorelDoc& doc) : CPropertyPage(IDD_FAULT_RECORDS), m_doc(doc) {}

// The ids given to the value fields here must match those in kFields, because UpdateDisplay finds
// the controls by id alone. Labels that are never changed later share IDC_STATIC; those that are
// renamed or disabled have ids of their own.
void CFaultRecordsPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Fault Records").DialogSize(490, 190);
    // The fault itself: a label and its value a row.
    const std::pair<int, const char*> fault[] = {
        {IDC_FAULT_NUMBER, "Fault Number"},
        {IDC_FAULT_ELEMENT, "Fault Element"},
        {IDC_FAULT_DATE, "Fault Date"},
        {IDC_FAULT_TIME, "Fault Time"},
        {IDC_FAULT_DISTANCE, "Fault Distance (mi./km)"},
        {IDC_FAULT_RESISTANCE, "Fault Resistance"},
        {IDC_FAULT_TRIP_TIME, "Relay Trip Time"},
        {IDC_FAULT_CLEAR_TIME, "Fault Clear Time"},
        {IDC_FAULT_RECLOSE, "Reclose Sequence"},
    };
    // Nine rows at a pitch of 15 put the last value at y = 8 + 8 * 15 = 128, ending at 140 within
    // the dialog height of 190. Labels sit 2 units lower to line up with the text in the taller
    // value boxes.
    int y = 8;
    for (const auto& [nID, pszLabel] : fault)
    {
        t.Text(IDC_STATIC, pszLabel).At(6, y + 2, 92, 8);
        t.Text(nID, "", kValueStyle).At(100, y, 58, 12);
        y += 15;
    }
    // The currents: magnitude and angle a row.
    struct CPair
    {
        int m_nLabelID;
        const char* m_pszLabel;
        int m_nMag;
        int m_nAngleLabelID;
        int m_nAngle;
    };
    const CPair currents[] = {
        {IDC_STATIC, "Ia  Mag.", IDC_FAULT_IA_MAG, IDC_STATIC, IDC_FAULT_IA_ANGLE},
        {IDC_STATIC, "Ib  Mag.", IDC_FAULT_IA_MAG + 1, IDC_STATIC, IDC_FAULT_IA_ANGLE + 1},
        {IDC_STATIC, "Ic  Mag.", IDC_FAULT_IA_MAG + 2, IDC_STATIC, IDC_FAULT_IA_ANGLE + 2},
        {IDC_STATIC, "In  Mag.", IDC_FAULT_IA_MAG + 3, IDC_STATIC, IDC_FAULT_IA_ANGLE + 3},
        {IDC_STATIC, "I0  Mag.", IDC_FAULT_I0_MAG, IDC_STATIC, IDC_FAULT_I0_ANGLE},
        {IDC_STATIC, "I1  Mag.", IDC_FAULT_I1_MAG, IDC_STATIC, IDC_FAULT_I1_ANGLE},
        {IDC_STATIC, "I2  Mag.", IDC_FAULT_I2_MAG, IDC_STATIC, IDC_FAULT_I2_ANGLE},
        {IDC_FAULT_3V0_MAG_LABEL, "3V0  Mag.", IDC_FAULT_3V0_MAG, IDC_FAULT_3V0_ANGLE_LABEL, IDC_FAULT_3V0_ANGLE},
        {IDC_FAULT_3I0_MAG_LABEL, "3I0  Mag.", IDC_FAULT_3I0_MAG, IDC_FAULT_3I0_ANGLE_LABEL, IDC_FAULT_3I0_ANGLE},
    };
    const CPair voltages[] = {
        {IDC_FAULT_KVA_LABEL, "kVan  Mag.", IDC_FAULT_KVA_MAG, IDC_STATIC, IDC_FAULT_KVA_ANGLE},
        {IDC_FAULT_KVA_LABEL + 1, "kVbn  Mag.", IDC_FAULT_KVA_MAG + 1, IDC_STATIC, IDC_FAULT_KVA_ANGLE + 1},
        {IDC_FAULT_KVA_LABEL + 2, "kVcn  Mag.", IDC_FAULT_KVA_MAG + 2, IDC_STATIC, IDC_FAULT_KVA_ANGLE + 2},
        {IDC_STATIC, "kV1  Mag.", IDC_FAULT_KV1_MAG, IDC_STATIC, IDC_FAULT_KV1_ANGLE},
        {IDC_STATIC, "kV2  Mag.", IDC_FAULT_KV2_MAG, IDC_STATIC, IDC_FAULT_KV2_ANGLE},
    };
    // Generic in the row array because the two tables differ in length. From x = 164 the magnitude
    // starts at 208, the angle label at 252 and the angle at 276, which ends at 306 and leaves a
    // gap before the next block at 318.
    auto pairs = [&t](const auto& rows, int x)
    {
        int yRow = 8;
        for (const CPair& p : rows)
        {
            t.Text(p.m_nLabelID, p.m_pszLabel).At(x, yRow + 2, 42, 8);
            t.Text(p.m_nMag, "", kValueStyle).At(x + 44, yRow, 40, 12);
            t.Text(p.m_nAngleLabelID, "Angle").At(x + 88, yRow + 2, 22, 8);
            t.Text(p.m_nAngle, "", kValueStyle).At(x + 112, yRow, 30, 12);
            yRow += 15;
        }
    };
    pairs(currents, 164);
    // Five voltage rows end at y = 80, which leaves room below them for the record selector and
    // the upload button in the same column.
    pairs(voltages, 318);
    t.Text(IDC_STATIC, "Fault Record").At(318, 101, 50, 8);
    t.Edit(IDC_FAULT_RECORD_NUMBER, ES_LEFT | ES_READONLY | WS_TABSTOP).At(370, 99, 60, 12);
    // The edit ends at 370 + 60 = 430, so the spin touches its right edge and the two look like
    // one control.
    t.Spin(IDC_FAULT_RECORD_SPIN, UDS_ARROWKEYS).At(430, 99, 10, 12);
    t.Button(IDC_FAULT_UNREPORTED, "Upload Unreported Fault Records", BS_PUSHBUTTON | WS_TABSTOP).At(318, 122, 124, 16);
}

const CCommandMapBase* CFaultRecordsPage::GetCommandMap() const
{
    using Map = CCommandMap<CFaultRecordsPage>;
    // Built once, on the first call, and shared by all pages of this class. The base map is passed
    // in so that the commands of CPropertyPage can still be found.
    static const Map map(CPropertyPage::GetCommandMap(), {Map::Control(BN_CLICKED, IDC_FAULT_UNREPORTED,
                                                                       &CFaultRecordsPage::OnUnreportedFaultRecords)});
    return &map;
}

bool CFaultRecordsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The template's voltage labels are only defaults; the relay's mode setting decides the final
    // wording.
    const std::array<std::string, 3> labels =
        HistoryRows::PhaseVoltageLabels(m_doc.m_config.m_alConfig[CConfig::kModeBits]);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_FAULT_KVA_LABEL + i, labels[size_t(i)]);
    // Record numbers count from 1, so a newly created page starts at the first record.
    m_nRecord = 1;
    // The upload talks to the relay, so the button is usable only on line. The state is read once
    // here and not followed afterwards.
    EnableDlgItem(IDC_FAULT_UNREPORTED, m_doc.m_model.m_bOnLine != 0);
    if (auto* spin = GetDlgItemAs<CSpinButton>(IDC_FAULT_RECORD_SPIN))
    {
        // The arrows run downwards: the up arrow steps to the next record.
        spin->SetRange(100, 0);
        spin->SetDeltaHandler(
            [this](int, int nDelta)
            {
                // The step is applied to m_nRecord, not to the position of the spin; the read-only
                // edit gets its number through kFields like any other value.
                StepRecord(nDelta);
                return true;
            });
    }
    return true;
}

bool CFaultRecordsPage::OnSetActive()
{
    // Reads the document again each time the page is activated, so records changed while another
    // page was in front are shown.
    UpdateDisplay();
    return CPropertyPage::OnSetActive();
}

// StepRecordNumber decides what happens at either end. Its result must remain a valid number
// counted from 1, because UpdateDisplay subtracts 1 and uses it as an index.
void CFaultRecordsPage::StepRecord(int nDelta)
{
    m_nRecord = HistoryRows::StepRecordNumber(m_nRecord, nDelta);
    UpdateDisplay();
}

void CFaultRecordsPage::UpdateDisplay()
{
    // Without its controls the page has nothing to fill; the first value field stands for all of
    // them.
    if (!GetDlgItem(IDC_FAULT_NUMBER))
        return;
    const bool bSpecial = m_doc.m_model.m_bSpecialFirmware != 0;
    // Record 1 is element 0 of the document's records.
    const CFaultRecordLong& record = HistoryRows::FaultRecords(m_doc)[size_t(m_nRecord - 1)];
    const CFaultRecordTexts texts =
        HistoryRows::FaultRecordTexts(record, m_nRecord, m_doc.m_model.m_bIecTable != 0, bSpecial);
    for (const CField& field : kFields)
        SetDlgItemText(field.m_nID, field.m_pfnText(texts));
    // Enabled or disabled on every update, so the controls follow the firmware flag of the
    // document.
    for (int nID : kZeroSequenceControls)
        EnableDlgItem(nID, bSpecial);
    if (bSpecial)
    {
        // The matching angles are already written through kFields; only these two magnitudes
        // depend on the flag.
        SetDlgItemText(IDC_FAULT_3V0_MAG, texts.m_str3V0Mag);
        SetDlgItemText(IDC_FAULT_3I0_MAG, texts.m_str3I0Mag);
    }
}

void CFaultRecordsPage::OnUnreportedFaultRecords()
{
    CWaitCursor wait;
    std::vector<std::string> messages;
    bool bSucceeded = false;
    {
        // The inner block destroys the upload and then the relay object before the display is
        // updated and the message boxes open. The messages and the outcome are therefore copied
        // out first.
        CBoundHistoryRelay relay(m_doc);
        // The upload's constructor requires a counter; its value is not read here.
        CCounter unused;
        CHistoryUpload upload(m_doc, relay, unused);
        const CHistoryUploadResult result = upload.UploadUnreportedFaultRecords();
        messages = result.m_astrMessages;
        bSucceeded = result.Succeeded(kUploadFaultRecords);
    }
    // The new records are shown before the boxes open, so the user reads the messages over current
    // data. A failed upload leaves the display as it was, but its messages still appear, one box
    // each.
    if (bSucceeded)
        UpdateDisplay();
    for (const std::string& message : messages)
        MessageBox(message, {}, MB_OK, this);
}
