#pragma once

#include "platform/ProgressSink.h"

#include <QPointer>

#include <memory>
#include <string>

class CBusyExchange;
class CProfile;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The small floating window that long relay transfers show while they run: a caption with the percentage, a
// status text, a bar and a Cancel button. Run modally it disables the main window until the object is destroyed
// (or DestroyWindow runs); the caller pumps events through it between steps so that the program stays responsive
// and Cancel (or Esc, when asked) is seen. It keeps its screen position in the profile. The object outlives its
// window: once the window is gone (closed by Cancel or its close box, destroyed, or never created because there is
// no window system) every position, range and text call does nothing, so a caller that goes on is not disturbed;
// a modal window closed that way leaves the main window disabled and the input held (CBusyExchange) while the
// caller goes on, so that nothing the user does starts a second exchange under a transfer that does not stop at
// Cancel.
class CProgressWnd : public CProgressSink
{
public:
    // Child ids of the window.
    enum EControlId
    {
        kIdCancel = 10,
        kIdStatusText = 11,
        kIdProgressBar = 12,
    };

    CProgressWnd();
    // Creates the window at once (see Create). profile: where the position is kept; nullptr means the
    // application profile in force when the position is read or written.
    CProgressWnd(QWidget* parent, const std::string& title, bool bSmooth = false, CProfile* profile = nullptr);
    ~CProgressWnd() override;
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;

    void InitDefaults();
    // Creates and shows the window, owned by parent (none: the active modal dialog, else the main window), at
    // the remembered position. False when there is no window system or a window exists already.
    bool Create(QWidget* parent, const std::string& title, bool bSmooth = false);
    // Creates the window when there is none (false when that fails), disables the main window and enables itself.
    // The main window stays disabled until DestroyWindow or the destructor, also when Cancel closed the window.
    bool BeginModal(const std::string& title = "Progress", bool bSmooth = false);
    // Sizes the children and the window for nLines of status text nWidth pixels wide.
    void LayoutControls(int nLines, int nWidth);

    void SetProgressRange(int nLower, int nUpper, int nStep) override;
    // Shows the window again when hidden and moves the bar; the caption's percentage is rewritten only when
    // the whole percentage changes. Returns the bar's previous position (the stored one without a window).
    int SetProgressPos(int nPos);
    int OffsetProgressPos(int nDelta);
    int StepProgress();
    // Returns the previous step.
    int SetProgressStep(int nStep);
    // printf-style; the result is cut to 511 characters. A shown window draws it at once.
    void SetStatusText(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    // Empty status text, position 0, not cancelled.
    void Reset();
    void Show();
    void Hide();
    // Processes the events that are pending, unless cancelled: the window repaints, the status panes follow and
    // Cancel is seen; with bEscCancels an Esc key pressed meanwhile cancels too. While modal the window takes the
    // focus first.
    void PumpMessages(bool bEscCancels);
    void RestorePosition();
    void SavePosition();
    // Saves the position (when remembered) and destroys the window; when modal, the input that came meanwhile
    // reaches the windows while they are still disabled (one pass of the pump), then the main window is enabled
    // again, also when Cancel had closed the window already. The input held ends with the outermost exchange.
    // False when there was no window.
    bool DestroyWindow();

    // Set by Cancel, Esc or the close box.
    bool IsCancelled() const override { return m_bCancelled; }
    // One step of a transfer: StepProgress, then PumpMessages with Esc cancelling.
    void ReportStep() override;

    bool IsModal() const { return m_bModal; }
    int GetPos() const { return m_nPosition; }
    // Whether Create restores and DestroyWindow saves the position (on by default); off, the window is centred.
    void SetRememberPosition(bool bRemember) { m_bRememberPosition = bRemember; }
    void SetProfile(CProfile* profile) { m_pProfile = profile; }
    // The window, or nullptr when there is none.
    QWidget* GetWindow() const;
    // A child by id, or nullptr when there is no window.
    QWidget* GetDlgItem(int nID) const;

private:
    class CFrame;

    // Waits (briefly) for the shown window to reach the screen and paints it, so that it is whole before the
    // caller's next step.
    void DrawNow();
    void OnCancelButton();
    // Destroys the window alone; the modal state and the input held stay.
    bool CloseWindow(bool bFromWindowEvent);
    // The end of the modal state: the main window is enabled again.
    void EndModal();
    void CenterWindow();
    void DeleteClosedWindow();
    void SetBarRange();
    void SetBarPos(int nPos);
    CProfile& Profile() const;

    bool m_bCancelled = false;
    bool m_bModal = false;
    bool m_bRememberPosition = true;
    int m_nPosition = 0;
    int m_nLastPercent = 0;
    int m_nStep = 1;
    int m_nUpper = 100;
    int m_nLower = 0;
    int m_nTextLines = 4;
    QLabel* m_pStatusText = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    std::string m_strTitle = "Progress";
    std::string m_strCancel = " Cancel ";

    QPointer<CFrame> m_pWnd;           // the window; it owns the three children
    QPointer<CFrame> m_pClosedWnd;     // a window closed from inside its own event, deleted at the next safe point
    QPointer<QWidget> m_pDisabledMain; // the main window while this window keeps it disabled
    CProfile* m_pProfile = nullptr;
    int m_nBarPos = 0;
    bool m_bEscCancels = false;
    // From the window's creation to DestroyWindow, the windows keep painting while a step waits on the relay, and
    // the input that the pump does not handle is held.
    std::unique_ptr<CBusyExchange> m_pBusy;
};
