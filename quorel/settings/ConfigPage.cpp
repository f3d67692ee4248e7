/*
 * Shows and edits the relay's CConfig record on a three-column page. The kNumbers table binds
 * number fields to record members for the value editor, while kColumns lays out the whole page.
 * UpdateDisplay normalises the document's record, lets the base class refresh, then fills in the
 * choices and greys, hides or relabels fields by the ConfigRules layout. OnCommand picks an editor
 * by control id. Choice, unit name and password edits change m_record first and then copy it whole
 * into the document, so the two must be kept in step.
 */
#include "ConfigPage.h"

#include "OciFrontPanelDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/connect/EnterStringDlg.h"
#include "quorel/controls/ColorLabel.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/settings/model/ConfigRules.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

using namespace ConfigRules;

namespace
{
using CConfigBinding = CValueBinding<CConfig>;

// Starts from a zeroed binding and sets the members the page needs. Whether the field may be
// disabled follows from the kind: kKindDisable gives 1, any other kind 0. OnCommand can still
// override that flag on its own copy.
constexpr CConfigBinding Number(int nControl, CConfigBinding::CMember fnMember, int nIndexEntry, unsigned nLabel,
                                int nKind = CSettingValueEditor::kKindPlain, unsigned nCaption = 0)
{
    CConfigBinding binding{};
    binding.m_nControl = nControl;
    binding.m_fnMember = fnMember;
    binding.m_nIndexEntry = nIndexEntry;
    binding.m_nRangeRow = -1;
    binding.m_nLabel = nLabel;
    binding.m_nKind = nKind;
    binding.m_bAllowDisable = nKind == CSettingValueEditor::kKindDisable ? 1 : 0;
    binding.m_nCaption = nCaption;
    return binding;
}
// Accessor for one element of m_alConfig, chosen at compile time so that kNumbers can stay
// constexpr.
template <int nElement> constexpr CConfigBinding::CMember Element = Slot<&CConfig::m_alConfig, nElement, CConfig>;

// The number fields and the string numbers of the editor's labels.
constexpr CConfigBinding kNumbers[] = {
    Number(kPhaseCtRatio, Element<CConfig::kPhaseCtRatio>, CConfig::kIndexPhaseCtRatio, 45216),
    Number(kNeutralCtRatio, Element<CConfig::kNeutralCtRatio>, CConfig::kIndexNeutralCtRatio, 45217),
    Number(kVtRatio, Element<CConfig::kVtRatio>, CConfig::kIndexVtRatio, 45218),
    Number(1354, Element<CConfig::kPositiveReactance>, CConfig::kIndexPositiveReactance, 45220),
    Number(1355, Element<CConfig::kPositiveResistance>, CConfig::kIndexPositiveResistance, 45221),
    Number(1356, Element<CConfig::kZeroReactance>, CConfig::kIndexZeroReactance, 45222),
    Number(1357, Element<CConfig::kZeroResistance>, CConfig::kIndexZeroResistance, 45223),
    Number(1358, Element<CConfig::kLineLength>, CConfig::kIndexLineLength, 45224),
    Number(1359, Element<CConfig::kTripFailureTime>, CConfig::kIndexTripFailureTime, 45225),
    Number(kCloseFailureTime, Element<CConfig::kCloseFailureTime>, CConfig::kIndexCloseFailureTime, 45226,
           CSettingValueEditor::kKindDisable),
    Number(1378, Member<&CConfig::m_nLcdContrast, CConfig>, CConfig::kIndexLcdContrast, 45243),
    Number(kSeI0CtRatio, Element<CConfig::kSensitiveEarthCtRatio>, CConfig::kIndexSensitiveEarthCtRatio, 45367),
    Number(kSeV0PtRatio, Member<&CConfig::m_nVbusRatio, CConfig>, CConfig::kIndexVbusRatio, 45368),
    Number(kSlowTripTime, Member<&CConfig::m_nSlowTripTime, CConfig>, CConfig::kIndexSlowTripTime, 113,
           CSettingValueEditor::kKindDisable, IDS_SELECT_CAPTION),
};

// Returns a pointer into the constant table, or nullptr for a control that is not a number field.
// OnCommand relies on that null to pass other ids on to the base class.
const CConfigBinding* FindNumber(int nControl)
{
    for (const CConfigBinding& binding : kNumbers)
        if (binding.m_nControl == nControl)
            return &binding;
    return nullptr;
}

// The page's three columns, top to bottom: each a label (its id where the page greys or hides it) and a field.
struct CCell
{
    // IDC_STATIC where the page has no need to address the label later.
    int m_nLabel;
    // Null only in the button cell, which BuildTemplate handles before it reads a label.
    const char* m_szLabel;
    int m_nField;
};
// Each column must fill all the rows. A shorter list would still compile, but its last cells would
// be zeroed and BuildTemplate would add them with a null label and control 0.
constexpr int kConfigRows = 13;
constexpr CCell kColumns[3][kConfigRows] = {
    {{IDC_STATIC, "Phase CT Ratio", kPhaseCtRatio},
     {kNeutralCtLabel, "Neutral CT Ratio", kNeutralCtRatio},
     {IDC_STATIC, "VT Ratio", kVtRatio},
     {IDC_STATIC, "VT Connection", kVtConnection},
     {kSeI0Label, "SE (I0) CT Ratio", kSeI0CtRatio},
     {kSeV0Label, "SE V0 PT Ratio", kSeV0PtRatio},
     {IDC_STATIC, "Positive Sequence Reactance /mi (km)", 1354},
     {IDC_STATIC, "Positive Sequence Resistance /mi (km)", 1355},
     {IDC_STATIC, "Zero Sequence Reactance /mi (km)", 1356},
     {IDC_STATIC, "Zero Sequence Resistance /mi (km)", 1357},
     {IDC_STATIC, "Line Length - mi (km)", 1358},
     {IDC_STATIC, "Trip Failure Time", 1359},
     {IDC_STATIC, "Close Failure Time", kCloseFailureTime}},
    {{kSlowTripLabel, "Slow Trip Time", kSlowTripTime},
     {IDC_STATIC, "Phase Rotation", 1361},
     {IDC_STATIC, "Protection Mode", 1362},
     {kResetModeLabel, "Reset Mode", kResetMode},
     {IDC_STATIC, "Alt 1 Setting Enable", 1365},
     {IDC_STATIC, "Alt 2 Setting Enable", 1366},
     {IDC_STATIC, "Multi Device Trip Mode", 1367},
     {IDC_STATIC, "Cold Load Timer Mode", 1368},
     {IDC_STATIC, "79V (O->IU<) Timer Mode", 1369},
     {IDC_STATIC, "Voltage Display Mode", 1370},
     {IDC_STATIC, "Zone Sequence", 1371},
     {IDC_STATIC, "Target Display Mode", 1372},
     {kVcnInvertLabel, "Vcn Invert Mode", kVcnInvert}},
    {{IDC_STATIC, "Local Edit", 1373},
     {IDC_STATIC, "Remote Edit", kRemoteEdit},
     {IDC_STATIC, "Meter Mode", 1374},
     {kLcdLightLabel, "LCD Light", kLcdLight},
     {IDC_STATIC, "LCD Contrast", 1378},
     {IDC_STATIC, "Demand Meter - Minutes", 1377},
     {IDC_STATIC, "Unit Name/ID", kUnitName},
     {IDC_STATIC, "Change Test Password?", kChangeTestPassword},
     {kOciButtonsLabel, "OCI Ctrl Buttons", kOciButtons},
     {kBreakerButtonsLabel, "Brkr Ctrl Buttons", ConfigRules::kBreakerButtons},
     {kBarrelShifterALabel, "Barrel Shifter A", kBarrelShifterA},
     {kBarrelShifterBLabel, "Barrel Shifter B", kBarrelShifterB},
     {IDC_STATIC, nullptr, kFrontPanelButton}},
};

constexpr const char* kFirstNewPassword = "1234"; // pre-filled so that both entries must be typed
constexpr const char* kSecondNewPassword = "4321";
} // namespace

