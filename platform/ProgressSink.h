#pragma once

// What a long transfer sees of the window that shows its progress: it reports its steps and asks whether the
// user cancelled. The transfer never learns which window (if any) shows it.
class CProgressSink
{
public:
    virtual ~CProgressSink() = default;

    // The steps to come: the display runs from nLower to nUpper, nStep at a time.
    virtual void SetProgressRange(int nLower, int nUpper, int nStep) = 0;
    // One more step: the display advances and the user gets the chance to cancel (a window processes the
    // events that arrived meanwhile).
    virtual void ReportStep() = 0;
    // True once the user asked to stop. The transfer checks it before each step and then ends as failed.
    virtual bool IsCancelled() const = 0;
};
