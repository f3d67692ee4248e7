#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/DistanceRules.h"

class CQuorelDoc;
class CSettings;

// The "Distance" dialog (286): the four 21P phase distance zones of one settings group, two forward and two
// reverse, each with its select, reach, characteristic angle, time delay and I1 supervision.
class CDistanceDlg : public CElementDlg
{
public:
    CDistanceDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    CDistanceRules m_rules;

protected:
    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
};
