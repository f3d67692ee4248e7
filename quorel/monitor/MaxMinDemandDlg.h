#pragma once

#include "MeteringMonitorDlg.h"

#include "quorel/monitor/model/ReportCopy.h"
#include "quorel/records/PeakData.h"

// The "Max/Min Demand Values" monitor window (dialog 251): for twelve demand quantities the largest and the
// smallest value the relay recorded, each with its date and time. The document holds copies of both for the
// metering report while the window is open.
class CMaxMinDemandDlg : public CMeteringMonitorDlg
{
public:
    explicit CMaxMinDemandDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CPeakData& GetMaximum() const { return m_maximum; }
    const CPeakData& GetMinimum() const { return m_minimum; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void SetColors() override;
    void ClearValues() override;
    void ReadValues() override;
    CMonitorScreen BuildScreen() override;
    void OnClose() override;
    int PrintButtonId() const override;
    int ReportKind() const override;

private:
    CPeakData m_maximum;
    CPeakData m_minimum;
    CReportCopy<CPeakData> m_maximumCopy;
    CReportCopy<CPeakData> m_minimumCopy;
};
