#include "OvercurrentDlg.h"

#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <QLabel>

namespace
{
// One element of the template: its title and up to four rows of caption and value label. A caption longer than
// its column breaks over two lines.
struct COvercurrentRow
{
    int m_nCaption; // IDC_STATIC: a caption without an id
    const char* m_szCaption;
    int m_nValue;
    bool m_bTwoLines = false;
};
struct CElementBlock
{
    const char* m_szTitle;
    COvercurrentRow m_aRows[4];
};
constexpr CElementBlock kBlocks[3][4] = {
    {
        {"51P (3I>):",
         {{IDC_STATIC, "Curve", IDC_51P_CURVE},
          {IDC_51P_PICKUP_CAPTION, "Pickup", IDC_51P_PICKUP},
          {IDC_51P_TIME_CAPTION, "Time Dial or Delay", IDC_51P_TIME, true},
          {IDC_51P_MIN_RESPONSE_CAPTION, "Min. Response", IDC_51P_MIN_RESPONSE}}},
        {"50P-1(3I>>1):",
         {{IDC_STATIC, "Curve", IDC_50P1_CURVE},
          {IDC_50P1_PICKUP_CAPTION, "Pickup X", IDC_50P1_PICKUP},
          {IDC_50P1_TIME_CAPTION, "Time Dial or Delay", IDC_50P1_TIME, true},
          {IDC_50P1_MIN_RESPONSE_CAPTION, "Min. Response", IDC_50P1_MIN_RESPONSE}}},
        {"50P-2 (3I>>2):",
         {{IDC_STATIC, "Select", IDC_50P2_SELECT},
          {IDC_50P2_PICKUP_CAPTION, "Pickup X", IDC_50P2_PICKUP},
          {IDC_50P2_DELAY_CAPTION, "Time Delay", IDC_50P2_DELAY},
          {}}},
        {"50P-3 (3I>>3):",
         {{IDC_STATIC, "Select", IDC_50P3_SELECT}, {IDC_50P3_PICKUP_CAPTION, "Pickup X", IDC_50P3_PICKUP}, {}, {}}},
    },
    {
        {"51N (IN>):",
         {{IDC_STATIC, "Curve", IDC_51N_CURVE},
          {IDC_51N_PICKUP_CAPTION, "Pickup", IDC_51N_PICKUP},
          {IDC_51N_TIME_CAPTION, "Time Dial or Delay", IDC_51N_TIME, true},
          {IDC_51N_MIN_RESPONSE_CAPTION, "Min. Response", IDC_51N_MIN_RESPONSE}}},
        {"50N-1 (IN>>1):",
         {{IDC_50N1_CURVE_CAPTION, "Curve", IDC_50N1_CURVE},
          {IDC_50N1_PICKUP_CAPTION, "Pickup X", IDC_50N1_PICKUP},
          {IDC_50N1_TIME_CAPTION, "Time Dial or Delay", IDC_50N1_TIME, true},
          {IDC_50N1_MIN_RESPONSE_CAPTION, "Min. Response", IDC_50N1_MIN_RESPONSE}}},
        {"50N-2 (IN>>2):",
         {{IDC_50N2_SELECT_CAPTION, "Select", IDC_50N2_SELECT},
          {IDC_50N2_PICKUP_CAPTION, "Pickup X", IDC_50N2_PICKUP},
          {IDC_50N2_DELAY_CAPTION, "Time Delay", IDC_50N2_DELAY},
          {IDC_50N2_TORQUE_ANGLE_CAPTION, "Torque Angle", IDC_50N2_TORQUE_ANGLE}}},
        {"50N-3 (IN>>3):",
         {{IDC_50N3_SELECT_CAPTION, "Select", IDC_50N3_SELECT},
          {IDC_50N3_PICKUP_CAPTION, "Pickup X", IDC_50N3_PICKUP},
          {},
          {}}},
    },
    {
        {"46 (Insc>):",
         {{IDC_46_SELECT_CAPTION, "Select", IDC_46_SELECT},
          {IDC_46_CURVE_CAPTION, "Curve", IDC_46_CURVE},
          {IDC_46_PICKUP_CAPTION, "Pickup", IDC_46_PICKUP},
          {IDC_46_TIME_CAPTION, "Time Dial or Delay", IDC_46_TIME, true}}},
        {"46 A (Insc>A):",
         {{IDC_46A_CURVE_CAPTION, "Curve", IDC_46A_CURVE},
          {IDC_46A_PICKUP_CAPTION, "Pickup", IDC_46A_PICKUP},
          {IDC_46A_TIME_CAPTION, "Time Dial or Delay", IDC_46A_TIME, true},
          {}}},
        {"Cold Load:", {{IDC_COLD_LOAD_TIME_CAPTION, "Time", IDC_COLD_LOAD_TIME}, {}, {}, {}}},
        {"2-Phase 50P (2I>>):", {{IDC_STATIC, "Select", IDC_2PHASE_50P_SELECT}, {}, {}, {}}},
    },
};

// The three bands (phase, neutral, negative sequence with the cold-load times and 2-phase 50P) are untitled group
// boxes, each with four elements side by side. The first three columns put a caption left of its value; the
// narrow fourth column puts it above, under a title that breaks over lines. Dialog units.
constexpr int kOvercurrentBox = 4, kOvercurrentBandHeight = 66, kOvercurrentBandGap = 2, kOvercurrentTitle = 4;
struct COvercurrentColumn
{
    int m_x;
    int m_cxCaption;
    int m_cxValue;
};
constexpr COvercurrentColumn kOvercurrentColumns[3] = {{7, 47, 48}, {108, 47, 48}, {209, 43, 52}};
constexpr int kOvercurrentCaptionGap = 3;
constexpr int kOvercurrentNarrowX = 310, kOvercurrentNarrowWidth = 31;
// The tops of the fourth column's values: the last on the band's last row, the first between it and the title.
constexpr int kOvercurrentNarrowTops[3][2] = {{32, 53}, {32, 53}, {47, 0}};
// The tops of the rows in a band: the band's two-line caption (the time dial) lies in its third row, in the
// bottom band in its fourth.
constexpr int kOvercurrentRowTops[3][4] = {{14, 25, 36, 53}, {14, 25, 36, 53}, {14, 25, 36, 47}};
constexpr int kOvercurrentDialogWidth = 348, kOvercurrentDialogHeight = 231;
} // namespace

