#pragma once

#include "platform/ui/WaitCursor.h"

// Counts the wait cursors shown and taken back. Installed for its lifetime.
class CRecordingWaitCursor : public CWaitCursorService
{
public:
    CRecordingWaitCursor() { Install(this); }
    ~CRecordingWaitCursor() override { Install(nullptr); }

    void BeginWaitCursor() override { ++m_nShown, ++m_nDepth; }
    void EndWaitCursor() override { --m_nDepth; }

    // How often the wait cursor was shown, and how many are still up (negative: more taken back than shown).
    int Shown() const { return m_nShown; }
    int Depth() const { return m_nDepth; }

private:
    int m_nShown = 0;
    int m_nDepth = 0;
};
