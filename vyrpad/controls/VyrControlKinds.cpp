/*
 * Supplies the factory functions that build the plug-in's controls from a dialog template, and
 * registers them under their kind names. Each factory makes its control a child of the dialog
 * being built.
 */
#include "VyrControlKinds.h"

#include "VyrColorLabel.h"
#include "VyrControlListCtrl.h"
#include "VyrNumberEdit.h"

#include "platform/ui/ControlMakers.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/Dialog.h"

namespace vyr
{
namespace
{
constexpr int kLineHeight = 10; // a sunken value field is at least one line high, in dialog units

QWidget* MakeColorLabel(CMakeContext& context, const CTemplateControl& control)
{
    auto* label = new CVyrColorLabel(&context.m_dlg);
    // The alignment types are values within a mask, not separate bits, so they are masked out and
    // compared whole.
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
    return label;
}

QWidget* MakeNumberEdit(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    auto* edit = new CVyrNumberEdit(&dlg);
    const int nID = control.m_nID;
    // textChanged also fires when code sets the text, so the dialog gets EN_CHANGE for its own
    // writes too. With the dialog as context object, the connection ends when the dialog is
    // destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, &dlg, [&dlg, nID] { dlg.SendCommand(nID, EN_CHANGE); });
    return edit;
}

QWidget* MakeControlList(CMakeContext& context, const CTemplateControl&)
{
    return new CVyrControlListCtrl(&context.m_dlg);
}
} // namespace

void RegisterVyrControls()
{
    // The initializer of a local static runs once, which keeps later calls from registering the
    // kinds again.
    static const bool bRegistered = []
    {
        RegisterControlKind({kVyrColorLabelKind, MakeColorLabel, false});
        RegisterControlKind({kVyrNumberEditKind, MakeNumberEdit, false});
        RegisterControlKind({kVyrControlListKind, MakeControlList, true});
        return true;
    }();
    (void)bRegistered;
}
} // namespace vyr
