#pragma once

#include "MeteringMonitorDlg.h"

#include "quorel/monitor/model/ReportCopy.h"
#include "quorel/records/MeteringDemand.h"

// The "Demand Values" monitor window (dialog 250): the relay's demand currents, kilowatts and kilovars. The
// document holds a copy of what it shows for the metering report while the window is open.
class CDemandValuesDlg : public CMeteringMonitorDlg
{
public:
    explicit CDemandValuesDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CMeteringDemand& GetRecord() const { return m_demand; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void SetColors() override;
    void ClearValues() override;
    void ReadValues() override;
    CMonitorScreen BuildScreen() override;
    void OnClose() override { m_copy.Release(); }
    int PrintButtonId() const override;
    int ReportKind() const override;

private:
    CMeteringDemand m_demand;
    CReportCopy<CMeteringDemand> m_copy;
};
