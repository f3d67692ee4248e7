#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/PqmUnitRules.h"

class CQuorelDoc;

// The frame of the power-quality unit dialogs: one unit's values of the document's CPqmSettings as sunken labels
// that open the value editor, written into the record on OK; Cancel leaves the record as it was. DoModal returns
// 1 when OK wrote a change and 2 otherwise, so that the Power Quality page marks the record edited only then.
class CPQMUnitDlg : public CElementDlg
{
public:
    CPQMUnitDlg(EPqmUnit nUnit, CQuorelDoc& doc, QWidget* pParentWnd);

    CPqmUnitRules m_rules;

protected:
    static constexpr int kCaptionX = 14, kValueX = 108, kValueCx = 60;

    CElementRules& Model() override { return m_rules; }

    // A caption (with its id, or none) and its value label on one row.
    static void ValueRow(CDialogTemplate& t, int nCaption, const std::string& caption, int nValue, int y);
    // OK and Cancel at the bottom right of a dialog cx wide.
    static void OkCancel(CDialogTemplate& t, int cx, int y);
    // The Sag and Swell template: an untitled frame around "Instantaneous", "Momentary" and "Temporary".
    void BuildStagesTemplate(CDialogTemplate& t);
};
