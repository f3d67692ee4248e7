/*
 * Lets the user tick which settings tabs to work with and keeps the sheet's buttons in line with
 * that choice. The check boxes and the flags of m_selection are matched by control id in
 * DoDataExchange. Clicks on a box, on Select All or on Remove All, as well as entering and leaving
 * the page, end in UpdateSheetButtons, which reads the boxes again and passes the outcome to the
 * sheet.
 */
#include "InitSettingsPage.h"

#include "SettingsSheet.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The boxes of the "Tab Select" group: id, text and place in dialog units.
struct CBoxPlace
{
    int m_nID;
    const char* m_szText;
    int x;
    int y;
};

constexpr CBoxPlace kBoxes[] = {
    {1097, "Primary", 23, 50},
    {1098, "Configuration", 23, 68},
    {1099, "Programmable I/O", 23, 86},
    {1093, "Master Trip Output", 23, 104},
    {1092, "Waveform Capture", 23, 122},
    {1086, "Alternate 1", 23, 140},
    {1095, "Counters", 129, 50},
    {1082, "Alarm", 129, 68},
    {1084, "Breaker Fail", 129, 86},
    {1085, "FLI Index && User Names", 129, 104},
    {1087, "Alternate 2", 129, 122},
    {1088, "ULI/ULO Configuration", 129, 140},
    {1089, "ULO Names", 226, 50},
    {1091, "Communications", 226, 68},
    {1090, "Global Register Mapping", 226, 86},
    {1083, "User Definable Registers", 226, 104},
    {1096, "Miscellaneous", 226, 122},
    {3914, "UCA Communications", 227, 139},
    {3933, "DNP Parameters", 336, 51},
    {3756, "PQM", 336, 68},
};
// This compares the counts alone; the ids must also match those of CInitSettingsSelection::kBoxes,
// or a flag would be exchanged with a control that is not on the page.
static_assert(std::size(kBoxes) == CInitSettingsSelection::kBoxes.size(), "one box a selection flag");

bool IsKzr4300X(int nRelayType)
{
    return nRelayType >= 6 && nRelayType <= 8;
}
} // namespace

CInitSettingsPage::CInitSettingsPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageInitSettings) {}

void CInitSettingsPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Settings").DialogSize(491, 221);
    t.Check(IDC_SELECT_ALL, "Select All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(19, 12, 52, 14);
    t.Check(IDC_REMOVE_ALL, "Remove All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(90, 12, 52, 14);
    t.GroupBox(IDC_TAB_SELECT_GROUP, "Tab Select").At(13, 36, 407, 121);
    for (const CBoxPlace& box : kBoxes)
    {
        // Each box reaches to the next column.
        const int cx = box.x < 129 ? 104 : box.x < 226 ? 95 : box.x < 336 ? 107 : 78;
        t.Check(box.m_nID, box.m_szText, BS_AUTOCHECKBOX | WS_TABSTOP).At(box.x, box.y, cx, 10);
        if (box.m_nID == CInitSettingsSelection::kPqmBox)
            t.Hidden();
    }
    t.Text(IDC_PAGE_FILE_LABEL, "Data from a File: ").At(18, 167, 56, 8);
    t.Text(IDC_PAGE_FILE_NAME, "").At(74, 165, 256, 21);
}

void CInitSettingsPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    // Flag is dereferenced unchecked, so each id in kBoxes must have a flag.
    for (int nBox : CInitSettingsSelection::kBoxes)
        DDX_Check(pDX, nBox, *m_selection.Flag(nBox));
}

bool CInitSettingsPage::OnInitDialog()
{
    CSettingsPage::OnInitDialog();
    // Relay types 6 to 8 do not show the ULI/ULO Configuration, Breaker Fail and ULO Names boxes.
    if (IsKzr4300X(m_doc.m_model.m_nRelayType))
        for (int nBox : {1088, 1084, 1089})
            ShowDlgItem(nBox, false);
    // The file line appears just for a document opened from a file. It is set once here, since
    // UpdateDisplay leaves it alone.
    ShowDlgItem(IDC_PAGE_FILE_LABEL, m_doc.m_bOpenedFromFile != 0);
    ShowDlgItem(IDC_PAGE_FILE_NAME, m_doc.m_bOpenedFromFile != 0);
    SetDlgItemText(IDC_PAGE_FILE_NAME, m_doc.m_bOpenedFromFile ? m_doc.m_astrPath[0] : std::string());
    if (HasDfrCapture({m_doc.m_model.m_nRelayType, m_doc.m_model.m_fFirmware, m_doc.m_model.m_bSpecialFirmware != 0}))
        SetDlgItemText(IDC_SELECT_CAPTURE, "DFR Capture");
    return true;
}

void CInitSettingsPage::UpdateDisplay()
{
    // The first page shows no values; its file line stays as the page opened.
}

void CInitSettingsPage::EnableSelectionBox(int nBox, bool bEnable)
{
    EnableDlgItem(nBox, bEnable);
}

void CInitSettingsPage::UpdateSheetButtons(int bForce)
{
    // The flags are refreshed from the boxes first, because AnySelected below looks at the flags
    // and not at the controls.
    UpdateData(true);
    CSettingsSheet* sheet = GetSettingsSheet();
    if (!sheet)
        return;
    // While the page is being entered the sheet still names the page being left.
    const bool bActive = m_bEntering || sheet->GetActivePage() == this || !sheet->GetActivePage();
    sheet->UpdateTabStates(CInitSettingsSelection::ButtonsUsable(bForce != 0, bActive, m_selection.AnySelected()));
}

bool CInitSettingsPage::OnSetActive()
{
    // The flag must be set before the update, or the page would count as inactive while the sheet
    // still names another page. It is cleared at once so that later updates rely on GetActivePage.
    m_bEntering = true;
    UpdateSheetButtons(0);
    m_bEntering = false;
    return CPropertyPage::OnSetActive();
}

bool CInitSettingsPage::OnKillActive()
{
    // Leaving passes 1 as bForce, so ButtonsUsable is told to force the state instead of going by
    // the ticks alone.
    UpdateSheetButtons(1);
    return CPropertyPage::OnKillActive();
}

bool CInitSettingsPage::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == IDC_SELECT_ALL)
            return OnSelectAll(), true;
        if (nID == IDC_REMOVE_ALL)
            return OnRemoveAll(), true;
        // Flag returns null for an id that is not a selection box, and such clicks fall through to
        // the base class.
        if (m_selection.Flag(nID))
            return UpdateSheetButtons(0), true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}

void CInitSettingsPage::OnSelectAll()
{
    UpdateData(true);
    m_selection.SelectAll(m_doc.m_model.m_anTabState);
    // The new flags must reach the boxes before UpdateSheetButtons, which reads the boxes back; in
    // the other order the old ticks would overwrite the selection just made.
    UpdateData(false);
    UpdateSheetButtons(0);
}

void CInitSettingsPage::OnRemoveAll()
{
    UpdateData(true);
    m_selection.RemoveAll();
    // As in OnSelectAll, the cleared flags go to the boxes first, or the next read would bring the
    // old ticks back.
    UpdateData(false);
    UpdateSheetButtons(0);
}
