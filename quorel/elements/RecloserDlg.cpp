/*
 * Lays out the 79, 79V and cutout settings of one group and opens a second dialog for a single
 * shot. The value labels are left to the base class and m_rules. A click on a shot's Select button
 * makes m_rules prepare a CRecloseShotRules, which the shot dialog edits as its own object; only
 * after OK does the resulting mask return through AcceptShot.
 */
#include "RecloserDlg.h"

#include "RecloseShotDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <string>

namespace
{
// k79Height is 12 + 6 * 15 + 4 = 106: six rows, with the reset time first and the shots below it.
// kLowerHeight is 12 + 3 * 13 + 6 = 57, for the three rows of the 79V box.
constexpr int kRecloserMargin = 7, kRecloserInset = 6, kRecloserRowHeight = 15, kRecloserCaptionWidth = 50,
              kButtonWidth = 40, kOpenCaptionWidth = 56, k79Width = 248, k79Height = 12 + 6 * kRecloserRowHeight + 4,
              k79VWidth = 140, kCutoutWidth = 90, kLowerHeight = 12 + 3 * 13 + 6;
} // namespace

CRecloserDlg::CRecloserDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_RECLOSER, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void CRecloserDlg::BuildTemplate(CDialogTemplate& t)
{
    // The frame takes the wider of the lower pair of boxes, 140 + 90 + 18 = 248, and the upper
    // box, 248 + 12 = 260. With the present sizes it is 260.
    const int cxFrame = k79VWidth + kCutoutWidth + 3 * kRecloserInset > k79Width + 2 * kRecloserInset
                            ? k79VWidth + kCutoutWidth + 3 * kRecloserInset
                            : k79Width + 2 * kRecloserInset;
    const int cyFrame = k79Height + kLowerHeight + 3 * kRecloserInset;
    t.Caption("Recloser").DialogSize(2 * kRecloserMargin + cxFrame, 2 * kRecloserMargin + cyFrame + 21);
    t.GroupBox(IDC_STATIC, "").At(kRecloserMargin, kRecloserMargin, cxFrame, cyFrame);

    const int x = kRecloserMargin + kRecloserInset;
    int y = kRecloserMargin + kRecloserInset;
    t.GroupBox(IDC_STATIC, "79 (O->I):").At(x, y, cxFrame - 2 * kRecloserInset, k79Height);
    // The open times start to the right of the Select buttons: 13 + 8 + 50 + 40 + 24 = 135, with
    // their values at 135 + 56 + 2 = 193.
    const int xOpenCaption = x + 8 + kRecloserCaptionWidth + kButtonWidth + 24;
    const int xOpenValue = xOpenCaption + kOpenCaptionWidth + 2;
    t.Text(IDC_79_RESET_TIME_CAPTION, "Reset Time").At(x + 8, y + 13, kRecloserCaptionWidth, 8);
    ValueLabel(t, IDC_79_RESET_TIME, x + 10 + kRecloserCaptionWidth, y + 12);
    for (int nShot = 0; nShot < CRecloserRules::kShots; ++nShot)
    {
        // Row 0 belongs to the reset time, so shot #1 sits one row lower, at 13 + 12 + 15 = 40.
        const int yRow = y + 12 + (nShot + 1) * kRecloserRowHeight;
        const std::string number = "#" + std::to_string(nShot + 1);
        // Ids are computed from the first shot's id in steps of two: shot #3 has nShot 2 and so
        // uses the first id plus 4. The caption, Select and open-time ids must keep this spacing
        // in the id header.
        CaptionLabel(t, IDC_79_SHOT1_CAPTION + 2 * nShot, number + " Pickup", x + 8, yRow, kRecloserCaptionWidth);
        t.Button(IDC_79_SHOT1_SELECT + 2 * nShot, "Select", BS_PUSHBUTTON | WS_TABSTOP)
            .At(x + 10 + kRecloserCaptionWidth, yRow - 1, kButtonWidth, 12);
        CaptionLabel(t, IDC_79_OPEN_TIME1_CAPTION + 2 * nShot, number + " Open Time", xOpenCaption, yRow,
                     kOpenCaptionWidth);
        // Open time 5 is always "Lockout": a plain text that still reports clicks.
        if (nShot + 1 == CRecloserRules::kShots)
            t.Control(kColorLabelKind, IDC_79_OPEN_TIME5, "", SS_LEFT | SS_NOTIFY)
                .At(xOpenValue, yRow, kValueWidth, 10);
        else
            ValueLabel(t, IDC_79_OPEN_TIME1 + 2 * nShot, xOpenValue, yRow);
    }

    // The lower boxes start at 13 + 106 + 6 = 125 and end at 182, one inset above the frame's end
    // at 188.
    y += k79Height + kRecloserInset;
    t.GroupBox(IDC_STATIC, "79V (O->IU<):").At(x, y, k79VWidth, kLowerHeight);
    t.Text(IDC_79V_SELECT_CAPTION, "Select").At(x + 8, y + 13, kRecloserCaptionWidth, 8);
    ValueLabel(t, IDC_79V_SELECT, x + 10 + kRecloserCaptionWidth, y + 12, 70);
    CaptionLabel(t, IDC_79V_PICKUP_CAPTION, "Pickup", x + 8, y + 25, kRecloserCaptionWidth);
    ValueLabel(t, IDC_79V_PICKUP, x + 10 + kRecloserCaptionWidth, y + 25, 70);
    CaptionLabel(t, IDC_79V_DELAY_CAPTION, "Time Delay", x + 8, y + 38, kRecloserCaptionWidth);
    ValueLabel(t, IDC_79V_DELAY, x + 10 + kRecloserCaptionWidth, y + 38, 70);

    const int xCutout = x + k79VWidth + kRecloserInset;
    t.GroupBox(IDC_STATIC, "Cutout (O->ICO):").At(xCutout, y, kCutoutWidth, kLowerHeight);
    t.Text(IDC_CUTOUT_DELAY_CAPTION, "Time Delay").At(xCutout + 8, y + 13, 74, 8);
    ValueLabel(t, IDC_CUTOUT_DELAY, xCutout + 8, y + 25, 74);

    // The buttons start at 14 + 181 = 195, one margin below the frame, and end at 209, one margin
    // above the dialog's end at 216.
    const int yButtons = 2 * kRecloserMargin + cyFrame;
    const int xRight = kRecloserMargin + cxFrame;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 110, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}

bool CRecloserDlg::OnCommand(int nID, int nCode)
{
    // ShotOf returns 0 for ids that belong to no shot. Those clicks, and shot clicks for which
    // ShotClick returns nothing, fall through to the base class.
    if (nCode == BN_CLICKED && CRecloserRules::ShotOf(nID) != 0)
        if (std::optional<CRecloseShotRules> shot = m_rules.ShotClick(nID))
        {
            // The shot dialog raises m_bModified itself when OK brings a change, so nothing more
            // is marked here.
            CRecloseShotDlg dlg(&m_rules.m_bModified, this);
            // The prepared rules must be in place before DoModal, which reads them while opening.
            dlg.m_rules = std::move(*shot);
            // A result of 1 also covers OK without a change; the mask is then handed over all the
            // same. After Cancel the edited rules are dropped with the dialog, and the click still
            // counts as handled.
            if (dlg.DoModal() == 1)
                m_rules.AcceptShot(nID, dlg.m_rules.m_nMask);
            return true;
        }
    return CElementDlg::OnCommand(nID, nCode);
}
