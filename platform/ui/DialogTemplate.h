#pragma once

#include "ControlStyles.h"
#include "UiCodes.h"
#include "platform/Export.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class QWidget;

// A dialog template described the way the system's template descriptions read: one call per control with its
// kind, id, text and style, and one Row() per line of controls. Rows stack from top to bottom and their controls
// run from left to right; BeginGroup/EndGroup put a titled group box around rows, BeginFrame/EndFrame an
// untitled frame, and BeginGrid/EndGrid line the controls of their rows up in columns (the last control of a
// shorter row spans the remaining columns). Sizes are in dialog units; a control given a place with At() sits
// there (in the dialog's coordinates) instead of in a row, for templates that give positions. The order of the
// calls is the order of the controls, and so the tab order and the order of radio groups.
//
//     t.Caption("About Quorel");
//     t.Row().Text(IDC_STATIC, "Version").Text(2977, "", SS_SUNKEN).Size(40, 10);
//     t.BeginGroup(1030, "Select Operating Mode");
//     t.Row().Radio(1031, "&Off Line", BS_AUTORADIOBUTTON | WS_GROUP);
//     t.EndGroup();
//     t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON).Button(IDCANCEL, "E&xit");
//
// A block starts a row of its own, except that a group or frame right after another group or frame stands beside
// it. A row holding nothing but Stretch() is elastic space between the rows around it.
class QUOREL_EXPORT CDialogTemplate
{
public:
    // Makes a control that the kinds below do not cover, as a child of parent.
    using CFactory = std::function<QWidget*(QWidget* parent)>;

    CDialogTemplate();
    ~CDialogTemplate();
    CDialogTemplate(CDialogTemplate&&) noexcept;
    CDialogTemplate& operator=(CDialogTemplate&&) noexcept;

    CDialogTemplate& Caption(const std::string& text);
    // The smallest size of the dialog's client area.
    CDialogTemplate& DialogSize(int cx, int cy);
    // The margin around the rows, in dialog units (7 unless given): a window that only hosts another dialog takes
    // none, so that the hosted dialog's own margin is the only one.
    CDialogTemplate& Margin(int nMargin);
    const std::string& GetCaption() const;

    // Starts a new line of controls in the current block.
    CDialogTemplate& Row();

    // Controls, added to the current row.
    CDialogTemplate& Text(int nID, const std::string& text, unsigned nStyle = SS_LEFT);
    CDialogTemplate& Edit(int nID, unsigned nStyle = ES_LEFT | ES_AUTOHSCROLL);
    CDialogTemplate& Button(int nID, const std::string& text, unsigned nStyle = BS_PUSHBUTTON);
    CDialogTemplate& Check(int nID, const std::string& text, unsigned nStyle = BS_AUTOCHECKBOX);
    CDialogTemplate& Radio(int nID, const std::string& text, unsigned nStyle = BS_AUTORADIOBUTTON);
    CDialogTemplate& Combo(int nID, unsigned nStyle = CBS_DROPDOWNLIST, std::vector<std::string> items = {});
    CDialogTemplate& List(int nID, unsigned nStyle = LBS_NOTIFY);
    CDialogTemplate& Spin(int nID, unsigned nStyle = UDS_ARROWKEYS);
    CDialogTemplate& Progress(int nID, unsigned nStyle = 0);
    // A bitmap or icon of the program's resources (nImage); an empty area of its size until the image exists.
    CDialogTemplate& Picture(int nID, int nImage);
    // A group box as a plain control, for templates that place their controls with At().
    CDialogTemplate& GroupBox(int nID, const std::string& text);
    CDialogTemplate& Custom(int nID, CFactory factory, unsigned nStyle = 0);
    // A control of a kind that a shared control registered in the kinds table (ControlMakers.h).
    CDialogTemplate& Control(const std::string& kind, int nID, const std::string& text = {}, unsigned nStyle = 0);

    // Blocks of rows.
    CDialogTemplate& BeginGroup(int nID, const std::string& text);
    CDialogTemplate& EndGroup();
    CDialogTemplate& BeginFrame(int nID = IDC_STATIC);
    CDialogTemplate& EndFrame();
    CDialogTemplate& BeginGrid();
    CDialogTemplate& EndGrid();

    // Space in the current row: elastic, or cx dialog units.
    CDialogTemplate& Stretch();
    CDialogTemplate& Space(int cx);

    // The last control added: its size (0 keeps the natural size in that direction); a static given a width
    // wraps its text within it as the system's do.
    CDialogTemplate& Size(int cx, int cy);
    // Its place and size in the dialog, outside the rows.
    CDialogTemplate& At(int x, int y, int cx, int cy);
    CDialogTemplate& Disabled();
    CDialogTemplate& Hidden();

    // Builds the controls in dlg, in the order described, with their layout.
    void Create(CDialog& dlg) const;

    // Stacks the dialog's controls as the system's dialogs stack theirs: the first of the template on top, and
    // group boxes and frames under every other control, so that no group box is above a control inside it.
    static void StackInTemplateOrder(CDialog& dlg);

    // The description as built (defined in the source file).
    struct CItem;
    struct CBlock;

private:
    CItem& Add(CItem item);
    CItem* Last();
    CDialogTemplate& Begin(int nKind, int nID, const std::string& text);
    CDialogTemplate& End(int nKind);

    std::unique_ptr<CBlock> m_pRoot;
    std::vector<CBlock*> m_open; // the blocks being described, innermost last
    CItem* m_pLast = nullptr;
    std::string m_strCaption;
    int m_cx = 0;
    int m_cy = 0;
};