CConfigPage::CConfigPage(CQuorelDoc& doc) : CRecordPage(doc, kPageConfiguration, &CQuorelDoc::m_config, kNumbers)
{
    RegisterSharedControls();
}

// The table is stored by column but the grid is filled by row, so each pass takes the cell at the
// same index from all three columns.
void CConfigPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Configuration").DialogSize(491, 221);
    // SS_NOTIFY makes a static control report clicks. Without it the value fields would never send
    // the STN_CLICKED that OnCommand waits for.
    constexpr unsigned kValue = SS_CENTER | SS_NOTIFY | SS_SUNKEN;
    t.BeginGrid();
    for (int nRow = 0; nRow < kConfigRows; ++nRow)
    {
        t.Row();
        for (const auto& column : kColumns)
        {
            const CCell& cell = column[nRow];
            // The button carries its own caption and takes the place of both label and field,
            // hence the continue.
            if (cell.m_nField == kFrontPanelButton)
            {
                t.Button(kFrontPanelButton, "OCI Front Panel Select", BS_PUSHBUTTON | WS_TABSTOP).Size(0, 13);
                continue;
            }
            t.Text(cell.m_nLabel, cell.m_szLabel);
            // Remote Edit needs a text colour set at run time, so it is a colour label instead of
            // a plain static. It has no SS_NOTIFY, as it cannot be edited here.
            if (cell.m_nField == kRemoteEdit)
                t.Control(kColorLabelKind, kRemoteEdit, "", SS_CENTER | SS_SUNKEN).Size(56, 11);
            else
                t.Text(cell.m_nField, "", kValue).Size(cell.m_nField == kUnitName ? 66 : 56, 11);
        }
    }
    t.EndGrid();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CConfigPage::UpdateDisplay()
{
    const CConfigFacts facts = FactsOf(m_doc);
    const CConfigLayout layout = LayoutOf(facts);
    const int nState = m_doc.m_model.m_anTabState[static_cast<size_t>(GetRow().m_nState)];
    // This takes the document's own record, not m_record, so it has to come before the base
    // class's display and the reads of m_record below.
    Normalise(m_doc.m_config, facts, nState);
    CRecordPage::UpdateDisplay();

    for (const CChoiceField& field : ChoiceFields())
        SetDlgItemText(field.m_nControl, ChoiceText(m_record, field));
    SetDlgItemText(kUnitName, UnitName(m_record));
    // Green when the remote edit bit is set in the mode bits, red when it is clear.
    if (auto* remote = GetDlgItemAs<CColorLabel>(kRemoteEdit))
        remote->SetTextColor((m_record.m_alConfig[CConfig::kModeBits] & CConfig::kModeRemoteEdit) ? QColor(0, 128, 0)
                                                                                                  : QColor(192, 0, 0));

    // Both helpers take a field together with its label, so that the two change state as one.
    auto show = [this](std::initializer_list<int> ids, bool bShow)
    {
        for (int nID : ids)
            ShowDlgItem(nID, bShow);
    };
    auto enable = [this](std::initializer_list<int> ids, bool bEnable)
    {
        for (int nID : ids)
            EnableDlgItem(nID, bEnable);
    };
    // The placeholders for fields the relay lacks go in after the base display, which would
    // otherwise put the stored number back over them. Only the shown text changes; the record
    // keeps its value. The neutral ratio shows "0", the others the kNotFitted text.
    if (!layout.m_bNeutralCtEnabled)
        SetDlgItemText(kNeutralCtRatio, "0");
    enable({kNeutralCtRatio, kNeutralCtLabel}, layout.m_bNeutralCtEnabled);
    if (!layout.m_bResetModeEnabled)
        SetDlgItemText(kResetMode, LoadString(kNotFitted));
    enable({kResetMode, kResetModeLabel}, layout.m_bResetModeEnabled);
    if (!layout.m_bSeI0Enabled)
        SetDlgItemText(kSeI0CtRatio, LoadString(kNotFitted));
    enable({kSeI0CtRatio, kSeI0Label}, layout.m_bSeI0Enabled);
    // This label's wording depends on the relay, so it is set whether or not the field is enabled.
    SetDlgItemText(kSeV0Label, layout.m_szSeV0Label);
    if (!layout.m_bSeV0Enabled)
        SetDlgItemText(kSeV0PtRatio, LoadString(kNotFitted));
    enable({kSeV0PtRatio, kSeV0Label}, layout.m_bSeV0Enabled);
    // From here on, fields that do not apply are hidden instead of greyed, except the LCD light at
    // the end.
    show({kVcnInvert, kVcnInvertLabel}, layout.m_bVcnInvertShown);
    show({kOciButtons, kOciButtonsLabel, ConfigRules::kBreakerButtons, kBreakerButtonsLabel},
         layout.m_bControlButtonsShown);
    show({kBarrelShifterA, kBarrelShifterALabel, kBarrelShifterB, kBarrelShifterBLabel}, layout.m_bBarrelShiftersShown);
    show({kFrontPanelButton}, layout.m_bFrontPanelButtonShown);
    show({kSlowTripTime, kSlowTripLabel}, layout.m_bSlowTripShown);
    enable({kLcdLight, kLcdLightLabel}, layout.m_bLcdLightEnabled);
}

