/*
 * Draws the cell pictures of the programmable maps and gives each grid its column layout and its
 * list of picture ids. Asking for a list registers the pictures first, so a grid can be
 * constructed without any preparation by its owner.
 */
#include "VyrMapGrids.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "platform/ui/ProgramImages.h"

#include <QPainter>

namespace vyr
{
namespace
{
// The column headings in the dialogs rest on the same figures: 13 + 7, half a cell, is the 20
// units to the first column's centre, and 17 + 7 gives 24 for the output feedbacks. Change both
// places together.
constexpr CMapGridLayout kVyrMapGridLayout{13, 44, 14};
constexpr CMapGridLayout kVyrFeedbackOutputGridLayout{17, 44, 14};

// Grey lines lie on row and column 0, darker ones on 1 and white ones on 13, so the fill stays
// visible from pixel 2 to 12.
QPixmap VyrMapCellPicture(const QColor& fill)
{
    constexpr int kVyrMapCell = 14;
    QPixmap cell(kVyrMapCell, kVyrMapCell);
    cell.fill(fill);
    QPainter p(&cell);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, kVyrMapCell - 1, 0);
    p.drawLine(0, 0, 0, kVyrMapCell - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, kVyrMapCell - 2, 1);
    p.drawLine(1, 1, 1, kVyrMapCell - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, kVyrMapCell - 1, kVyrMapCell - 1, kVyrMapCell - 1);
    p.drawLine(kVyrMapCell - 1, 1, kVyrMapCell - 1, kVyrMapCell - 1);
    return cell;
}

QPixmap VyrMapGrey()
{
    return VyrMapCellPicture(QColor(192, 192, 192));
}

QPixmap VyrMapRed()
{
    return VyrMapCellPicture(QColor(255, 0, 0));
}

QPixmap VyrMapWhite()
{
    return VyrMapCellPicture(QColor(255, 255, 255));
}

std::vector<int> VyrInputMapImages()
{
    RegisterVyrMapPictures();
    return {IDB_VYR_MAP_GREY, IDB_VYR_MAP_RED, IDB_VYR_MAP_WHITE};
}

std::vector<int> VyrOutputMapImages()
{
    RegisterVyrMapPictures();
    return {IDB_VYR_MAP_WHITE, IDB_VYR_MAP_RED};
}
} // namespace

void RegisterVyrMapPictures()
{
    // A static local is initialised on the first call only, so later calls register nothing again.
    static const bool bRegistered = []
    {
        RegisterImage(IDB_VYR_MAP_GREY, VyrMapGrey);
        RegisterImage(IDB_VYR_MAP_RED, VyrMapRed);
        RegisterImage(IDB_VYR_MAP_WHITE, VyrMapWhite);
        return true;
    }();
    (void)bRegistered;
}

CVyrInputGridPane::CVyrInputGridPane(CMapGridCells cells, QWidget* parent)
    : CMapGrid(std::move(cells), kVyrMapGridLayout, VyrInputMapImages(), parent)
{
}

CVyrFeedbackGridPane::CVyrFeedbackGridPane(CMapGridCells cells, QWidget* parent)
    : CMapGrid(std::move(cells), kVyrMapGridLayout, VyrInputMapImages(), parent)
{
}

CVyrOutputGridPane::CVyrOutputGridPane(CMapGridCells cells, QWidget* parent)
    : CMapGrid(std::move(cells), kVyrMapGridLayout, VyrOutputMapImages(), parent)
{
}

CVyrFeedbackOutputGridPane::CVyrFeedbackOutputGridPane(CMapGridCells cells, QWidget* parent)
    : CMapGrid(std::move(cells), kVyrFeedbackOutputGridLayout, VyrOutputMapImages(), parent)
{
}
} // namespace vyr
