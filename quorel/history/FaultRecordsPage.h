#pragma once

#include "platform/ui/PropertyPage.h"

#include <functional>

class CQuorelDoc;

// The "Fault Records" tab of the History sheet (dialog 247): one of the document's 32 fault records at a time,
// every value of the fault in its own field, the record chosen with the spin control beside "n of 32". Its button
// "Upload Unreported Fault Records" (3641, enabled only on line) fetches the records the relay has not reported
// yet. The page keeps no copy of the records.
class CFaultRecordsPage : public CPropertyPage
{
public:
    explicit CFaultRecordsPage(CQuorelDoc& doc);

    // Fills every field from the current record.
    void UpdateDisplay();
    int GetRecordNumber() const { return m_nRecord; }
    // One step of the spin control: the record number minus nDelta, within 1 to 32.
    void StepRecord(int nDelta);

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnUnreportedFaultRecords();

    CQuorelDoc& m_doc;
    int m_nRecord = 1;
};
