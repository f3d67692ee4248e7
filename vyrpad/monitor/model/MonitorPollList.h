#pragma once

namespace vyr
{
// The monitor windows that the poll refreshes, one a tick in turn: up to ten pairs of a dialog id and its window,
// each id at most once, and the position the next tick refreshes. Removing a window shifts the ones behind it down;
// the next position goes back to the first when it falls off the end, so the window behind a removed one may wait
// one more round.
class CMonitorPollList
{
public:
    static constexpr int kMaxMonitors = 10;

    // Appends the pair; nothing when the list is full or already holds the id.
    void AddMonitor(void* pWindow, int nDialogId);
    // The window of the id, or null.
    void* FindMonitor(int nDialogId) const;
    // False when no entry has the id (nothing changes).
    bool RemoveMonitor(int nDialogId);
    // The window the next tick refreshes (null with an empty list), and the move past it.
    void* NextMonitor() const { return m_apWindow[m_nNext]; }
    void Advance();

    int GetCount() const { return m_nCount; }
    int GetNextIndex() const { return m_nNext; }
    int GetId(int nIndex) const { return m_anId[nIndex]; }

private:
    int m_nNext = 0;
    int m_nCount = 0;
    int m_anId[kMaxMonitors] = {};
    void* m_apWindow[kMaxMonitors] = {};
};
} // namespace vyr
