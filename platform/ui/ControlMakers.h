#pragma once

#include "DialogTemplate.h"
#include "platform/Export.h"

#include <QFont>

#include <string>
#include <string_view>
#include <vector>

class CDialog;
class QButtonGroup;
class QWidget;

// The kinds of control a dialog template can hold, as a table of makers: one row per kind with the function
// that makes its widget. The built-in kinds (static, edit, button, check, radio, combo, list, spin, progress,
// picture, groupbox, custom) are rows of it; a control that both families share adds its own row once, and
// templates then name it with CDialogTemplate::Control.

// What a template gives one control.
struct CTemplateControl
{
    int m_nID;
    const std::string& m_strText;
    unsigned m_nStyle;
    const std::vector<std::string>& m_items; // a combo box's items
    int m_nImage;                            // a picture's image
    const CDialogTemplate::CFactory& m_factory;
};

// The dialog being built, for the makers: its font (for dialog units), the radio group being filled and the
// control made last (a spin's buddy).
struct QUOREL_EXPORT CMakeContext
{
    CDialog& m_dlg;
    QFont m_font;
    QButtonGroup* m_pRadioGroup = nullptr;
    QWidget* m_pPrevious = nullptr;

    int X(int nUnits) const;
    int Y(int nUnits) const;
};

// Makes the widget of a control as a child of the dialog, with its style and its notifications to the dialog.
using CControlMaker = QWidget* (*)(CMakeContext& context, const CTemplateControl& control);

struct CControlKind
{
    std::string m_strName;
    CControlMaker m_maker = nullptr;
    bool m_bGrowsAcross = false; // takes the spare width of its row
};

// Adds a row to the table (a row of the same name is replaced). Kinds are registered on the user-interface
// thread, before the templates that use them are built.
QUOREL_EXPORT void RegisterControlKind(CControlKind kind);
// The row of a kind; nullptr when no such kind is registered.
QUOREL_EXPORT const CControlKind* FindControlKind(std::string_view name);
// The kind a control was made as ("" for a widget not made by a template).
QUOREL_EXPORT std::string ControlKindOf(const QWidget* control);
