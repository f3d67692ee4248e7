#pragma once

#include "platform/CmdTarget.h"

#include <QWidget>

#include <span>

class CCmdUI;
class CQuorelDoc;

// The one view of the main window, its central widget: the command hub of the KZR menu. It draws nothing of its
// own; it will host the settings sheet and the monitor windows. Each command of the KZR menu has a row in its
// command table; a command whose window is not part of the program yet stays in the menu, disabled.
class CQuorelView : public QWidget, public CCmdTarget
{
public:
    explicit CQuorelView(CQuorelDoc& doc, QWidget* parent = nullptr);

    CQuorelDoc& GetDocument() const { return m_doc; }

    // The hosted settings sheet and the open monitor windows (none yet: their windows come later).
    bool HasSettingsSheet() const { return false; }
    void CloseSettingsSheet() {}
    int GetMonitorCount() const { return m_nMonitorCount; }
    void CloseAllMonitors() { m_nMonitorCount = 0; }

    // 1 "Normal View of the Settings", 0 "Compare the Settings".
    int m_bNormalView = 1;

    // The KZR menu's commands that the view binds; each is disabled until its window is part of the program.
    static std::span<const int> KzrCommands();

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnUpdateNotYetAvailable(CCmdUI* pCmdUI);
    void OnNormalView() { m_bNormalView = 1; }
    void OnCompareView() { m_bNormalView = 0; }
    void OnUpdateNormalView(CCmdUI* pCmdUI);
    void OnUpdateCompareView(CCmdUI* pCmdUI);

    CQuorelDoc& m_doc;
    int m_nMonitorCount = 0;
};
