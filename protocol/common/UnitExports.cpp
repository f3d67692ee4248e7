#include "ExportCall.h"
#include "ProtocolApp.h"
#include "ProtocolExports.h"
#include "UnitTransfers.h"

#include "protocol/link/MessObj.h"
#include "quorel/records/DateTime.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/UnitInfo.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrInputContacts.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

namespace
{
constexpr bool SameField(EClockField field, CDateTime::EField recordField)
{
    return int(field) == int(recordField);
}
} // namespace

// The clock record's values are the clock transfer's, in the same order.
static_assert(SameField(kClockFields, CDateTime::kFields) && SameField(kClockHour, CDateTime::kHour) &&
              SameField(kClockMinute, CDateTime::kMinute) && SameField(kClockSecond, CDateTime::kSecond) &&
              SameField(kClockDay, CDateTime::kDay) && SameField(kClockMonth, CDateTime::kMonth) &&
              SameField(kClockYear, CDateTime::kYear) && SameField(kClockStatus, CDateTime::kStatus));
static_assert(sizeof CUnitInfo::m_szProduct == kUnitTextSize && sizeof CUnitInfo::m_szCatalog == kUnitTextSize);

// SendVyrTripCmd and GetVyrContactInputs are the program's functions under their second names: the plug-in
// hands them its own records, which begin as the program's do (the password; the three input words). The
// shared bodies reach those members by their place, which both families' records share, not through the
// program's class.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t kOutputPasswordOffset = offsetof(CEnergizeOutputContacts, m_strPassword);
constexpr size_t kInputWordOffsets[3] = {offsetof(CInputContacts, m_InputWord), offsetof(CInputContacts, m_StateWord),
                                         offsetof(CInputContacts, m_OutputWord)};
static_assert(kOutputPasswordOffset == offsetof(vyr::CVyrEnergizeOutputContacts, m_strPassword));
static_assert(kInputWordOffsets[0] == offsetof(vyr::CVyrInputContacts, m_nInputStatus) &&
              kInputWordOffsets[1] == offsetof(vyr::CVyrInputContacts, m_nSecondStatus) &&
              kInputWordOffsets[2] == offsetof(vyr::CVyrInputContacts, m_nOutputStatus));
#pragma GCC diagnostic pop