// Copies the whole record, not just the edited field. A change made to the document's CConfig
// alone would be overwritten here, which is why OpenFrontPanel refreshes the page after its
// dialog.
void CConfigPage::Store()
{
    m_doc.m_config = m_record;
    MarkModified();
}

// The id must belong to a choice field, because the lookup result is used without a test.
// OnCommand checks this first, and ChangeTestPassword passes a fixed id.
bool CConfigPage::EditChoice(int nID)
{
    const CChoiceField* field = FindChoiceField(nID);
    const CConfigLayout layout = LayoutOf(FactsOf(m_doc));
    CSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadString(IDS_SELECT_CAPTION);
    dlg.m_strLabel = LoadString(field->m_nEditorLabel);
    dlg.m_bListMode = 1;
    dlg.m_pChoices = field->m_fnTexts(m_record);
    // The relay decides how many VT connections are offered, so that list can be cut short; other
    // lists use their full length.
    dlg.m_nChoiceCount = nID == kVtConnection ? layout.m_nVtConnections : field->m_nTexts;
    const int32_t lChoice = ChoiceOf(m_record, *field);
    // A stored choice outside the list opens on the first entry: with 3 entries, a stored 3 or -1
    // selects 0. The record keeps the old value unless the dialog ends with 1.
    dlg.m_nSelected = lChoice >= 0 && lChoice < dlg.m_nChoiceCount ? lChoice : 0;
    if (dlg.DoModal() != 1)
        return false;
    StoreChoice(m_record, *field, dlg.m_nSelected);
    SetDlgItemText(nID, dlg.m_strSelected);
    Store();
    return true;
}

