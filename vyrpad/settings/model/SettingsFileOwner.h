#pragma once

#include "vyrpad/shell/VyrSettingsFileOwner.h"

#include <functional>

namespace vyr
{
class CSettingsSheetModel;

// The settings sheet as the owner of a VYR settings file: its records stream by stream, its page states, and the
// relay identity the mode object keeps (reached through the two functions given).
class CSettingsFileOwner : public IVyrSettingsFileOwner
{
public:
    CSettingsFileOwner(CSettingsSheetModel& model, std::function<CVyrFileIdentity()> fnGetIdentity,
                       std::function<void(const CVyrFileIdentity&)> fnSetIdentity)
        : m_model(model), m_fnGetIdentity(std::move(fnGetIdentity)), m_fnSetIdentity(std::move(fnSetIdentity))
    {
    }

    CObject& StreamRecord(EVyrStream eStream) override;
    // A file's page marks the sheet's tab of that page.
    void SetPageState(EVyrSettingsPage ePage, int nState) override;
    CVyrFileIdentity GetFileIdentity() const override { return m_fnGetIdentity(); }
    void SetFileIdentity(const CVyrFileIdentity& identity) override { m_fnSetIdentity(identity); }
    void SetFileVersionWord(uint16_t wVersion) override { m_wFileVersion = wVersion; }
    uint16_t GetFileVersionWord() const { return m_wFileVersion; }

    // The sheet's tab of a file's page (-1 for none).
    static int TabOfFilePage(EVyrSettingsPage ePage);

private:
    CSettingsSheetModel& m_model;
    std::function<CVyrFileIdentity()> m_fnGetIdentity;
    std::function<void(const CVyrFileIdentity&)> m_fnSetIdentity;
    uint16_t m_wFileVersion = 0;
};
} // namespace vyr
