/*
 * Creates the builder dialog that fits the relay type, presets it with the caller's number, runs
 * it and copies the built number back after IDOK.
 */
#include "RunCatalogBuilder.h"

#include "Kzr4300XCatalog.h"
#include "Kzr6100Catalog.h"
#include "Kzr6100XCatalog.h"
#include "quorel/start/model/RelayTypeChoice.h"

#include "platform/ui/UiCodes.h"

#include <memory>

int RunCatalogBuilder(CQuorelDoc& doc, int nRelayType, std::string& strCatalog, QWidget* pOwner)
{
    // Held by unique_ptr so the dialog is destroyed on return and does not linger as a child of
    // pOwner.
    std::unique_ptr<CCatalogBuilderDlg> builder;
    switch (nRelayType)
    {
    case kChoiceKzr6100:
        builder = std::make_unique<CKzr6100Catalog>(doc, pOwner);
        break;
    case kChoiceKzr6100X:
        builder = std::make_unique<CKzr6100XCatalog>(doc, pOwner);
        break;
    case kChoiceKzr4300X:
        builder = std::make_unique<CKzr4300XCatalog>(doc, pOwner);
        break;
    default:
        return IDCANCEL;
    }
    builder->SetCatalogNumber(strCatalog);
    const int nResult = builder->DoModal();
    if (nResult == IDOK)
        strCatalog = builder->GetCatalogNumber();
    return nResult;
}
