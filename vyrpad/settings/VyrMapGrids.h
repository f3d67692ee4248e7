#pragma once

#include "platform/ui/MapGrid.h"

namespace vyr
{
// The grids of the VYR programmable maps on the shared map grid, each with the plug-in's cell pictures: a grey
// square (not mapped), a red square (enabled closed, or selected) and a white square (enabled opened, or not
// selected), 14 x 14 pixels with a sunken frame.

// The inputs map's grid: I1 to I9 (or I8), three states a cell.
class CVyrInputGridPane : public CMapGrid
{
public:
    explicit CVyrInputGridPane(CMapGridCells cells, QWidget* parent = nullptr);
};

// The inputs feedbacks dialog's grid: FB1 to FB8.
class CVyrFeedbackGridPane : public CMapGrid
{
public:
    explicit CVyrFeedbackGridPane(CMapGridCells cells, QWidget* parent = nullptr);
};

// The outputs map's grid: OUT1 to OUT7 (or OUT6), selected or not.
class CVyrOutputGridPane : public CMapGrid
{
public:
    explicit CVyrOutputGridPane(CMapGridCells cells, QWidget* parent = nullptr);
};

// The outputs feedbacks dialog's grid: FB01 to FB08.
class CVyrFeedbackOutputGridPane : public CMapGrid
{
public:
    explicit CVyrFeedbackOutputGridPane(CMapGridCells cells, QWidget* parent = nullptr);
};

// Registers the cell pictures (once); the legends' picture controls need them before their templates are built.
void RegisterVyrMapPictures();
} // namespace vyr
