/*
 * Shows the user logical inputs and outputs in pairs and lets a click switch the connection
 * between them. The table kPairRows gives the three control ids of a pair, and layout, greying,
 * filling and clicks all go through it. UpdateDisplay fills the texts from the document's
 * CUserLogicalIO; OnCommand changes the configuration word there and marks the page modified.
 */
#include "ULIULOConfPage.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/common/UlioPairs.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using namespace UlioPairs;

CConnectionTexts ConnectionTexts()
{
    return {LoadString(IDS_ULIO_CONNECTION), LoadString(IDS_ULIO_NO_CONNECTION)};
}

void PairRow(CDialogTemplate& t, const CPair& pair)
{
    // A ULI name holds up to 20 characters, a ULO name up to 8, and the connection text is at most the
    // no-connection text.
    t.Text(pair.m_nUliText, "", SS_LEFTNOWORDWRAP).Size(104, 10);
    // SS_NOTIFY makes this text send STN_CLICKED, which OnCommand waits for; the two name texts
    // lack the style and take no clicks.
    t.Text(pair.m_nConnection, "", SS_CENTER | SS_NOTIFY | SS_SUNKEN).Size(60, 10);
    t.Text(pair.m_nUloText, "", SS_LEFTNOWORDWRAP).Size(60, 10);
}
} // namespace

CULIULOConfPage::CULIULOConfPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageUliUloConfig) {}

void CULIULOConfPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("ULI/ULO Configuration").DialogSize(490, 202);
    t.BeginGrid();
    for (int nRow = 0; nRow < kPairs / 2; ++nRow)
    {
        t.Row();
        PairRow(t, kPairRows[static_cast<size_t>(nRow)]);
        t.Space(4);
        // The right half holds the pair half a table further on: with 16 pairs, row 0 shows pairs
        // 0 and 8, and row 7 shows pairs 7 and 15.
        PairRow(t, kPairRows[static_cast<size_t>(nRow + kPairs / 2)]);
        t.Stretch();
    }
    t.EndGrid();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CULIULOConfPage::OnInitDialog()
{
    CSettingsPage::OnInitDialog();
    // Firmware without the sixteen rows keeps only the first kPairsAlways pairs enabled; the rest
    // are greyed, not removed.
    if (!HasSixteenUlioRows(m_doc.m_model.m_fFirmware))
        for (int n = kPairsAlways; n < kPairs; ++n)
        {
            const CPair& pair = kPairRows[static_cast<size_t>(n)];
            for (int nID : {pair.m_nUliText, pair.m_nConnection, pair.m_nUloText})
                EnableDlgItem(nID, false);
        }
    return true;
}

void CULIULOConfPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CUserLogicalIO& io = m_doc.m_userLogicalIO;
    const CConnectionTexts texts = ConnectionTexts();
    for (int n = 0; n < kPairs; ++n)
    {
        const CPair& pair = kPairRows[static_cast<size_t>(n)];
        SetDlgItemText(pair.m_nUliText, UliPrefix(n) + SlotText(io.m_aszUliName[n], sizeof io.m_aszUliName[n]));
        SetDlgItemText(pair.m_nUloText, UloPrefix(n) + SlotText(io.m_aszUloName[n], sizeof io.m_aszUloName[n]));
        SetDlgItemText(pair.m_nConnection, ConnectionText(io.m_nUlioConfig, n, texts));
    }
}

bool CULIULOConfPage::OnCommand(int nID, int nCode)
{
    const int nPair = PairOfConnection(nID);
    // A greyed pair's text takes no clicks.
    if (nCode == STN_CLICKED && nPair >= 0 && IsDlgItemEnabled(nID))
    {
        // The text on screen goes into TogglePair in shown and back to the control afterwards, so
        // the label follows whatever TogglePair leaves in it.
        std::string shown = GetDlgItemText(nID);
        m_doc.m_userLogicalIO.m_nUlioConfig =
            TogglePair(m_doc.m_userLogicalIO.m_nUlioConfig, nPair, shown, ConnectionTexts());
        SetDlgItemText(nID, shown);
        MarkModified();
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}
