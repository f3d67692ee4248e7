/*
 * Check boxes on this page edit the bits of the document's master trip mask. The mask is the
 * master copy: OnInitDialog adjusts it for the relay, ShowMask derives m_anCheck from it, and
 * UpdateData moves those states to the boxes. A click travels the other way, from box to m_anCheck
 * to mask, while Select All and Remove All change the mask and then redraw. The relay description
 * is worked out afresh from the document's model whenever it is needed.
 */
#include "MasterTripOutputPage.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/MasterTripMask.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace
{
using namespace MasterTripMask;

CRelay RelayOfDoc(const CQuorelDoc& doc)
{
    return RelayOf(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0);
}
} // namespace

CMasterTripOutputPage::CMasterTripOutputPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageMasterTrip) {}

void CMasterTripOutputPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Master Trip Output").DialogSize(490, 190);
    t.Row().Stretch();
    t.BeginGroup(IDC_STATIC, "Master Trip Output");
    t.BeginGrid();
    // Four columns: phase, neutral, the negative sequence and directional elements, then ReTrip and 46A.
    constexpr int kColumns[4][4] = {
        {0, 1, 2, 3},     // 51P, 50P-1, 50P-2, 50P-3
        {4, 5, 6, 7},     // 51N, 50N-1, 50N-2, 50N-3
        {8, 12, 9, 10},   // 46, 46A, 67P, 67N
        {11, -1, -1, -1}, // ReTrip
    };
    // The table is stored by column but the grid is filled by row, so the inner loop takes entry
    // nRow of each column. Row 1 gives boxes 1, 5, 12 and -1, that is 50P-1, 50N-1, 46A and a gap.
    for (int nRow = 0; nRow < 4; ++nRow)
    {
        t.Row().Space(10);
        for (const auto& column : kColumns)
        {
            const int nBox = column[nRow];
            // An empty text of the same size fills the gap, so the row still has four cells.
            if (nBox < 0)
            {
                t.Text(IDC_STATIC, "").Size(90, 12);
                continue;
            }
            const CBox& box = kBoxes[static_cast<size_t>(nBox)];
            t.Check(box.m_nControl, box.m_szText, BS_AUTOCHECKBOX | WS_TABSTOP).Size(90, 12);
        }
    }
    t.EndGrid();
    t.EndGroup();
    t.Row()
        .Stretch()
        .Button(kSelectAll, "Select All", BS_PUSHBUTTON | WS_TABSTOP)
        .Size(60, 14)
        .Space(20)
        .Button(kRemoveAll, "Remove All", BS_PUSHBUTTON | WS_TABSTOP)
        .Size(60, 14)
        .Stretch();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CMasterTripOutputPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    // m_anCheck is indexed in step with kBoxes, so its length must be changed together with that
    // table.
    for (size_t n = 0; n < kBoxes.size(); ++n)
        DDX_Check(pDX, kBoxes[n].m_nControl, m_anCheck[n]);
}

bool CMasterTripOutputPage::OnInitDialog()
{
    CSettingsPage::OnInitDialog();
    const CRelay relay = RelayOfDoc(m_doc);
    // The special firmware trips with ReTrip from the start; that is no edit of the user's.
    m_doc.m_masterTrip.m_dwTripMask = AtOpening(m_doc.m_masterTrip.m_dwTripMask, relay);
    // Where ReTrip does not apply its box is greyed out but stays visible, unless the next test
    // hides it.
    if (!relay.m_bRetripApplies)
        EnableDlgItem(kRetripBox, false);
    if (relay.m_bKzr4300X)
        for (int nID : {k67PBox, k67NBox, kRetripBox})
            ShowDlgItem(nID, false);
    if (!relay.m_b46AApplies)
        ShowDlgItem(k46ABox, false);
    // Comes after the mask has been adjusted, so that the boxes show the adjusted bits.
    UpdateDisplay();
    return true;
}

void CMasterTripOutputPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    ShowMask();
}

void CMasterTripOutputPage::ShowMask()
{
    const CRelay relay = RelayOfDoc(m_doc);
    // The box's previous state is passed in along with the mask, so CheckOf has both to decide
    // from.
    for (size_t n = 0; n < kBoxes.size(); ++n)
        m_anCheck[n] = CheckOf(m_doc.m_masterTrip.m_dwTripMask, kBoxes[n], relay, m_anCheck[n]);
    UpdateData(false);
}

bool CMasterTripOutputPage::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == kSelectAll)
            return OnSelectAll(), true;
        if (nID == kRemoveAll)
            return OnRemoveAll(), true;
        if (FindBox(nID))
            return OnBoxClicked(nID), true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}

void CMasterTripOutputPage::OnBoxClicked(int nID)
{
    // Brings the new tick into m_anCheck first; without it the loop below would store the state
    // from before the click.
    UpdateData(true);
    // Just the clicked box's entry is applied, so the states of the other boxes are not written
    // into the mask.
    for (size_t n = 0; n < kBoxes.size(); ++n)
        if (kBoxes[n].m_nControl == nID)
            m_doc.m_masterTrip.m_dwTripMask = SetBox(m_doc.m_masterTrip.m_dwTripMask, kBoxes[n], m_anCheck[n] != 0);
    MarkModified();
}

void CMasterTripOutputPage::OnSelectAll()
{
    // The relay goes along with the old mask, so the result can depend on the model as well as on
    // the bits already set.
    m_doc.m_masterTrip.m_dwTripMask = SelectAll(m_doc.m_masterTrip.m_dwTripMask, RelayOfDoc(m_doc));
    ShowMask();
    MarkModified();
}

void CMasterTripOutputPage::OnRemoveAll()
{
    m_doc.m_masterTrip.m_dwTripMask = RemoveAll(m_doc.m_masterTrip.m_dwTripMask, RelayOfDoc(m_doc));
    ShowMask();
    MarkModified();
}
