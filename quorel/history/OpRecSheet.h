#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class CControlListCtrl;
class CQuorelDoc;

// The "Operations Records" tab of the History sheet (dialog 245): one row per operation record the document
// holds, up to 256, numbered in the list's order under "Rec.", or, once "Upload Unreported Operations Records"
// (3911, enabled only on line) fetched the records the relay has not reported yet, in their own order under
// "Unrep Rec." with the last one fetched first. The order is the program-wide unreported-operations flag. The page
// keeps no copy of the records.
class COpRecSheet : public CPropertyPage
{
public:
    static constexpr int kRows = 256;

    explicit COpRecSheet(CQuorelDoc& doc);

    // Fills the rows from the document's records in unreported order (bUnreported) or in the list's order; the
    // rows after the last record show blanks.
    void UpdateDisplay(int bUnreported);
    CControlListCtrl* GetList() const;
    // The first column's title as the list shows it.
    std::string GetNumberTitle() const;

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnUnreportedOperationsRecords();
    void ClearCells(const std::string& text);

    CQuorelDoc& m_doc;
};
