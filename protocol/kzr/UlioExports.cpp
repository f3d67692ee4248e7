/*
 * Passes a record's configuration word and name tables to the user logical I/O transfers through
 * OnLink. Two helpers give the transfers views into the record's own arrays, so reads fill it in
 * place and writes send straight from it. The firmware version must be set before output names
 * move either way, because it decides how long that view is.
 */
#include "UlioExports.h"

#include "protocol/common/ExportCall.h"
#include "protocol/common/UlioTransfers.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/UserLogicalIO.h"

#include <span>

namespace
{
static_assert(CUserLogicalIO::kUloNameSize == kUloNameSize && CUserLogicalIO::kUliNameSize == kUliNameSize &&
              CUserLogicalIO::kPairs == kUloNamesFull);

// The output names that travel for the record's firmware.
std::span<UloName> UloNames(CUserLogicalIO& r)
{
    // Firmware 5.2 gives a view of 16 names and 5.1 one of 9; with the shorter view, names from
    // index 9 on are neither filled nor sent.
    return std::span<UloName>(r.m_aszUloName).first(HasSixteenUloNames(r.m_fFirmware) ? kUloNamesFull : kUloNamesOlder);
}

std::span<UliName, kUliNames> UliNames(CUserLogicalIO& r)
{
    return std::span<UliName>(r.m_aszUliName).first<kUliNames>();
}
} // namespace

int GetUlOutputNames(CUserLogicalIO* record)
{
    return OnLink(record,
                  [](CMessObj& link, CUserLogicalIO& r) { return ReadUloNames(link, r.m_nUlioConfig, UloNames(r)); });
}

int GetUlInputNames(CUserLogicalIO* record)
{
    return OnLink(record, [](CMessObj& link, CUserLogicalIO& r) { return ReadUliNames(link, UliNames(r)); });
}

int SendUlOutputNames(CUserLogicalIO* record)
{
    return OnLink(record, [](CMessObj& link, CUserLogicalIO& r)
                  { return WriteUloNames(link, r.m_strPassword, r.m_nUlioConfig, UloNames(r)); });
}

int SendUlInputNames(CUserLogicalIO* record)
{
    return OnLink(record,
                  [](CMessObj& link, CUserLogicalIO& r) { return WriteUliNames(link, r.m_strPassword, UliNames(r)); });
}

int SendUlioCfg(CUserLogicalIO* record)
{
    // Takes no view of the names, so edited output names stay unsent until SendUlOutputNames.
    return OnLink(record, [](CMessObj& link, CUserLogicalIO& r)
                  { return WriteUlioConfig(link, r.m_strPassword, r.m_nUlioConfig); });
}
