#pragma once

#include "RecordPage.h"

#include "quorel/records/PqmSettings.h"

// The "      Power Quality" page (template 287): which of the seven power-quality units are enabled, a check box a
// unit, "Enable All Units" and "Disable All Units", and a button a unit that opens the unit's dialog while the
// unit is enabled. The page has no value labels of its own: it binds no values and works on its copy of the
// document's CPqmSettings. A change of the mask goes into the document at once and is reported as an edit (state
// 21, document modified); so is OK in a unit dialog that changed its values. Cancel there leaves the record.
class CPQMPage : public CRecordPage<CPqmSettings>
{
public:
    static constexpr int kTemplate = 287;

    explicit CPQMPage(CQuorelDoc& doc);

    // The boxes and buttons from the document's mask, and the file-source row.
    void UpdateDisplay() override;
    // Every change is in the document already.
    bool CommitEdits() override { return true; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    // A new mask into the copy and the document, reported as an edit when it differs.
    void SetMask(int32_t lMask);
    void OpenUnit(int nBit);
};
