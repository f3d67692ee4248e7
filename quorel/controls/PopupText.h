#pragma once

#include <QTimer>
#include <QWidget>

#include <string>

// A small tool-tip window that sizes itself to its text (with a margin of 2 pixels each side) and can appear
// after a delay. With kRightAligned its right edge stays where it was when its text changes.
class CPopupText : public QWidget
{
public:
    enum EStyle
    {
        kLeftAligned = 0,
        kRightAligned = 1,
    };

    CPopupText();

    // Places the (hidden) window at a point in screen coordinates with the style flags.
    void CreatePopup(const QPoint& point, int nStyle = kLeftAligned);
    // The text; the window takes the text's size.
    void SetText(const std::string& text);
    std::string GetText() const { return m_strText; }
    // Shows the window after nMilliseconds (0: at once), without taking the focus.
    void ShowAfter(int nMilliseconds);
    // Stops a pending show and hides the window.
    void Cancel();
    bool IsPending() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::string m_strText;
    int m_nStyle = kLeftAligned;
    QTimer m_timer;
    int m_cxMargin = 2;
    int m_cyMargin = 2;
};
