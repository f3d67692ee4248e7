#pragma once

#include "platform/Export.h"

#include <QWidget>

#include <functional>

class QToolButton;

// The up-down arrows of a spin control. Each click of an arrow (held: repeated), or an arrow key with
// UDS_ARROWKEYS, is one step of +1 or -1 (up raises the position when the range runs upwards, lowers it when
// the range is given the other way round). Before a step is taken its handler may refuse it; otherwise the
// position moves within the range (or wraps round with UDS_WRAP, else stops at the end) and a buddy edit box
// shows the new position (UDS_SETBUDDYINT).
class QUOREL_EXPORT CSpinButton : public QWidget
{
public:
    // Called before each step with the position and the step; false refuses the step.
    using CDeltaHandler = std::function<bool(int nPos, int nDelta)>;

    explicit CSpinButton(QWidget* parent = nullptr, unsigned nStyle = 0);

    void SetRange(int nLower, int nUpper);
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }
    // Returns the previous position. The position is kept within the range.
    int SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    void SetBuddy(QWidget* buddy);
    QWidget* GetBuddy() const { return m_pBuddy; }
    void SetDeltaHandler(CDeltaHandler handler) { m_onDelta = std::move(handler); }

    // One step as the up arrow (+1) or the down arrow (-1) gives it; false when it was refused or the position
    // is at the end of the range already.
    bool Step(int nArrow);

    QToolButton* UpArrow() const { return m_pUp; }
    QToolButton* DownArrow() const { return m_pDown; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowInBuddy();

    unsigned m_nStyle;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    QWidget* m_pBuddy = nullptr;
    QToolButton* m_pUp = nullptr;
    QToolButton* m_pDown = nullptr;
    CDeltaHandler m_onDelta;
};
