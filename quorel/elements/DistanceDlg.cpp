/*
 * Lays out the distance dialog as two stacked groups, forward and reverse reach, each holding two
 * zone boxes side by side. One table row describes a zone by its title and control ids, and the
 * same loop places every zone. The base class then fills the labels and handles clicks through
 * m_rules, finding each label by id, so the table must use the ids the rules know.
 */
#include "DistanceDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace
{
// One zone's box: its title, the select label, the four captions and values and the reverse zones' note.
struct CZoneBox
{
    const char* m_szTitle;
    int m_nSelect;
    int m_anCaptions[4];
    int m_anValues[4];
    // 0 when the zone has no note.
    int m_nNote;
};
// The order is fixed by the layout: entries 0 and 1 fill the forward group, 2 and 3 the reverse
// one, left to right.
constexpr CZoneBox kZones[4] = {
    {"21P-1  (Ph Dist-1)",
     IDC_21P1_SELECT,
     {IDC_21P1_REACH_CAPTION, IDC_21P1_ANGLE_CAPTION, IDC_21P1_DELAY_CAPTION, IDC_21P1_I1_CAPTION},
     {IDC_21P1_REACH, IDC_21P1_ANGLE, IDC_21P1_DELAY, IDC_21P1_I1},
     0},
    {"21P-2  (Ph Dist-2)",
     IDC_21P2_SELECT,
     {IDC_21P2_REACH_CAPTION, IDC_21P2_ANGLE_CAPTION, IDC_21P2_DELAY_CAPTION, IDC_21P2_I1_CAPTION},
     {IDC_21P2_REACH, IDC_21P2_ANGLE, IDC_21P2_DELAY, IDC_21P2_I1},
     0},
    {"21P-3  (Ph Dist-3)",
     IDC_21P3_SELECT,
     {IDC_21P3_REACH_CAPTION, IDC_21P3_ANGLE_CAPTION, IDC_21P3_DELAY_CAPTION, IDC_21P3_I1_CAPTION},
     {IDC_21P3_REACH, IDC_21P3_ANGLE, IDC_21P3_DELAY, IDC_21P3_I1},
     IDC_21P3_REVERSE_NOTE},
    {"21P-4  (Ph Dist-4)",
     IDC_21P4_SELECT,
     {IDC_21P4_REACH_CAPTION, IDC_21P4_ANGLE_CAPTION, IDC_21P4_DELAY_CAPTION, IDC_21P4_I1_CAPTION},
     {IDC_21P4_REACH, IDC_21P4_ANGLE, IDC_21P4_DELAY, IDC_21P4_I1},
     IDC_21P4_REVERSE_NOTE},
};
// In the same order as m_anCaptions and m_anValues; the three are read with one row index, so
// reorder them together.
constexpr const char* kCaptions[4] = {"Phase Reach:", "Charact Angle:", "Time Delay:", "I1 Supervision:"};

// A row takes 8 + 58 + 2 + 60 = 128 of the 140 zone width.
constexpr int kDistanceMargin = 7, kDistanceInset = 6, kZoneWidth = 140, kZoneHeight = 96, kDistanceRowHeight = 13,
              kDistanceCaptionWidth = 58, kDistanceWideValue = 60, kNoteWidth = 66, kNoteHeight = 10;
} // namespace

CDistanceDlg::CDistanceDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_DISTANCE, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void CDistanceDlg::BuildTemplate(CDialogTemplate& t)
{
    const int cxReach = 2 * kZoneWidth + 3 * kDistanceInset;
    // 12 above the zone boxes for the group's title and one inset below them, 114 in all.
    const int cyReach = kZoneHeight + kDistanceInset + 12;
    // 3 * 7 + 2 * 114 + 21 = 270 high; the last 21 is the button row and the bottom margin.
    t.Caption("Distance").DialogSize(2 * kDistanceMargin + cxReach, 3 * kDistanceMargin + 2 * cyReach + 21);
    for (int nReach = 0; nReach < 2; ++nReach)
    {
        const int yReach = kDistanceMargin + nReach * (cyReach + kDistanceMargin);
        t.GroupBox(IDC_STATIC, nReach == 0 ? "Forward Reach" : "Reverse Reach")
            .At(kDistanceMargin, yReach, cxReach, cyReach);
        for (int nColumn = 0; nColumn < 2; ++nColumn)
        {
            // The reverse group's left box is 2 * 1 + 0, entry 2.
            const CZoneBox& zone = kZones[2 * nReach + nColumn];
            const int x = kDistanceMargin + kDistanceInset + nColumn * (kZoneWidth + kDistanceInset);
            const int y = yReach + 12;
            t.GroupBox(IDC_STATIC, zone.m_szTitle).At(x, y, kZoneWidth, kZoneHeight);
            const int xValue = x + 10 + kDistanceCaptionWidth;
            // A plain text has to add the 1 unit itself that CaptionLabel adds for the other
            // captions. With the shared IDC_STATIC id it cannot be enabled or disabled on its own.
            t.Text(IDC_STATIC, "Select:").At(x + 8, y + 13, kDistanceCaptionWidth, 8);
            ValueLabel(t, zone.m_nSelect, xValue, y + 12, kDistanceWideValue);
            // The rows lie 25, 38, 61 and 74 below the box top; the last value ends at 84 of 96.
            // Forward zones keep the gap too, so the rows line up across both groups.
            for (int nRow = 0; nRow < 4; ++nRow)
            {
                // Below the characteristic angle, room for the reverse zones' note.
                const int yRow = y + 12 + (nRow + 1) * kDistanceRowHeight + (nRow >= 2 ? kNoteHeight : 0);
                CaptionLabel(t, zone.m_anCaptions[nRow], kCaptions[nRow], x + 8, yRow, kDistanceCaptionWidth);
                ValueLabel(t, zone.m_anValues[nRow], xValue, yRow, kDistanceWideValue);
                // Row 1 is the characteristic angle. The note starts 50 below the box top and ends
                // at 58, just before the time delay row at 61.
                if (nRow == 1 && zone.m_nNote != 0)
                    t.Control(kColorLabelKind, zone.m_nNote, "setting + 180°", SS_LEFT)
                        .At(xValue, yRow + kDistanceRowHeight - 1, kNoteWidth, 8);
            }
        }
    }
    // 14 + 228 + 7 = 249; the buttons end at 263 and leave the 7 margin.
    const int yButtons = 2 * kDistanceMargin + 2 * cyReach + kDistanceMargin;
    const int xRight = kDistanceMargin + cxReach;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 110, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}
