#pragma once

#include "MeteringMonitorDlg.h"

#include "quorel/records/MeteringLoad.h"

// The "Load Values" monitor window (dialog 249): the relay's present currents, voltages, sequence quantities,
// powers, energies, frequency and power factor, each read with the relay's configuration.
class CLoadValuesDlg : public CMeteringMonitorDlg
{
public:
    explicit CLoadValuesDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CMeteringLoad& GetRecord() const { return m_load; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void SetColors() override;
    void ClearValues() override;
    void ReadValues() override;
    CMonitorScreen BuildScreen() override;
    int PrintButtonId() const override;
    int ReportKind() const override;
    const CMeteringLoad* ReportLoad() const override { return &m_load; }

private:
    CMeteringLoad m_load;
};
