/*
 * Edits the user logical output names directly in the document, with no OK step in this code.
 * OnSetActive limits or greys the boxes by firmware, UpdateDisplay fills them, and OnCommand
 * passes typed changes to OnChangeName. Filling and typing raise the same EN_CHANGE notification,
 * so m_bFilling is what tells them apart.
 */
#include "UserLogOutputNamesPage.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/common/UlioPairs.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"

#include <string>

namespace
{
using namespace UlioPairs;

void UloNameRow(CDialogTemplate& t, int nPair)
{
    const CPair& pair = kPairRows[static_cast<size_t>(nPair)];
    t.Row().Space(20);
    // A pair with a negative label id gets the shared IDC_STATIC. The number shown counts from 1,
    // so pair 0 reads ULO1 and pair 15 reads ULO16.
    t.Text(pair.m_nUloNameLabel >= 0 ? pair.m_nUloNameLabel : IDC_STATIC, "ULO" + std::to_string(nPair + 1))
        .Size(80, 12);
    t.Edit(pair.m_nUloNameBox, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(60, 12);
    t.Stretch();
}

// Both bounds are included: 0 to 7 and 8 to 15 give two groups of eight rows.
void Group(CDialogTemplate& t, int nFirst, int nLast)
{
    t.BeginGroup(IDC_STATIC, "");
    t.Row().Space(20).Text(IDC_STATIC, "User Logical Output").Size(80, 8).Text(IDC_STATIC, "User Name").Size(60, 8);
    for (int n = nFirst; n <= nLast; ++n)
        UloNameRow(t, n);
    t.EndGroup();
}
} // namespace

CUserLogOutputNamesPage::CUserLogOutputNamesPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageUloNames) {}

void CUserLogOutputNamesPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("ULO Names").DialogSize(490, 190);
    Group(t, 0, 7);
    Group(t, 8, 15);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CUserLogOutputNamesPage::OnSetActive()
{
    const bool bAll = HasSixteenUlioRows(m_doc.m_model.m_fFirmware);
    for (int n = 0; n < kPairs; ++n)
    {
        const CPair& pair = kPairRows[static_cast<size_t>(n)];
        if (n < kPairsAlways || bAll)
            LimitEditText(GetDlgItem(pair.m_nUloNameBox), kUloNameChars);
        else
        {
            EnableDlgItem(pair.m_nUloNameBox, false);
            EnableDlgItem(pair.m_nUloNameLabel, false);
        }
    }
    return CSettingsPage::OnSetActive();
}

void CUserLogOutputNamesPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CUserLogicalIO& io = m_doc.m_userLogicalIO;
    // Setting an edit box's text raises EN_CHANGE. Without this flag a refresh would store the
    // names back and mark the page modified though the user typed nothing.
    m_bFilling = true;
    for (int n = 0; n < kPairs; ++n)
        SetDlgItemText(kPairRows[static_cast<size_t>(n)].m_nUloNameBox,
                       TrimmedSlotText(io.m_aszUloName[n], sizeof io.m_aszUloName[n]));
    m_bFilling = false;
}

bool CUserLogOutputNamesPage::OnCommand(int nID, int nCode)
{
    const int nPair = PairOfNameBox(nID);
    if (nCode == EN_CHANGE && nPair >= 0)
    {
        if (!m_bFilling)
            OnChangeName(nPair);
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}

void CUserLogOutputNamesPage::OnChangeName(int nPair)
{
    CUserLogicalIO& io = m_doc.m_userLogicalIO;
    const CPair& pair = kPairRows[static_cast<size_t>(nPair)];
    // Runs on each change of the text, so the record also takes names that are only half typed.
    StoreName(io.m_aszUloName[nPair], sizeof io.m_aszUloName[nPair], GetDlgItemText(pair.m_nUloNameBox));
    MarkModified();
}