COvercurrentDlg::COvercurrentDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_OVERCURRENT, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void COvercurrentDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Overcurrent").DialogSize(kOvercurrentDialogWidth, kOvercurrentDialogHeight);
    const int cxBox = kOvercurrentDialogWidth - 2 * kOvercurrentBox;
    for (int nBand = 0; nBand < 3; ++nBand)
    {
        const int y0 = kOvercurrentBox + nBand * (kOvercurrentBandHeight + kOvercurrentBandGap);
        const int* rowTops = kOvercurrentRowTops[nBand];
        t.GroupBox(IDC_STATIC, "").At(kOvercurrentBox, y0, cxBox, kOvercurrentBandHeight);
        for (int nColumn = 0; nColumn < 3; ++nColumn)
        {
            const CElementBlock& block = kBlocks[nBand][nColumn];
            const COvercurrentColumn& column = kOvercurrentColumns[nColumn];
            const int cxColumn = column.m_cxCaption + kOvercurrentCaptionGap + column.m_cxValue;
            t.Text(IDC_STATIC, block.m_szTitle).At(column.m_x, y0 + kOvercurrentTitle, cxColumn, 8);
            for (int nRow = 0; nRow < 4; ++nRow)
            {
                const COvercurrentRow& row = block.m_aRows[nRow];
                if (row.m_nValue == 0)
                    continue;
                const int y = y0 + rowTops[nRow];
                if (row.m_nCaption == IDC_STATIC)
                    t.Text(IDC_STATIC, row.m_szCaption).At(column.m_x, y + 1, column.m_cxCaption, 8);
                else if (row.m_bTwoLines)
                    CaptionLabel(t, row.m_nCaption, row.m_szCaption, column.m_x, y - 1, column.m_cxCaption, 16);
                else
                    CaptionLabel(t, row.m_nCaption, row.m_szCaption, column.m_x, y, column.m_cxCaption);
                ValueLabel(t, row.m_nValue, column.m_x + column.m_cxCaption + kOvercurrentCaptionGap, y,
                           column.m_cxValue);
            }
        }
        // The fourth element: its captions above their values.
        const CElementBlock& narrow = kBlocks[nBand][3];
        const bool bBottom = nBand == 2;
        t.Text(IDC_STATIC, narrow.m_szTitle)
            .At(kOvercurrentNarrowX, y0 + kOvercurrentTitle, kOvercurrentNarrowWidth, bBottom ? 24 : 16);
        for (int nRow = 0; nRow < 2; ++nRow)
        {
            const COvercurrentRow& row = narrow.m_aRows[nRow];
            if (row.m_nValue == 0)
                continue;
            const int y = y0 + kOvercurrentNarrowTops[nBand][nRow];
            if (row.m_nCaption == IDC_STATIC)
                t.Text(IDC_STATIC, row.m_szCaption).At(kOvercurrentNarrowX, y - 9, kOvercurrentNarrowWidth, 8);
            else
                CaptionLabel(t, row.m_nCaption, row.m_szCaption, kOvercurrentNarrowX, y - 10, kOvercurrentNarrowWidth);
            ValueLabel(t, row.m_nValue, kOvercurrentNarrowX, y, kOvercurrentNarrowWidth);
        }
    }
    // The neutral cold load sits under the cold load, in the bottom band's third column.
    const int y0 = kOvercurrentBox + 2 * (kOvercurrentBandHeight + kOvercurrentBandGap);
    const COvercurrentColumn& column = kOvercurrentColumns[2];
    t.Text(IDC_STATIC, "Neutral Cold Load:")
        .At(column.m_x, y0 + kOvercurrentRowTops[2][1] + 1,
            column.m_cxCaption + kOvercurrentCaptionGap + column.m_cxValue, 8);
    CaptionLabel(t, IDC_NEUTRAL_COLD_LOAD_TIME_CAPTION, "Time", column.m_x, y0 + kOvercurrentRowTops[2][2],
                 column.m_cxCaption);
    ValueLabel(t, IDC_NEUTRAL_COLD_LOAD_TIME, column.m_x + column.m_cxCaption + kOvercurrentCaptionGap,
               y0 + kOvercurrentRowTops[2][2], column.m_cxValue);

    const int yButtons = kOvercurrentDialogHeight - 5 - 14;
    const int xRight = kOvercurrentBox + cxBox;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 104, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}

bool COvercurrentDlg::OnInitDialog()
{
    // A caption given two lines breaks its text between words.
    for (const auto& band : kBlocks)
        for (const CElementBlock& block : band)
            for (const COvercurrentRow& row : block.m_aRows)
                if (row.m_bTwoLines)
                    if (auto* caption = qobject_cast<QLabel*>(GetDlgItem(row.m_nCaption)))
                        caption->setWordWrap(true);
    return CElementDlg::OnInitDialog();
}
