#pragma once

#include "vyrpad/history/model/VyrHistoryTexts.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SpinButton.h"

#include <string>
#include <vector>

namespace vyr::HistoryLayout
{
// The sunken field of a shown value.
inline constexpr unsigned kValueStyle = SS_LEFT | SS_SUNKEN;

// A label and the value field right of it; dialog units.
inline void LabelValue(CDialogTemplate& t, int nLabelID, const std::string& label, int nValueID, int x, int y,
                       int cxLabel, int cxValue)
{
    t.Text(nLabelID, label).At(x, y + 2, cxLabel, 8);
    t.Text(nValueID, "", kValueStyle).At(x + cxLabel + 2, y, cxValue, 12);
}

// Column headings, one every step from x.
inline void Headings(CDialogTemplate& t, const std::vector<std::string>& headings, int x, int y, int cx, int step)
{
    for (size_t i = 0; i < headings.size(); ++i)
        t.Text(IDC_STATIC, headings[i], SS_CENTER).At(x + int(i) * step, y, cx, 8);
}

// A row label and its value fields, one every step from x.
inline void ValueRow(CDialogTemplate& t, int nLabelID, const std::string& label, const std::vector<int>& ids, int x,
                     int y, int cx, int step)
{
    t.Text(nLabelID, label).At(x - 52, y + 2, 50, 8);
    for (size_t i = 0; i < ids.size(); ++i)
        t.Text(ids[i], "", kValueStyle).At(x + int(i) * step, y, cx, 12);
}

// Ids first, first + step, ... (count of them).
inline std::vector<int> Ids(int nFirst, int nCount, int nStep = 1)
{
    std::vector<int> ids;
    for (int i = 0; i < nCount; ++i)
        ids.push_back(nFirst + i * nStep);
    return ids;
}

// The record spinner: its label, the " n of count" text and the arrows.
inline void RecordSpinner(CDialogTemplate& t, const std::string& label, int nTextID, int nSpinID, int x, int y)
{
    t.Text(IDC_STATIC, label).At(x, y + 2, 60, 8);
    t.Text(nTextID, "", kValueStyle).At(x + 62, y, 46, 12);
    t.Spin(nSpinID, UDS_ARROWKEYS).At(x + 110, y, 10, 12);
}

// Sets a spinner's range and position.
inline CSpinButton* SetupSpinner(CDialog& dlg, int nSpinID, int nCount, int nIndex)
{
    auto* spin = dlg.GetDlgItemAs<CSpinButton>(nSpinID);
    if (spin)
    {
        spin->SetRange(0, nCount - 1);
        spin->SetPos(nIndex);
    }
    return spin;
}

// Puts each text into its control.
inline void ShowTexts(CDialog& dlg, const VyrHistoryTexts::CControlTexts& texts)
{
    for (const VyrHistoryTexts::CControlText& text : texts)
        dlg.SetDlgItemText(text.m_nID, text.m_strText);
}

inline void EnableControls(CDialog& dlg, const std::vector<int>& ids, bool bEnable)
{
    for (int nID : ids)
        dlg.EnableDlgItem(nID, bEnable);
}
} // namespace vyr::HistoryLayout
