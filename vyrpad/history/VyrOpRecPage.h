#pragma once

#include "platform/ui/PropertyPage.h"

namespace vyr
{
class CHistoryManager;
class CVyrControlListCtrl;

// "Operations Records" (dialog 201): the sheet's operation records in a list of 128 rows (row number, record
// number, event, date, time, value), filled from the first record up to the first one without a record.
class CVyrOpRecPage : public CPropertyPage
{
public:
    explicit CVyrOpRecPage(CHistoryManager& manager);

    // Writes the rows of the listed records; rows after them keep their texts.
    void FillList();
    // Empties every row, then fills the list.
    void RefreshList();
    CVyrControlListCtrl* List() const;

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CHistoryManager& m_manager;
    bool m_bRowsMade = false;
};
} // namespace vyr