namespace
{
// The password text of either family's output record.
const std::string& OutputPassword(const CEnergizeOutputContacts* record)
{
    return *std::launder(
        reinterpret_cast<const std::string*>(reinterpret_cast<const char*>(record) + kOutputPasswordOffset));
}

// Input word i (0 to 2) of either family's contact record.
int32_t& InputWord(CInputContacts* record, size_t i)
{
    return *std::launder(reinterpret_cast<int32_t*>(reinterpret_cast<char*>(record) + kInputWordOffsets[i]));
}

CUnitIdentity IdentityOf(const CUnitInfo& record)
{
    CUnitIdentity identity;
    identity.m_nProductId = record.m_nProductId;
    std::memcpy(identity.m_szProduct, record.m_szProduct, sizeof identity.m_szProduct);
    std::memcpy(identity.m_szCatalog, record.m_szCatalog, sizeof identity.m_szCatalog);
    identity.m_fCpuVersion = record.m_fCpuVersion;
    identity.m_fDspVersion = record.m_fDspVersion;
    identity.m_fFrontPanelVersion = record.m_fFrontPanelVersion;
    identity.m_fRearCommVersion = record.m_fRearCommVersion;
    identity.m_dwSerialNumber = record.m_dwSerialNumber;
    identity.m_nVersionFlags = record.m_nVersionFlags;
    return identity;
}

void StoreIdentity(const CUnitIdentity& identity, CUnitInfo& record)
{
    record.m_nProductId = identity.m_nProductId;
    std::memcpy(record.m_szProduct, identity.m_szProduct, sizeof record.m_szProduct);
    std::memcpy(record.m_szCatalog, identity.m_szCatalog, sizeof record.m_szCatalog);
    record.m_fCpuVersion = identity.m_fCpuVersion;
    record.m_fDspVersion = identity.m_fDspVersion;
    record.m_fFrontPanelVersion = identity.m_fFrontPanelVersion;
    record.m_fRearCommVersion = identity.m_fRearCommVersion;
    record.m_dwSerialNumber = identity.m_dwSerialNumber;
    record.m_nVersionFlags = identity.m_nVersionFlags;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Unit identity, clock and control

int GetUnitInfo(CUnitInfo* record)
{
    return OnLink(record,
                  [](CMessObj& link, CUnitInfo& r)
                  {
                      // The transfer changes the values only as far as its reads succeeded: what a failed second
                      // read leaves is the record's, as the relay's first answer set it.
                      CUnitIdentity identity = IdentityOf(r);
                      const CTransferResult result = ReadUnitIdentity(link, identity);
                      StoreIdentity(identity, r);
                      return result;
                  });
}

int GetDateTime(CDateTime* record)
{
    return OnLink(record, [](CMessObj& link, CDateTime& r) { return ReadRelayClock(link, r.m_alDateTime); });
}

int SendDateTime(CDateTime* record)
{
    return OnLink(record,
                  [](CMessObj& link, CDateTime& r) { return WriteRelayClock(link, r.m_strPassword, r.m_alDateTime); });
}

// Shared with SendVyrTripCmd: the record is reached only through OutputPassword, whichever family's it is.
int SendTripCmd(CEnergizeOutputContacts* record)
{
    if (!record)
        return 0;
    return OnLink([record](CMessObj& link) { return WriteBreakerTrip(link, OutputPassword(record)); });
}
int SendVyrTripCmd(CEnergizeOutputContacts* record) __attribute__((alias("SendTripCmd")));

int SendCloseCmd(CEnergizeOutputContacts* record)
{
    return OnLink(record,
                  [](CMessObj& link, CEnergizeOutputContacts& r) { return WriteBreakerClose(link, r.m_strPassword); });
}

int SendEnergizeBits(CEnergizeOutputContacts* record)
{
    return OnLink(record, [](CMessObj& link, CEnergizeOutputContacts& r)
                  { return WriteEnergizeMask(link, r.m_strPassword, r.m_dwEnergizeBits); });
}

int SendVyrEnergizeBits(vyr::CVyrEnergizeOutputContacts* record)
{
    return OnLink(record, [](CMessObj& link, vyr::CVyrEnergizeOutputContacts& r)
                  { return WriteEnergizeMask(link, r.m_strPassword, r.m_dwEnergizeBits); });
}

int SendResetCmd(CEnergizeOutputContacts* record)
{
    return OnLink(record, [](CMessObj& link, CEnergizeOutputContacts& r)
                  { return WriteResetMasks(link, r.m_strPassword, r.m_alAction, r.m_alSelect); });
}

// Shared with GetVyrContactInputs: the record is reached only through InputWord, whichever family's it is.
int GetContactInputs(CInputContacts* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            int32_t words[3];
            const CTransferResult result = ReadContactInputWords(link, words);
            if (result.Succeeded())
                for (size_t i = 0; i < std::size(words); ++i)
                    InputWord(record, i) = words[i];
            return result;
        });
}
int GetVyrContactInputs(CInputContacts* record) __attribute__((alias("GetContactInputs")));

int GetContactFeedbacks(CInputContacts* record)
{
    return OnLink(record,
                  [](CMessObj& link, CInputContacts& r)
                  {
                      uint32_t word = 0;
                      const CTransferResult result = ReadContactFeedbackWord(link, word);
                      if (result.Succeeded())
                          r.m_FeedbackWord = int32_t(word);
                      return result;
                  });
}

// ---------------------------------------------------------------------------------------------------------
// Resets and link test

int ResetTargAlm()
{
    return OnLink(CommandResetTargetsAlarms);
}

int ResetPeakDemand()
{
    return OnLink(CommandResetPeakDemand);
}

int CommTest()
{
    return OnLink(TestRelayLink);
}
