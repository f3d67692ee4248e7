#pragma once

// Adds the program's shared controls to the table of control kinds, so that templates name them with
// CDialogTemplate::Control: "colorlabel" (CColorLabel; SS_CENTER, SS_RIGHT, SS_SUNKEN and SS_NOTIFY as for a
// static text) and "controllist" (CControlListCtrl). The first call registers them; later calls do nothing.
void RegisterSharedControls();

inline constexpr const char* kColorLabelKind = "colorlabel";
inline constexpr const char* kControlListKind = "controllist";