void CConfigPage::EditUnitName()
{
    CEnterStringDlg dlg(this);
    dlg.m_strCaption = LoadString(IDS_ENTER_CAPTION);
    dlg.m_strLabel1 = LoadString(kUnitNameLabel);
    dlg.m_bShowFirst = 1;
    dlg.m_strFirst = UnitName(m_record);
    if (dlg.DoModal() != IDOK)
        return;
    StoreUnitName(m_record, dlg.m_strFirst);
    // Read back from the record instead of the dialog, so the field shows the name as it was
    // stored.
    SetDlgItemText(kUnitName, UnitName(m_record));
    Store();
}

// Asks the yes/no choice first and goes on only if the answer was changed to 1. EditChoice has by
// then stored that 1 and reported the edit, so the paths below only copy the record and do not
// call MarkModified again. A cancelled or rejected password sets the answer back to 0.
void CConfigPage::ChangeTestPassword()
{
    if (!EditChoice(kChangeTestPassword) || m_record.m_bChangeTestPassword != 1)
        return;
    CEnterStringDlg dlg(this);
    dlg.m_strCaption = LoadString(IDS_CHANGE_PASSWORD_CAPTION);
    dlg.m_strLabel1 = LoadString(IDS_ENTER_NEW_PASSWORD);
    dlg.m_strLabel2 = LoadString(IDS_REENTER_NEW_PASSWORD);
    dlg.m_bShowFirst = 1;
    dlg.m_bShowSecond = 1;
    dlg.m_bMaskFirst = 1;
    dlg.m_strFirst = kFirstNewPassword;
    dlg.m_strSecond = kSecondNewPassword;
    const bool bOk = dlg.DoModal() == IDOK;
    if (bOk && IsValidNewTestPassword(dlg.m_strFirst, dlg.m_strSecond))
    {
        StoreTestPassword(m_record, dlg.m_strFirst);
        m_doc.m_config = m_record;
        return;
    }
    // No new password: the question goes back to its first choice.
    m_record.m_bChangeTestPassword = 0;
    // The document already holds the 1 that EditChoice stored, so the reset must be copied there
    // as well.
    m_doc.m_config = m_record;
    SetDlgItemText(kChangeTestPassword, ChoiceText(m_record, *FindChoiceField(kChangeTestPassword)));
    // Cancelling is silent; only a pair that was entered and refused gets the message.
    if (bOk)
        MessageBox(LoadString(kPasswordError), {}, MB_ICONEXCLAMATION);
}

