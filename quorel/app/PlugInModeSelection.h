#pragma once

#include "ModeSelection.h"

// The program's relay-family selection: the document selects the family and loads its plug-in
// (CQuorelDoc::SetRelayMode), the KZR catalog-number builders are the dialogs 146 to 148, and the plug-in
// families' builders and texts come from the document's mode object.
class CPlugInModeSelection : public IModeSelection
{
public:
    // The off-line start's relay types that have a KZR builder.
    enum EKzrRelayType : int
    {
        kTypeKzr6100 = 0,
        kTypeKzr6100X = 1,
        kTypeKzr4300X = 4,
    };

    void SetRelayMode(CQuorelDoc& doc, int nCode) override;
    int RunCatalogBuilder(CQuorelDoc& doc, int nRelayType, std::string& strCatalog) override;
    int CreatePlugInCatalogNumber(CQuorelDoc& doc, int nModel, CPlugInCatalog& result) override;
    int GetExitRequest(const CQuorelDoc& doc) const override;
    void CloseSettings(CQuorelDoc& doc) override;
    void GoOffline(CQuorelDoc& doc) override;
    std::string GetUnitAddressText(const CQuorelDoc& doc) const override;
    std::string GetUnitNameText(const CQuorelDoc& doc) const override;
    float GetFirmwareVersion(const CQuorelDoc& doc) const override;
};
