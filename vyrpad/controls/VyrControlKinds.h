#pragma once

namespace vyr
{
// Adds the plug-in's controls to the table of control kinds, so that its templates name them with
// CDialogTemplate::Control: "vyrcolorlabel" (CVyrColorLabel; SS_CENTER, SS_RIGHT and SS_SUNKEN as for a static
// text), "vyrnumberedit" (CVyrNumberEdit) and "vyrcontrollist" (CVyrControlListCtrl). The first call registers
// them; later calls do nothing.
void RegisterVyrControls();

inline constexpr const char* kVyrColorLabelKind = "vyrcolorlabel";
inline constexpr const char* kVyrNumberEditKind = "vyrnumberedit";
inline constexpr const char* kVyrControlListKind = "vyrcontrollist";
} // namespace vyr
