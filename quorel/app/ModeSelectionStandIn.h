#pragma once

#include "ModeSelection.h"

#include <functional>

// The relay-family selection while the program serves the KZR family only: KZR codes switch to the KZR menu,
// the plug-in families report their plug-in as missing and leave the document in KZR mode, and the catalog-number
// builders are reported as not available. There is never a mode object.
class CModeSelectionStandIn : public IModeSelection
{
public:
    // setMainMenu puts a menu on the main window.
    explicit CModeSelectionStandIn(std::function<void(int)> setMainMenu) : m_setMainMenu(std::move(setMainMenu)) {}

    static constexpr const char* kBuilderMissingText = "The catalog-number builder is not available in this version.";
    // The message naming a plug-in file that cannot be loaded.
    static std::string PlugInMissingText(int nCode);

    void SetRelayMode(CQuorelDoc& doc, int nCode) override;
    int RunCatalogBuilder(CQuorelDoc& doc, int nRelayType, std::string& strCatalog) override;
    int CreatePlugInCatalogNumber(CQuorelDoc& doc, int nModel, CPlugInCatalog& result) override;
    int GetExitRequest(const CQuorelDoc&) const override { return 0; }
    void CloseSettings(CQuorelDoc&) override {}
    void GoOffline(CQuorelDoc&) override {}
    std::string GetUnitAddressText(const CQuorelDoc&) const override { return "---"; }
    std::string GetUnitNameText(const CQuorelDoc&) const override { return "--------"; }
    float GetFirmwareVersion(const CQuorelDoc&) const override { return 0.0f; }
    void ReleaseModeObject(CQuorelDoc&, CRelayMode*) override {}
    void OpenPlugInFile(CQuorelDoc& doc, int nRelayMode, const std::string& path) override;

private:
    std::function<void(int)> m_setMainMenu;
};
