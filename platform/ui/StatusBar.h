#pragma once

#include "platform/Export.h"

#include <QStatusBar>

#include <string>
#include <vector>

class CCmdTarget;
class QLabel;

// Pane styles of the status bar.
enum EPaneStyle : unsigned
{
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_POPOUT = 0x0200,       // a raised border
    SBPS_DISABLED = 0x04000000, // no text shown
    SBPS_STRETCH = 0x08000000,
};

inline constexpr int ID_SEPARATOR = 0; // the message pane's indicator

// A frame's status bar: panes left to right, each named by its indicator id. The message pane (indicator 0)
// stretches and shows the idle text or the prompt of the menu item under the mouse; every other pane shows the
// text its update handler sets, which the frame asks for when idle. Pane widths are given in pixels of the
// system's font and scaled to ours.
class QUOREL_EXPORT CStatusBar : public QStatusBar
{
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // Creates one pane per indicator. Each pane's first text is the string of its id; false (and no panes)
    // when an indicator other than ID_SEPARATOR has no string.
    bool SetIndicators(const int* pIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    // The pane of indicator nID, -1 when none.
    int CommandToIndex(int nID) const;
    int GetItemID(int nIndex) const;
    void SetPaneInfo(int nIndex, int nID, unsigned nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, int& nID, unsigned& nStyle, int& cxWidth) const;
    bool SetPaneText(int nIndex, const std::string& text);
    std::string GetPaneText(int nIndex) const;
    // The pane's window, for its place and size.
    QLabel* GetPane(int nIndex) const;

    // Runs the update handler of every pane but the message pane through target.
    void UpdatePanes(CCmdTarget& target);

private:
    struct CPane
    {
        int m_nID = 0;
        unsigned m_nStyle = SBPS_NORMAL;
        int m_cxWidth = 0;
        std::string m_strText;
        QLabel* m_pLabel = nullptr;
    };

    void ApplyStyle(CPane& pane);
    void ShowText(CPane& pane);

    std::vector<CPane> m_panes;
};
