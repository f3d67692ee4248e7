#pragma once

#include <QColor>
#include <QLabel>

#include <string>

class CDialog;

// A static text whose colour the window changes at run time (a breaker state, a warning), drawn on the dialog
// face colour. A label made with SS_NOTIFY reports a click to its dialog as STN_CLICKED (0) with its id.
class CColorLabel : public QLabel
{
public:
    // The text colour starts as the window-text colour.
    explicit CColorLabel(QWidget* pParent = nullptr);

    CColorLabel& SetText(const std::string& text);
    // Keeps the colour and draws the label again at once, not waiting for the next paint of its window.
    CColorLabel& SetTextColor(const QColor& color);
    QColor GetTextColor() const { return m_textColor; }

    // Clicks go to pDlg as (nID, STN_CLICKED); nullptr: clicks are not reported.
    void ReportClicksTo(CDialog* pDlg, int nID);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyColors();

    QColor m_textColor;
    CDialog* m_pClickTarget = nullptr;
    int m_nID = 0;
};
