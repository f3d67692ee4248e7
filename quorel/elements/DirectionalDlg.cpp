/*
 * Lays out the directional dialog from a table: two columns, each with a tall element box above a
 * short one, then OK and Cancel. The table supplies the titles, captions and control ids, while
 * the base class fills the labels and handles clicks through m_rules. The base finds labels by id,
 * so the ids in the table must be the ones the rules use.
 */
#include "DirectionalDlg.h"

#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace
{
// One element's group box and its rows of caption and value label.
struct CRow
{
    int m_nCaption;
    const char* m_szCaption;
    int m_nValue;
};
// A box with fewer than five rows leaves the rest zeroed, and a value id of 0 ends its list.
struct CElementBox
{
    const char* m_szTitle;
    CRow m_aRows[5];
};
// The first index is the column from the left, the second the box from the top.
constexpr CElementBox kBoxes[2][2] = {
    {
        {"67P (3I>->):",
         {{IDC_67P_SELECT_CAPTION, "Select", IDC_67P_SELECT},
          {IDC_67P_CURVE_CAPTION, "Curve", IDC_67P_CURVE},
          {IDC_67P_PICKUP_CAPTION, "Pickup", IDC_67P_PICKUP},
          {IDC_67P_TIME_CAPTION, "Time Dial or Delay", IDC_67P_TIME},
          {IDC_67P_TORQUE_ANGLE_CAPTION, "Torque Angle", IDC_67P_TORQUE_ANGLE}}},
        {"32P-2 (I1->):",
         {{IDC_32P2_SELECT_CAPTION, "Select", IDC_32P2_SELECT},
          {IDC_32P2_TORQUE_ANGLE_CAPTION, "Torque Angle", IDC_32P2_TORQUE_ANGLE}}},
    },
    {
        {"67N (IN>->):",
         {{IDC_67N_SELECT_CAPTION, "Polarization Select", IDC_67N_SELECT},
          {IDC_67N_CURVE_CAPTION, "Curve", IDC_67N_CURVE},
          {IDC_67N_PICKUP_CAPTION, "Pickup", IDC_67N_PICKUP},
          {IDC_67N_TIME_CAPTION, "Time Dial or Delay", IDC_67N_TIME},
          {IDC_67N_TORQUE_ANGLE_CAPTION, "Torque Angle", IDC_67N_TORQUE_ANGLE}}},
        {"32N-2 (I2->):",
         {{IDC_32N2_SELECT_CAPTION, "Select", IDC_32N2_SELECT},
          {IDC_32N2_TORQUE_ANGLE_CAPTION, "Torque Angle", IDC_32N2_TORQUE_ANGLE}}},
    },
};

// In dialog units. A row needs 8 + 72 + 2 + 84 = 166 of the 174 box width, so widening a caption
// or value soon requires a wider box.
constexpr int kMargin = 7, kInset = 6, kBoxWidth = 174, kRowHeight = 13, kCaptionWidth = 72, kWideValue = 84;
// Rows start 12 below the box top: five take 12 + 5 * 13 = 77 of 82, two take 38 of 43. A further
// row needs a taller box.
constexpr int kBoxHeights[2] = {82, 43};
} // namespace

CDirectionalDlg::CDirectionalDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_DIRECTIONAL, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void CDirectionalDlg::BuildTemplate(CDialogTemplate& t)
{
    const int cxFrame = 2 * kBoxWidth + 3 * kInset;
    const int cyFrame = kBoxHeights[0] + kBoxHeights[1] + 3 * kInset;
    // The extra 21 holds the 14 high buttons and the 7 margin below them.
    t.Caption("Directional").DialogSize(2 * kMargin + cxFrame, 2 * kMargin + cyFrame + 21);
    t.GroupBox(IDC_STATIC, "").At(kMargin, kMargin, cxFrame, cyFrame);
    for (int nColumn = 0; nColumn < 2; ++nColumn)
    {
        // The columns start at 13 and 193.
        const int x = kMargin + kInset + nColumn * (kBoxWidth + kInset);
        int y = kMargin + kInset;
        for (int nBox = 0; nBox < 2; ++nBox)
        {
            const CElementBox& box = kBoxes[nColumn][nBox];
            t.GroupBox(IDC_STATIC, box.m_szTitle).At(x, y, kBoxWidth, kBoxHeights[nBox]);
            // The bound of 5 ends a full box, which has no zeroed row to stop at.
            for (int nRow = 0; nRow < 5 && box.m_aRows[nRow].m_nValue != 0; ++nRow)
            {
                const CRow& row = box.m_aRows[nRow];
                const int yRow = y + 12 + nRow * kRowHeight;
                // The selects' captions of 67P and 67N never change: plain texts.
                if (row.m_nCaption == IDC_67P_SELECT_CAPTION || row.m_nCaption == IDC_67N_SELECT_CAPTION)
                    t.Text(row.m_nCaption, row.m_szCaption).At(x + 8, yRow + 1, kCaptionWidth, 8);
                else
                    CaptionLabel(t, row.m_nCaption, row.m_szCaption, x + 8, yRow, kCaptionWidth);
                ValueLabel(t, row.m_nValue, x + 10 + kCaptionWidth, yRow, kWideValue);
            }
            y += kBoxHeights[nBox] + kInset;
        }
    }
    const int yButtons = 2 * kMargin + cyFrame;
    const int xRight = kMargin + cxFrame;
    // Both buttons are placed from the frame's right edge: each is 50 wide with a gap of 10
    // between them.
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 110, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}
