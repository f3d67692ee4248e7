/*
 * Supplies the maker functions that turn template entries into widgets, and registers them under
 * their kind names. Dialogs call RegisterSharedControls at the start of BuildTemplate, before
 * their templates name these kinds.
 */
#include "SharedControls.h"

#include "ColorLabel.h"
#include "ControlListCtrl.h"

#include "platform/ui/ControlMakers.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/Dialog.h"

namespace
{
constexpr int kLineHeight = 10; // a sunken value field is at least one line high, in dialog units

QWidget* MakeColorLabel(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    auto* label = new CColorLabel(&dlg);
    // The alignment styles are numbers in a shared field, not separate flags, so the field is
    // masked out and compared whole. A type other than centre or right falls back to left.
    const unsigned nType = control.m_nStyle & SS_TYPEMASK;
    const Qt::Alignment across = nType == SS_CENTER  ? Qt::AlignHCenter
                                 : nType == SS_RIGHT ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignVCenter);
    label->SetText(control.m_strText);
    if (control.m_nStyle & SS_SUNKEN)
    {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(1);
        label->setMinimumHeight(context.Y(kLineHeight));
    }
    // Without SS_NOTIFY the label is not set up to report clicks to the dialog.
    if (control.m_nStyle & SS_NOTIFY)
        label->ReportClicksTo(&dlg, control.m_nID);
    return label;
}

QWidget* MakeControlList(CMakeContext& context, const CTemplateControl&)
{
    return new CControlListCtrl(&context.m_dlg);
}
} // namespace

void RegisterSharedControls()
{
    // A function's static is initialized once, even with several threads, so repeated calls
    // register nothing twice.
    static const bool bRegistered = []
    {
        RegisterControlKind({kColorLabelKind, MakeColorLabel, false});
        RegisterControlKind({kControlListKind, MakeControlList, true});
        return true;
    }();
    (void)bRegistered;
}
