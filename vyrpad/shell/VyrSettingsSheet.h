#pragma once

#include "ChildSheet.h"

#include "quorel/common/DocumentTitle.h"

#include <string>

namespace vyr
{
// What the mode object asks of the VYR settings sheet beyond showing it: the transfer buttons after a change of
// the connection (which also decides again which pages the relay has), Copy and Paste of the active settings
// group, and the unit information of the connected relay.
class CVyrSettingsSheet : public CChildSheet
{
public:
    using CChildSheet::CChildSheet;

    // The window the sheet is shown in from now on (null keeps the one it has).
    void SetParentWindow(QWidget* pParent)
    {
        if (pParent)
            m_pParent = pParent;
    }

    // The connection changed: the pages the relay lacks are decided again and the buttons follow.
    virtual void UpdateButtonStates() = 0;
    virtual void CopySettingsGroup() = 0;
    virtual void PasteSettingsGroup() = 0;
    virtual bool IsSettingsGroupPageActive() const = 0;
    virtual bool CanPasteSettingsGroup() const = 0;
    virtual void ShowUnitInformation() = 0;
    // Before the plug-in unloads: the sheet may ask to save what was not saved to a file.
    virtual void PromptSaveOnClose() {}
    // The program opened a settings file of the family: the sheet reads it whole.
    virtual void OpenSettingsFile(const std::string& path) { (void)path; }
    // The title of the sheet's settings document, "Untitled" while no file named it.
    virtual std::string GetDocTitle() const { return DocumentTitle({}); }
};
} // namespace vyr
