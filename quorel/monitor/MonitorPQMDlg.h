#pragma once

#include "MeteringMonitorDlg.h"

#include "quorel/monitor/model/ReportCopy.h"
#include "quorel/records/PQMMonitorValues.h"

// The "Monitoring PQM" monitor window (dialog 304): the relay's power-quality event counters, the worst-case
// record of each swell and sag duration class and when the counters were last reset. The document holds a copy
// of what it shows for the metering report while the window is open.
class CMonitorPQMDlg : public CMeteringMonitorDlg
{
public:
    explicit CMonitorPQMDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CPQMMonitorValues& GetRecord() const { return m_values; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void ClearValues() override;
    void ReadValues() override;
    CMonitorScreen BuildScreen() override;
    void OnClose() override { m_copy.Release(); }
    int PrintButtonId() const override;
    int ReportKind() const override;

private:
    CPQMMonitorValues m_values;
    CReportCopy<CPQMMonitorValues> m_copy;
};
