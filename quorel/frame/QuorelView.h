#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class CQuorelDoc;

// The settings sheet as the view hosts it: a child window that fills the view, and the group whose page is active
// (0 primary, 1 alternate 1, 2 alternate 2, -1 another page).
class CHostedSheet : public QWidget
{
public:
    explicit CHostedSheet(QWidget* parent) : QWidget(parent) { setObjectName("SettingsSheet"); }

    virtual void SetActivePage(int nPage) { m_nActivePage = nPage; }
    virtual int GetActivePage() const { return m_nActivePage; }
    // The settings sheet's own pages come with the sheet; until then the first three pages are the groups'.
    virtual int GetActiveGroupPage() const { return m_nActivePage >= 0 && m_nActivePage <= 2 ? m_nActivePage : -1; }
    // Refreshes the tab titles and icons after a group changed.
    virtual void UpdateTabStates(int /*bRedraw*/) {}
    // Shows the document again after the program went on line or off line (the transfer buttons follow).
    virtual void UpdateDisplay() {}

private:
    int m_nActivePage = 0;
};

// The one view of the main window, its central widget: it hosts the KZR windows (the settings sheet and the
// monitor windows) and draws nothing of its own: the document holds no embedded objects, so there is nothing to
// draw and Esc (32768, 32769) has nothing to close. The commands of the menus are the areas' command handlers'.
class CQuorelView : public QWidget
{
public:
    // Makes the settings sheet as a child of the view; the program installs the KZR settings sheet's
    // (quorel/settings), without one the view hosts a plain sheet.
    using CSheetFactory = std::function<CHostedSheet*(CQuorelView&)>;
    // Makes a monitor window from its dialog id, with the view as parent.
    using CMonitorFactory = std::function<QWidget*(CQuorelView&, int nDialogId)>;

    explicit CQuorelView(CQuorelDoc& doc, QWidget* parent = nullptr);

    CQuorelDoc& GetDocument() const { return m_doc; }

    // Settings: with a sheet open nothing happens; otherwise a new sheet fills the view on its first page and the
    // document forgets any copied group.
    void OpenSettingsSheet();
    bool HasSettingsSheet() const { return m_pSheet != nullptr; }
    CHostedSheet* GetSettingsSheet() const { return m_pSheet; }
    void CloseSettingsSheet();
    // Forgets the sheet without deleting it (the sheet's own Close deletes it once its click has returned).
    CHostedSheet* ReleaseSettingsSheet();
    // The group page active in the open sheet, -1 without a sheet.
    int ActiveGroupPage() const { return m_pSheet ? m_pSheet->GetActiveGroupPage() : -1; }
    // Copy and Paste of the group whose page is active; nothing with another page or no sheet.
    void CopyGroup();
    void PasteGroup();

    // A monitor window per dialog id: a second request brings the open one to the top.
    void OpenMonitor(int nDialogId);
    QWidget* FindMonitor(int nDialogId) const;
    int GetMonitorCount() const;
    void CloseAllMonitors();

    void SetSheetFactory(CSheetFactory factory) { m_fnSheet = std::move(factory); }
    void SetMonitorFactory(CMonitorFactory factory) { m_fnMonitor = std::move(factory); }

    // 1 "Normal View of the Settings", 0 "Compare the Settings"; the settings commands set it.
    int m_bNormalView = 1;

protected:
    // A resize rebuilds an open sheet at the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    CHostedSheet* MakeSheet();

    CQuorelDoc& m_doc;
    CHostedSheet* m_pSheet = nullptr;
    CSheetFactory m_fnSheet;
    CMonitorFactory m_fnMonitor;
    struct CMonitor
    {
        QPointer<QWidget> m_pWnd;
        int m_nDialogId;
    };
    std::vector<CMonitor> m_monitors;
};
