#pragma once

#include <array>

class IMonitorWindow;

// The monitor windows open beside the view, in registration order, each under its dialog id, and the entry the
// next poll tick refreshes. At most ten; one window per dialog id.
class CMonitorList
{
public:
    static constexpr int kMaxMonitors = 10;

    // Appends the pair; false (nothing changes) when ten are registered or the dialog id already is.
    bool Add(IMonitorWindow* pWnd, int nDialogId);
    // The first window registered under the dialog id, or null.
    IMonitorWindow* Find(int nDialogId) const;
    // Takes the window out, the later entries moving down one place; the poll index goes back to 0 when it is no
    // longer below the count. False (nothing changes) when the window is not registered.
    bool Remove(const IMonitorWindow* pWnd);

    int GetCount() const { return m_nCount; }
    int GetPollIndex() const { return m_nPollIndex; }
    IMonitorWindow* GetAt(int nIndex) const { return m_apWnd[nIndex]; }
    int GetDialogIdAt(int nIndex) const { return m_anDialogId[nIndex]; }

    // The window at the poll index, the index moving on to the next (back to 0 after the last); null when the list
    // is empty.
    IMonitorWindow* TakeNextToPoll();

private:
    std::array<IMonitorWindow*, kMaxMonitors> m_apWnd{};
    std::array<int, kMaxMonitors> m_anDialogId{};
    int m_nCount = 0;
    int m_nPollIndex = 0;
};
