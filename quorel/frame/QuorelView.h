#pragma once

#include <QWidget>

class CQuorelDoc;

// The one view of the main window, its central widget: it hosts the KZR windows (the settings sheet and the
// monitor windows, not part of the program yet) and draws nothing of its own: the document holds no embedded
// objects, so there is nothing to draw and Esc (32768, 32769) has nothing to close. The commands of the menus are
// the areas' command handlers'.
class CQuorelView : public QWidget
{
public:
    explicit CQuorelView(CQuorelDoc& doc, QWidget* parent = nullptr);

    CQuorelDoc& GetDocument() const { return m_doc; }

    // The hosted settings sheet and the open monitor windows (none yet: their windows come later).
    bool HasSettingsSheet() const { return false; }
    void CloseSettingsSheet() {}
    int GetMonitorCount() const { return m_nMonitorCount; }
    void CloseAllMonitors() { m_nMonitorCount = 0; }

    // 1 "Normal View of the Settings", 0 "Compare the Settings"; the settings commands set it.
    int m_bNormalView = 1;

private:
    CQuorelDoc& m_doc;
    int m_nMonitorCount = 0;
};
