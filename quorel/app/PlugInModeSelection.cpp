/*
 * Passes the relay-family selection on to the document and its mode object. KZR catalog numbers
 * come from a builder dialog picked by relay type, while a plug-in family's catalog number, texts
 * and version are read from the mode object at the time of the call. Without a mode object each
 * query gives a fixed default and each command does nothing.
 */
#include "PlugInModeSelection.h"

#include "quorel/start/Kzr4300XCatalog.h"
#include "quorel/start/Kzr6100Catalog.h"
#include "quorel/start/Kzr6100XCatalog.h"
#include "quorel/records/RelayMode.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/UiCodes.h"

#include <memory>

void CPlugInModeSelection::SetRelayMode(CQuorelDoc& doc, int nCode)
{
    doc.SetRelayMode(nCode);
}

int CPlugInModeSelection::RunCatalogBuilder(CQuorelDoc& doc, int nRelayType, std::string& strCatalog)
{
    std::unique_ptr<CCatalogBuilderDlg> builder;
    switch (nRelayType)
    {
    case kTypeKzr6100:
        builder = std::make_unique<CKzr6100Catalog>(doc);
        break;
    case kTypeKzr6100X:
        builder = std::make_unique<CKzr6100XCatalog>(doc);
        break;
    case kTypeKzr4300X:
        builder = std::make_unique<CKzr4300XCatalog>(doc);
        break;
    // Types 2 and 3, for example, have no builder here; the caller sees a cancel and its catalog
    // number stays as it was.
    default:
        return IDCANCEL;
    }
    // The preset must be in place before DoModal, which returns only when the user has finished.
    builder->SetCatalogNumber(strCatalog);
    const int nResult = builder->DoModal();
    // Copied back only on IDOK, so a cancelled dialog leaves the caller's text alone.
    if (nResult == IDOK)
        strCatalog = builder->GetCatalogNumber();
    return nResult;
}

int CPlugInModeSelection::CreatePlugInCatalogNumber(CQuorelDoc& doc, int nModel, CPlugInCatalog& result)
{
    CRelayMode* pMode = doc.GetModeObject();
    if (!pMode)
        return IDCANCEL;
    const int nResult = pMode->CreateCatalogNumber(nModel);
    // The mode object holds what its builder made, so the values are fetched after the call; any
    // other result leaves the caller's structure untouched.
    if (nResult == IDOK)
    {
        result.m_strCatalog = pMode->GetCatalogNumber();
        result.m_fFirmware = pMode->GetFirmwareVersion();
        result.m_nRelayType = pMode->GetRelayType();
    }
    return nResult;
}

int CPlugInModeSelection::GetExitRequest(const CQuorelDoc& doc) const
{
    return doc.GetModeObject() ? doc.GetModeObject()->m_nExitRequest : 0;
}

void CPlugInModeSelection::CloseSettings(CQuorelDoc& doc)
{
    if (CRelayMode* pMode = doc.GetModeObject())
        pMode->CloseSettings();
}

void CPlugInModeSelection::GoOffline(CQuorelDoc& doc)
{
    if (CRelayMode* pMode = doc.GetModeObject())
        pMode->GoOffline();
}

std::string CPlugInModeSelection::GetUnitAddressText(const CQuorelDoc& doc) const
{
    return doc.GetModeObject() ? doc.GetModeObject()->GetUnitAddressText() : CQuorelDoc::kNoUnitAddressText;
}

std::string CPlugInModeSelection::GetUnitNameText(const CQuorelDoc& doc) const
{
    return doc.GetModeObject() ? doc.GetModeObject()->GetUnitNameText() : CQuorelDoc::kNoUnitNameText;
}

float CPlugInModeSelection::GetFirmwareVersion(const CQuorelDoc& doc) const
{
    return doc.GetModeObject() ? doc.GetModeObject()->GetFirmwareVersion() : 0.0f;
}
