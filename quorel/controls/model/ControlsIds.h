#pragma once

// The ids of the program's shared controls. Windows keep their own control ids in their area's header; the same
// number may stand for other controls in other templates.

// The drop-down that an editable list opens over a cell.
inline constexpr int IDC_INPLACE_COMBO = 3471;
