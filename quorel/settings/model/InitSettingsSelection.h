#pragma once

#include "quorel/shell/DataState.h"

#include <array>

// The ticks of the sheet's first page: which groups a multi-group transfer, file operation or report moves, and
// whether the sheet's transfer buttons make sense. Twenty flags, one a selection box, named by the box's id.
class CInitSettingsSelection
{
public:
    // The selection boxes, one a flag.
    static constexpr std::array<int, 20> kBoxes = {1082, 1086, 1087, 1084, 1091, 1098, 1095, 1085, 1090, 1093,
                                                   1096, 1097, 1099, 1083, 1088, 1089, 1092, 3756, 3914, 3933};
    static constexpr int kPqmBox = 3756;

    // The flag of a box; nullptr for another id.
    int* Flag(int nBox);
    int IsSelected(int nBox) const;
    bool AnySelected() const;

    // Select All ticks every group but power quality, those that can be unavailable only when their page state
    // is not 24 (the capture box needs both capture groups available). Remove All clears every flag.
    void SelectAll(const std::array<int, kSettingsTabCount>& anStates);
    void RemoveAll();

    // The transfer buttons are usable when forced, when the first page is not the active one, or when a box is
    // ticked.
    static bool ButtonsUsable(bool bForce, bool bFirstPageActive, bool bAnySelected)
    {
        return bForce || !bFirstPageActive || bAnySelected;
    }

    int m_bSelectAll = 0; // 1 after Select All, 0 after Remove All
    std::array<int, kBoxes.size()> m_abSelected{};
};
