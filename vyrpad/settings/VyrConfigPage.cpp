/*
 * Lays out one configuration record as clickable texts, edits a clicked one in a dialog, and
 * passes the record to and from the relay. The table from ConfigFields() drives both the layout
 * and the refresh, and FindConfigField leads from a clicked control back to its table row. An
 * accepted edit goes straight into the record behind m_pConfig, after which just the clicked text
 * is rewritten and the page marked modified. The relay state's model code decides which fields are
 * usable and whether the three-winding forms apply, and it is put into the record before either
 * transfer.
 */
#include "VyrConfigPage.h"

#include "SettingsManager.h"

#include "vyrpad/connect/VyrEnterStringDlg.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrConfigRules.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vyr
{
namespace
{
// The fields in three columns of eleven rows, in the order of the record's table.
constexpr int kConfigPageRows = 11;
} // namespace

CVyrConfigPage::CVyrConfigPage(CSettingsManager& manager, CVyrConfig* pConfig)
    : CBasePropertyPage(manager, kTabConfiguration), m_pConfig(pConfig),
      m_ranges([](const std::string& text) { MessageBox(text, {}, MB_OK); })
{
}

void CVyrConfigPage::BuildTemplate(CDialogTemplate& t)
{
    using namespace VyrConfigRules;
    t.Caption(SheetPageRow(kTabConfiguration).m_szCaption).DialogSize(490, 221);
    const auto& fields = ConfigFields();
    t.BeginGrid();
    for (int nRow = 0; nRow < kConfigPageRows; ++nRow)
    {
        t.Row();
        for (int nColumn = 0; nColumn < 3; ++nColumn)
        {
            // The table is read down the columns: row 0 takes fields 0, 11 and 22, row 1 takes 1,
            // 12 and 23.
            const int nField = nColumn * kConfigPageRows + nRow;
            // The grid has 33 places; with 32 fields the one at index 32, the last row of the
            // third column, stays empty.
            if (nField >= kConfigFieldCount)
                continue;
            const CConfigField& field = fields[static_cast<size_t>(nField)];
            const bool bName = field.m_eKind == EConfigKind::kUnitName;
            // A field whose label has no ID of its own gets IDC_STATIC, and RefreshDisplay then
            // leaves that label alone when it disables the field.
            t.Text(field.m_nLabel ? field.m_nLabel : int(IDC_STATIC), field.m_szLabel);
            // SS_NOTIFY makes the static text send STN_CLICKED, which OnCommand needs to open the
            // editor.
            t.Text(field.m_nValue, "", (bName ? SS_LEFT : SS_RIGHT) | SS_NOTIFY | SS_SUNKEN).Size(80, 11);
        }
    }
    t.EndGrid();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrConfigPage::OnInitDialog()
{
    using namespace VyrConfigRules;
    CBasePropertyPage::OnInitDialog();
    RefreshDisplay();
    return true;
}

bool CVyrConfigPage::OnSetActive()
{
    using namespace VyrConfigRules;
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

// The page keeps no copy of the code, so a refresh, a click and a transfer each go by what the
// relay state answers at that moment.
int CVyrConfigPage::ModelCode() const
{
    using namespace VyrConfigRules;
    return m_manager.State().DeriveModelCode();
}

void CVyrConfigPage::RefreshDisplay()
{
    using namespace VyrConfigRules;
    if (!IsInitialized())
        return;
    ShowFileSource();
    const int nModel = ModelCode();
    const bool bThree = HasThreeWindings(nModel);
    for (const CConfigField& field : ConfigFields())
    {
        const bool bEnabled = IsConfigFieldEnabled(field.m_nValue, nModel);
        // Without voltage inputs the VT fields keep whatever they showed.
        const bool bVoltageField = field.m_nValue == 1357 || field.m_nValue == 1358;
        if (!(bVoltageField && !HasVoltageInputs(nModel)))
            SetDlgItemText(field.m_nValue, ConfigFieldText(*m_pConfig, field, m_ranges, bThree));
        if (!bEnabled)
        {
            EnableDlgItem(field.m_nValue, false);
            if (field.m_nLabel)
                EnableDlgItem(field.m_nLabel, false);
        }
    }
}

// The field's kind picks the dialog. Each branch writes the record itself and sets bChanged, and
// the common end redraws the text and marks the page; when the first dialog is cancelled, bChanged
// stays false and nothing is touched.
void CVyrConfigPage::OnValueClick(int nID)
{
    using namespace VyrConfigRules;
    const CConfigField* field = FindConfigField(nID);
    if (!field)
        return;
    CResourceSwitch resources;
    const bool bThree = HasThreeWindings(ModelCode());
    CVyrConfig& config = *m_pConfig;
    bool bChanged = false;
    switch (field->m_eKind)
    {
    case EConfigKind::kUnitName:
    {
        CVyrEnterStringDlg dlg(this);
        dlg.m_strCaption = LoadVyrString(kEnterCaption);
        dlg.m_strLabel1 = LoadVyrString(field->m_nEditorLabel);
        dlg.m_bShowFirst = 1;
        dlg.m_strFirst = UnitNameText(config);
        if (dlg.DoModal() == IDOK)
        {
            StoreUnitName(config, dlg.m_strFirst);
            bChanged = true;
        }
        break;
    }
    case EConfigKind::kNumber:
    case EConfigKind::kProduct:
    case EConfigKind::kPhaseComp:
    {
        CVyrSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadVyrString(field->m_bSelect ? kSelectCaption : kEnterCaption);
        dlg.m_strLabel = LoadVyrString(field->m_nEditorLabel);
        // pValue points at the number to edit, with bThree taking part in the lookup, so the write
        // after the dialog needs no second search.
        int32_t* pValue = ConfigNumberOf(config, *field, bThree);
        m_ranges.GetSettingRange(dlg.m_entry.m_row, ConfigRowOf(config, *field));
        dlg.m_entry.m_bMultiply = field->m_eKind == EConfigKind::kPhaseComp;
        dlg.m_entry.m_lValue = *pValue;
        if (dlg.DoModal() == 1)
        {
            *pValue = dlg.m_entry.m_lValue;
            bChanged = true;
        }
        break;
    }
    case EConfigKind::kChoice:
    case EConfigKind::kModeBit:
    case EConfigKind::kTestPassword:
    {
        const CConfigChoices choices = ConfigChoicesOf(config, *field, bThree);
        CVyrSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadVyrString(field->m_bSelect ? kSelectCaption : kEnterCaption);
        dlg.m_strLabel = LoadVyrString(field->m_nEditorLabel);
        dlg.m_bChoice = 1;
        dlg.m_pChoiceTexts = choices.m_pTexts;
        dlg.m_nChoiceCount = choices.m_nCount;
        dlg.m_nChoice = choices.m_nSelected;
        if (dlg.DoModal() != 1)
            break;
        // The choice is stored and counted as a change before a password is asked for, so
        // cancelling the password dialog still leaves the page modified.
        StoreConfigChoice(config, *field, dlg.m_nChoice, bThree);
        bChanged = true;
        // Among the test password's choices, only 1 goes on to the password dialog; the other
        // kinds are finished here.
        if (field->m_eKind != EConfigKind::kTestPassword || dlg.m_nChoice != 1)
            break;
        CVyrEnterStringDlg password(this);
        password.m_strCaption = LoadVyrString(kChangePasswordCaption);
        password.m_strLabel3 = LoadVyrString(kOldTestPasswordLabel);
        password.m_strLabel1 = LoadVyrString(kNewTestPasswordLabel);
        password.m_strLabel2 = LoadVyrString(kReenterTestPasswordLabel);
        password.m_bShowFirst = 1;
        password.m_bShowSecond = 1;
        // Both edits open with fixed fill texts instead of the record's password.
        password.m_strFirst = kTestPasswordFirstFill;
        password.m_strSecond = kTestPasswordSecondFill;
        const bool bOK = password.DoModal() == IDOK;
        // FinishTestPasswordChange stands left of the &&, so it runs after Cancel as well and
        // learns of it through bOK. The error message appears only when OK was pressed and the
        // change was refused.
        if (!FinishTestPasswordChange(config, bOK, password.m_strFirst, password.m_strSecond) && bOK)
            MessageBox(LoadVyrString(kPasswordError), {}, MB_OK | MB_ICONEXCLAMATION);
        break;
    }
    }
    if (!bChanged)
        return;
    SetDlgItemText(nID, ConfigFieldText(config, *field, m_ranges, bThree));
    SetPageModified(true);
}

bool CVyrConfigPage::OnCommand(int nID, int nCode)
{
    using namespace VyrConfigRules;
    if (nCode == STN_CLICKED && FindConfigField(nID))
    {
        // QPointer turns null if the widget is destroyed while the dialog is open, so the focus is
        // given back only to a widget that still exists.
        QPointer<QWidget> focus = QApplication::focusWidget();
        OnValueClick(nID);
        if (focus)
            focus->setFocus();
        return true;
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CVyrConfigPage::StoreModelCode()
{
    using namespace VyrConfigRules;
    m_pConfig->m_nRelayType = ModelCode();
}

int CVyrConfigPage::DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage)
{
    using namespace VyrConfigRules;
    // Must come before the transfer, so that the record already holds the current model code when
    // it is sent.
    StoreModelCode();
    const bool bSent = m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage);
    m_manager.State().m_strUnitName = UnitNameText(*m_pConfig);
    return bSent ? 1 : 0;
}

int CVyrConfigPage::UploadFromRelay(bool bSinglePage)
{
    using namespace VyrConfigRules;
    StoreModelCode();
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    m_manager.State().m_strUnitName = UnitNameText(*m_pConfig);
    m_manager.OnPageUploaded(GetTab());
    // In an upload of more than this page the texts are not redrawn here; OnSetActive refreshes
    // them when the page is next shown.
    if (bSinglePage)
        RefreshDisplay();
    return 1;
}
} // namespace vyr
