#pragma once

#include "MeteringMonitorDlg.h"

// "Acquisition Status" (dialog 267): a monitor window beside the view that shows whether the relay's waveform
// capture, or from firmware 5.2 its digital fault recorder, is recording and how it is set up, refreshed by the
// view's poll. Off line each refresh after the first says "Currently Not Online."; a failed read says so and leaves the
// lines as they were. It has no buttons: Enter and Esc leave it open, its close box ends it.
class CAcquisitionStatusDlg : public CMeteringMonitorDlg
{
public:
    explicit CAcquisitionStatusDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    void Refresh() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void ClearValues() override {}
    void ReadValues() override;
    CMonitorScreen BuildScreen() override;
    int PrintButtonId() const override { return -1; }
    int ReportKind() const override { return -1; }

private:
    bool m_bRecorder = false;
    bool m_bOpening = false;
    CMonitorScreen m_screen; // what the last read showed
};
