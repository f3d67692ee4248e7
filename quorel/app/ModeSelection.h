#pragma once

#include <string>

class CQuorelDoc;

// What the application and its start-up dialogs ask of the relay-family selection: the family selection
// (CQuorelDoc::SetRelayMode, which loads the plug-in), the mode object's operations and the catalog-number
// builders. The program installs CPlugInModeSelection; tests may script another.
class IModeSelection
{
public:
    // What a plug-in's catalog-number builder gives back on IDOK.
    struct CPlugInCatalog
    {
        std::string m_strCatalog;
        float m_fFirmware = 0.0f;
        int m_nRelayType = -1;
    };

    virtual ~IModeSelection() = default;

    // Selects the relay family by relay-mode code (0 and 1 VYR, 2 KZR6100, 3 KZR6100X, 4 KZR4300X, 5 and 6
    // LMOX): releases the current mode object, loads the family's plug-in and switches the main menu. A plug-in
    // that cannot be loaded is reported by name and leaves the document in KZR mode.
    virtual void SetRelayMode(CQuorelDoc& doc, int nCode) = 0;
    // Runs the KZR catalog-number builder of an off-line start relay type (0 KZR6100, 1 KZR6100X, 4 KZR4300X)
    // preset with strCatalog. On IDOK strCatalog holds the built number and the builder has set the document's
    // firmware version and text; IDCANCEL leaves both as they were.
    virtual int RunCatalogBuilder(CQuorelDoc& doc, int nRelayType, std::string& strCatalog) = 0;
    // The loaded plug-in's builder (CRelayMode::CreateCatalogNumber with model) and, on IDOK, its catalog
    // number, firmware version and relay type. IDCANCEL without a mode object.
    virtual int CreatePlugInCatalogNumber(CQuorelDoc& doc, int nModel, CPlugInCatalog& result) = 0;

    // The mode object's operations that the shell calls (nothing, or the defaults given, without one).
    virtual int GetExitRequest(const CQuorelDoc& doc) const = 0; // 0
    virtual void CloseSettings(CQuorelDoc& doc) = 0;
    virtual void GoOffline(CQuorelDoc& doc) = 0;
    virtual std::string GetUnitAddressText(const CQuorelDoc& doc) const = 0; // "---"
    virtual std::string GetUnitNameText(const CQuorelDoc& doc) const = 0;    // "--------"
    virtual float GetFirmwareVersion(const CQuorelDoc& doc) const = 0;       // 0
};
