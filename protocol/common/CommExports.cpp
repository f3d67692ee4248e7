/*
 * Moves the port settings between a caller's communication record and the relay. Both calls hand
 * OnLink the record and a lambda that works on a local CPortSettings: the read fills it and then
 * copies it to the record, the write copies the record into it and then sends it.
 */
#include "ExportCall.h"
#include "PortExports.h"
#include "PortTransfers.h"

#include "quorel/records/Communication.h"

#include <algorithm>
#include <iterator>

namespace
{
// The members the port block moves, from the record to the transfer's values or back.
template <class TFrom, class TTo> void CopyPortMembers(const TFrom& from, TTo& to)
{
    to.m_nUnitAddress = from.m_nUnitAddress;
    to.m_nFrontPortCode = from.m_nFrontPortCode;
    to.m_nRearPort1Code = from.m_nRearPort1Code;
    to.m_nRearPort2Code = from.m_nRearPort2Code;
    to.m_nIrigMode = from.m_nIrigMode;
    to.m_nPortValue6 = from.m_nPortValue6;
    to.m_nPortValue7 = from.m_nPortValue7;
    std::copy(std::begin(from.m_anParameter), std::end(from.m_anParameter), std::begin(to.m_anParameter));
    to.m_dwModeParameters = from.m_dwModeParameters;
}
// The array copy runs over the source's length, so a longer source would write past the target's
// end.
static_assert(CPortSettings::kParameters == CCommunication::kParameters);
} // namespace

int GetComm(CCommunication* record)
{
    return OnLink(record,
                  [](CMessObj& link, CCommunication& r)
                  {
                      CPortSettings port;
                      const CTransferResult result = ReadPortSettings(link, port);
                      // A failed read leaves the record's port members as they were.
                      if (result.Succeeded())
                          CopyPortMembers(port, r);
                      return result;
                  });
}

int SendComm(CCommunication* record)
{
    return OnLink(record,
                  [](CMessObj& link, CCommunication& r)
                  {
                      CPortSettings port;
                      // The password is not among the copied members, so it is passed on its own.
                      CopyPortMembers(r, port);
                      return WritePortSettings(link, r.m_strPassword, port);
                  });
}
