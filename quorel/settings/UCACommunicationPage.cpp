/*
 * Shows and edits the document's UCA network settings, mostly through a table of fields keyed by
 * control id. BuildTemplate takes the labels from that table, UpdateDisplay fills the values, and
 * a click on a value goes through OnCommand to EditField, which asks for new text and stores it.
 * The IP address bypasses the table: its control reports each change and the bytes go straight to
 * the document. Both ways write to the document at once and mark the page modified.
 */
#include "UCACommunicationPage.h"

#include "IpAddressCtrl.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/connect/EnterStringDlg.h"
#include "quorel/settings/model/UcaFields.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

using namespace UcaFields;

namespace
{
// SS_NOTIFY is what makes a static control report clicks; without it OnCommand would get no
// STN_CLICKED and the values could not be edited.
constexpr unsigned kValue = SS_LEFT | SS_NOTIFY | SS_SUNKEN;
constexpr unsigned kReadOnly = ES_LEFT | ES_READONLY;

void UcaFieldRow(CDialogTemplate& t, int nControl, int nWidth)
{
    // The result is used unchecked, so nControl must be in the field table.
    const CUcaField* field = FindField(nControl);
    t.Row().Text(IDC_STATIC, field->m_szLabel).Text(nControl, "", kValue).Size(nWidth, 11);
}

constexpr const char* kIecLabels[kIecFields] = {"In  ADDRESS", "Out  ADDRESS", "In Name",
                                                "Out Name",    "Out Dset",     "Out Dset Ver"};
} // namespace

CUCACommunicationPage::CUCACommunicationPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageUcaCommunication) {}

void CUCACommunicationPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("UCA Communications").DialogSize(491, 221);
    t.BeginFrame();
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "AP Title").Edit(kApTitle, kReadOnly).Size(112, 11);
    UcaFieldRow(t, 3867, 112);
    UcaFieldRow(t, 3868, 112);
    UcaFieldRow(t, 3890, 112);
    t.EndGrid();
    t.BeginGroup(IDC_STATIC, "Local");
    t.BeginGrid();
    for (int nControl : {3869, 3872, 3873, 3874})
        UcaFieldRow(t, nControl, 112);
    t.Row().Text(IDC_STATIC, "MAC Address").Edit(kMacAddress, kReadOnly).Size(112, 11);
    UcaFieldRow(t, 3875, 112);
    UcaFieldRow(t, 3876, 112);
    t.EndGrid();
    t.EndGroup();
    t.EndFrame();
    t.BeginGroup(IDC_STATIC, "Transport");
    t.BeginGrid();
    // Consecutive ids, 3877 to 3887, give eleven rows; each of them needs an entry in the field
    // table.
    for (int nControl = 3877; nControl <= 3887; ++nControl)
        UcaFieldRow(t, nControl, 50);
    t.EndGrid();
    t.EndGroup();
    t.BeginFrame();
    t.BeginGroup(IDC_STATIC, "GOOSE");
    t.BeginGrid();
    UcaFieldRow(t, 3888, 80);
    UcaFieldRow(t, 3889, 80);
    t.EndGrid();
    t.EndGroup();
    t.Row().Text(IDC_STATIC, "IP Network Address");
    t.Row()
        .Custom(
            kIpAddress, [](QWidget* parent) { return new CIpAddressCtrl(parent); }, WS_TABSTOP)
        .Size(90, 12);
    t.BeginGroup(IDC_STATIC, "IEC");
    t.BeginGrid();
    // Row n uses control kFirstIecField + n, the numbering UpdateDisplay relies on, so kIecLabels
    // has to keep its order.
    for (int n = 0; n < kIecFields; ++n)
        t.Row().Text(IDC_STATIC, kIecLabels[n]).Edit(kFirstIecField + n, kReadOnly).Size(60, 11).Disabled();
    t.EndGrid();
    t.EndGroup();
    t.EndFrame();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CUCACommunicationPage::OnInitDialog()
{
    CSettingsPage::OnInitDialog();
    if (auto* ip = GetDlgItemAs<CIpAddressCtrl>(kIpAddress))
    {
        // The zero address is set before the handler is attached, so this first fill cannot reach
        // the document or mark the page modified.
        ip->SetAddress({0, 0, 0, 0});
        ip->m_onFieldChanged = [this] { OnFieldChangedIpAddress(); };
    }
    return true;
}

void CUCACommunicationPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    CUCASettingsData& block = m_doc.m_ucaCommunication.m_data;
    SetDlgItemText(kApTitle, ApTitleText(block));
    SetDlgItemText(kMacAddress, MacAddressText(block));
    for (const CUcaField& field : Fields())
        SetDlgItemText(field.m_nControl, FieldText(block, field));
    // The IEC fields take nothing from the document: each refresh empties and disables them.
    for (int n = 0; n < kIecFields; ++n)
    {
        SetDlgItemText(kFirstIecField + n, {});
        EnableDlgItem(kFirstIecField + n, false);
    }
    if (auto* ip = GetDlgItemAs<CIpAddressCtrl>(kIpAddress))
        ip->SetAddress(
            {block.m_abIpAddress[0], block.m_abIpAddress[1], block.m_abIpAddress[2], block.m_abIpAddress[3]});
}

// Expects an id that is in the field table, which OnCommand checks before calling. Cancel leaves
// the document, the shown text and the modified mark alone.
void CUCACommunicationPage::EditField(int nID)
{
    const CUcaField& field = *FindField(nID);
    CUCASettingsData& block = m_doc.m_ucaCommunication.m_data;
    // For the authentication field this is the mask, so the dialog opens on '*' characters and the
    // comparison below can tell an untouched entry from a new one.
    const std::string shown = FieldText(block, field);
    CEnterStringDlg dlg(this);
    dlg.m_strCaption = LoadString(IDS_ENTER_CAPTION);
    dlg.m_strLabel1 = LoadString(field.m_nPrompt);
    dlg.m_bShowFirst = 1;
    dlg.m_bLongText = 1;
    dlg.m_strFirst = shown;
    dlg.m_nCheck = field.m_nCheck;
    dlg.m_bMaskFirst = field.m_eKind == kAuthentication ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return;
    // The authentication field opens on its mask: left as it was, it is no new value.
    if (field.m_eKind == kAuthentication && dlg.m_strFirst == shown)
        return;
    // An entry that StoreEntry refuses is dropped: the label keeps its text and the page is not
    // marked modified.
    if (!StoreEntry(block, field, dlg.m_strFirst))
        return;
    // The typed text until the next refresh; the authentication value only as its mask.
    SetDlgItemText(nID, field.m_eKind == kAuthentication ? MaskedAuthentication(block) : dlg.m_strFirst);
    MarkModified();
}

void CUCACommunicationPage::OnFieldChangedIpAddress()
{
    auto* ip = GetDlgItemAs<CIpAddressCtrl>(kIpAddress);
    if (!ip)
        return;
    // Runs at each field change the control reports, so the document follows the typing without
    // waiting for a commit.
    StoreIpAddress(m_doc.m_ucaCommunication.m_data, ip->GetAddress());
    MarkModified();
}

bool CUCACommunicationPage::OnCommand(int nID, int nCode)
{
    // Consumes only clicks on controls in the field table; other commands, and other notifications
    // from these controls, go on to the base page.
    if (nCode == STN_CLICKED && FindField(nID))
        return EditField(nID), true;
    return CSettingsPage::OnCommand(nID, nCode);
}