// The dialog is given the document's record, so the page's copy goes in first. The closing
// UpdateDisplay brings the page back in line; otherwise the next Store could write older values
// over those set in the dialog.
void CConfigPage::OpenFrontPanel()
{
    m_doc.m_config = m_record;
    COciFrontPanelDlg dlg(m_doc.m_config, this);
    dlg.DoModal();
    if (dlg.m_bModified)
        MarkModified();
    UpdateDisplay();
}

bool CConfigPage::OnCommand(int nID, int nCode)
{
    // STN_CLICKED and BN_CLICKED are both 0, so this one test lets through clicks on the value
    // fields and on the front panel button.
    if (nCode != STN_CLICKED)
        return CRecordPage::OnCommand(nID, nCode);
    if (nID == kFrontPanelButton)
        return OpenFrontPanel(), GotoDlgCtrl(nID), true;
    if (nID == kUnitName)
        return EditUnitName(), true;
    // Must come before the general choice test below. This control is a choice field too, and
    // would otherwise get only its list and never the password prompts.
    if (nID == kChangeTestPassword)
        return ChangeTestPassword(), true;
    if (nID == kRemoteEdit)
        return true; // shown only
    if (FindChoiceField(nID))
        return EditChoice(nID), true;
    if (const CConfigBinding* number = FindNumber(nID))
    {
        // Works on a copy because the table is constant, while the label of one field and the
        // disable option of another depend on the relay.
        CConfigBinding binding = *number;
        const CConfigLayout layout = LayoutOf(FactsOf(m_doc));
        if (nID == kSeV0PtRatio)
            binding.m_nLabel = layout.m_nSeV0EditorLabel;
        // Replaces the 1 that Number derived from the field's kind.
        if (nID == kCloseFailureTime)
            binding.m_bAllowDisable = layout.m_bCloseFailureDisable ? 1 : 0;
        EditValue(binding);
        return true;
    }
    return CRecordPage::OnCommand(nID, nCode);
}
