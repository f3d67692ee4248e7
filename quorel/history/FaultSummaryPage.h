#pragma once

#include "platform/ui/PropertyPage.h"

class CControlListCtrl;
class CQuorelDoc;

// The "Fault Summary" tab of the History sheet (dialog 242): one row per fault summary the document holds, up to
// 32, newest first as the relay delivered them, with element names by the document's IEC naming flag. The
// page keeps no copy of the summaries.
class CFaultSummaryPage : public CPropertyPage
{
public:
    static constexpr int kRows = 32;

    explicit CFaultSummaryPage(CQuorelDoc& doc);

    // Fills the rows from the document's summaries; rows after the last present summary stay as they were.
    void UpdateDisplay();
    CControlListCtrl* GetList() const;

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CQuorelDoc& m_doc;
};
