/*
 * Lays out the overcurrent dialog of winding 1, 2 or 3 from one description. Blocks lists the
 * elements of the winding with their place in a grid of three bands and three columns, and
 * BuildTemplate joins each block to the control ids that WindingCellIds gives for the same cells.
 * The cell numbers of CVyrWindingRules index that id table, so a block's cells must be consecutive
 * there and in the order of its labels.
 */
#include "VyrWindingOvercurrentDlg.h"

#include "vyrpad/elements/model/VyrElementIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vyr
{
namespace
{
using R = CVyrWindingRules;

// The template's height and the height of one band of blocks (a title and three rows).
constexpr int kWindingHeight = 194, kBandHeight = 50;

// One element's block: its title (with '#' for the winding) and its cells with their template labels.
struct CBlock
{
    // The band sets the vertical place in steps of kBandHeight, and the column picks an entry of
    // kOvercurrentColumns.
    int m_nBand;
    int m_nColumn;
    const char* m_szTitle;
    int m_nFirstCell;
    int m_nCells;
    // Entries past m_nCells stay null; BuildTemplate stops at m_nCells and does not read them.
    const char* m_aszLabels[3];
};
constexpr const char* kTimeLabels[3] = {"Curve", "Pickup Amp", "Time Dial or Delay"};
constexpr const char* kInstantaneousLabels[3] = {"Curve", "PickupX", "Time Dial or Delay"};
constexpr const char* kEnableLabels[3] = {"Curve", "PickupX", "Time Delay"};

std::vector<CBlock> Blocks(int nWinding)
{
    auto block = [](int nBand, int nColumn, const char* title, int nFirst, const char* const(&labels)[3]) {
        return CBlock{nBand, nColumn, title, nFirst, 3, {labels[0], labels[1], labels[2]}};
    };
    // Winding 2's neutral elements are its ground elements.
    const bool bGround = nWinding == 2;
    // The ground titles of winding 2 change the text only: the cells are the same k51N, k50N and
    // k150N ones as for the other windings.
    std::vector<CBlock> blocks = {
        block(0, 0, "51P-#:", R::k51PCurve, kTimeLabels),
        block(0, 1, "50P-#:", R::k50PCurve, kInstantaneousLabels),
        block(0, 2, "150P-#:", R::k150PEnable, kEnableLabels),
        block(1, 0, bGround ? "51G-#:" : "51N-#:", R::k51NCurve, kTimeLabels),
        block(1, 1, bGround ? "50G-#:" : "50N-#:", R::k50NCurve, kInstantaneousLabels),
        block(1, 2, bGround ? "150G-#:" : "150N-#:", R::k150NEnable, kEnableLabels),
        block(2, 0, "46-#:", R::k46Curve, kTimeLabels),
    };
    // The detector cells change roles with the winding. For winding 1, kDetector1 is the level
    // detector and the last grid place stays empty; otherwise kDetector2 is the level detector and
    // kDetector1 the disturbance one.
    if (nWinding == 1)
        blocks.push_back({2, 1, "Level Detect-#:", R::kDetector1, 1, {"PickupX"}});
    else
    {
        blocks.push_back({2, 1, "Level Detect-#:", R::kDetector2, 1, {"PickupX"}});
        blocks.push_back({2, 2, "Disturb-#:", R::kDetector1, 1, {"PickupX"}});
    }
    return blocks;
}
} // namespace

// The template id is an offset from winding 1's, so the three ids must be consecutive: winding 3
// gives the first id plus 2. The clamp keeps the id within these three, and pGroup must not be
// null.
CVyrWindingOvercurrentDlg::CVyrWindingOvercurrentDlg(int nWinding, const CVyrSettings* pGroup, QWidget* pParentWnd)
    : CVyrElementDlg(IDD_VYR_WINDING1_OVERCURRENT + std::clamp(nWinding, 1, 3) - 1, pParentWnd),
      m_rules(*pGroup, false, nWinding)
{
}

void CVyrWindingOvercurrentDlg::BuildTemplate(CDialogTemplate& t)
{
    const int nWinding = m_rules.GetWinding();
    const std::span<const CWindingCellIds> ids = WindingCellIds(nWinding);
    const int cxBox = kOvercurrentWidth - 2 * kOvercurrentMargin;
    // The buttons start at 194 - 7 - 14 = 173 and the box ends at 166. The bands start at 15, 65
    // and 115, so the third ends at 165, just inside; a taller row or a fourth band needs a larger
    // kWindingHeight.
    const int yButtons = kWindingHeight - kOvercurrentMargin - 14;
    const int cyBox = yButtons - 7 - kOvercurrentMargin;
    t.Caption(WindingText("Winding # Overcurrent", nWinding)).DialogSize(kOvercurrentWidth, kWindingHeight);
    t.GroupBox(IDC_STATIC, "").At(kOvercurrentMargin, kOvercurrentMargin, cxBox, cyBox);
    for (const CBlock& block : Blocks(nWinding))
    {
        std::vector<CLabelledValue> values;
        for (int i = 0; i < block.m_nCells; ++i)
        {
            const CWindingCellIds& id = ids[static_cast<size_t>(block.m_nFirstCell + i)];
            // A label id of 0 means that the label has none, so it becomes a plain static text.
            values.push_back({id.m_nLabel != 0 ? id.m_nLabel : IDC_STATIC, block.m_aszLabels[i], id.m_nValue});
        }
        const std::string title = WindingText(block.m_szTitle, nWinding);
        const COvercurrentColumn& column = kOvercurrentColumns[block.m_nColumn];
        ElementBlock(t, kOvercurrentMargin + 6 + column.m_x, kOvercurrentMargin + 8 + block.m_nBand * kBandHeight,
                     title.c_str(), values, column.m_cxLabel, column.m_cxValue);
    }
    const int xRight = kOvercurrentMargin + cxBox;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .At(xRight - 2 * kOvercurrentButtonWidth - 6, yButtons, kOvercurrentButtonWidth, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .At(xRight - kOvercurrentButtonWidth, yButtons, kOvercurrentButtonWidth, 14);
}
} // namespace vyr
