#pragma once

#include "platform/ui/WaitCursor.h"

#include <vector>

// Counts the wait cursors shown and taken back, and follows the questions that show the normal cursor meanwhile.
// Installed for its lifetime.
class CRecordingWaitCursor : public CWaitCursorService
{
public:
    CRecordingWaitCursor() { Install(this); }
    ~CRecordingWaitCursor() override { Install(nullptr); }

    void BeginWaitCursor() override { ++m_nShown, ++m_nDepth; }
    void EndWaitCursor() override { --m_nDepth; }
    void BeginNormalCursor() override { m_normalBases.push_back(m_nDepth); }
    void EndNormalCursor() override
    {
        if (!m_normalBases.empty())
            m_normalBases.pop_back();
        m_bShownAfterQuestion.push_back(WaitCursorShown());
    }

    // How often the wait cursor was shown, and how many are still up (negative: more taken back than shown).
    int Shown() const { return m_nShown; }
    int Depth() const { return m_nDepth; }
    // Whether the user sees the wait cursor now: one is up that no question that is up hides.
    bool WaitCursorShown() const { return m_nDepth > (m_normalBases.empty() ? 0 : m_normalBases.back()); }
    // For each question answered, in turn: whether the wait cursor showed again once it was.
    const std::vector<bool>& ShownAfterQuestion() const { return m_bShownAfterQuestion; }

private:
    int m_nShown = 0;
    int m_nDepth = 0;
    std::vector<int> m_normalBases;
    std::vector<bool> m_bShownAfterQuestion;
};
