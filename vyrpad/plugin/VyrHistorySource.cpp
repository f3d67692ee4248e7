/*
 * Gathers the relay's identity, the program version and the document title into one record for the
 * history files.
 */
#include "VyrHistorySource.h"

#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/shell/VyrSettingsSheet.h"

#include "quorel/common/DocumentTitle.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

namespace vyr
{
CVyrHistorySource VyrHistorySourceOf(CVyrMode& mode)
{
    CVyrHistorySource source;
    // GetRelayType works the code out from the catalog number, whereas GetModelCode returns the
    // one already stored.
    source.m_nModelCode = mode.GetRelayType();
    source.m_strCatalog = mode.GetCatalogNumber();
    source.m_fFirmware = mode.GetFirmwareVersion();
    source.m_strUnitName = mode.GetUnitNameText();
    source.m_strVersion = LoadVyrString(IDS_PROGRAM_VERSION);
    const CVyrSettingsSheet* pSettings = mode.GetSettingsSheet();
    source.m_strDocTitle = pSettings ? pSettings->GetDocTitle() : DocumentTitle({});
    return source;
}
} // namespace vyr
