#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Settings menus of the three main menus, and the settings display choice (normal view or
// compare), which has no menu item. Each item takes its menu rule; the settings windows are not part of the
// program yet.
class CSettingsCommands : public CAreaCommands
{
public:
    // bNormalView: the view's settings display choice (1 normal, 0 compare), which the commands set.
    CSettingsCommands(CQuorelDoc& doc, int& bNormalView) : CAreaCommands(doc), m_bNormalView(bNormalView) {}

protected:
    int NormalView() const override { return m_bNormalView; }
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnNormalView() { m_bNormalView = 1; }
    void OnCompareView() { m_bNormalView = 0; }
    // Settings: the view's settings sheet (one at a time).
    void OnSettings();

    int& m_bNormalView;
};
