/*
 * Forwards the exported calls to the transfer functions, with the record's members bound as their
 * arguments. OnLink gets the record and a captureless lambda, and the lambda's CTransferResult
 * decides the int that is returned. The transfers know plain arrays and integers rather than
 * record classes, so the static assertions tie both sets of sizes together. Reads store through
 * references straight into the record, and sends take the password from it.
 */
#include "NamesExports.h"

#include "ExportCall.h"
#include "NamesTransfers.h"

#include "quorel/records/BftData.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/InNames.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

namespace
{
// The records' fields and the transfers' plain values are one layout.
static_assert(COutNames::kNames == kOutputContactNames && COutNames::kNameSize == kContactNameSize);
static_assert(CInNames::kNames == kInputContactNames && CInNames::kNameSize == kContactNameSize);
// Only the count is checked. Position matters too: m_alBft[i] is coded by entry i of the
// transfer's field table, where entries 2 and 5 are the dropout delays.
static_assert(CBftData::kValues == kBreakerFailValues);
static_assert(CGlobRegMapping::kRegisters == kGlobalRegisters);
static_assert(CUserDisplayMsgs::kMessages == kUserMessages && CUserDisplayMsgs::kValues == kUserMessageValues &&
              CUserDisplayMsgs::kMessageSize == kUserMessageLength + 1);
static_assert(CUserReg::kRegisters == kUserRegisters && CUserReg::kRows == kUserRegisterRows);

CTransferResult ReadRegisters(CMessObj& link, CUserReg& r, bool withTexts)
{
    // The spans view the record's own text fields, so the transfer writes directly into them.
    const CUserRegisterTexts texts{r.m_aszTypeText, r.m_aszSizeText, r.m_aszKindText, r.m_aszFormatText};
    return ReadUserRegisters(link, r.m_aalRegister, withTexts ? &texts : nullptr);
}
} // namespace

int GetUserNames(COutNames* record)
{
    return OnLink(record, [](CMessObj& link, COutNames& r) { return ReadOutputContactNames(link, r.m_aszName); });
}

int GetInUserNames(CInNames* record)
{
    return OnLink(record, [](CMessObj& link, CInNames& r) { return ReadInputContactNames(link, r.m_aszName); });
}

int GetMtripOutputs(CMasterTrip* record)
{
    return OnLink(record, [](CMessObj& link, CMasterTrip& r) { return ReadMasterTripMask(link, r.m_dwTripMask); });
}

int SendMtripOutputs(CMasterTrip* record)
{
    return OnLink(record, [](CMessObj& link, CMasterTrip& r)
                  { return WriteMasterTripMask(link, r.m_strPassword, r.m_dwTripMask); });
}

int GetBrkrFail(CBftData* record)
{
    return OnLink(record, [](CMessObj& link, CBftData& r) { return ReadBreakerFail(link, r.m_alBft); });
}

int SendBrkrFail(CBftData* record)
{
    // The record keeps a delay as entered: 110 goes out as 4 steps of 25, and a later read gives
    // 100.
    return OnLink(record,
                  [](CMessObj& link, CBftData& r) { return WriteBreakerFail(link, r.m_strPassword, r.m_alBft); });
}

int GetGlobReg(CGlobRegMapping* record)
{
    return OnLink(record, [](CMessObj& link, CGlobRegMapping& r)
                  { return ReadGlobalRegisters(link, r.m_nMapHeader1, r.m_nMapHeader2, r.m_alRegister); });
}

int SendGlobReg(CGlobRegMapping* record)
{
    // Both headers are plain integers, so swapping them would still compile: m_nMapHeader2 goes
    // out as the first word, m_nMapHeader1 as the last.
    return OnLink(
        record, [](CMessObj& link, CGlobRegMapping& r)
        { return WriteGlobalRegisters(link, r.m_strPassword, r.m_nMapHeader1, r.m_nMapHeader2, r.m_alRegister); });
}

int GetUsrMsg(CUserDisplayMsgs* record)
{
    return OnLink(record, [](CMessObj& link, CUserDisplayMsgs& r)
                  { return ReadUserMessages(link, r.m_nMessageCount, r.m_aszMessage, r.m_alMessageValue); });
}

int SendUsrMsg(CUserDisplayMsgs* record)
{
    return OnLink(
        record, [](CMessObj& link, CUserDisplayMsgs& r)
        { return WriteUserMessages(link, r.m_strPassword, r.m_nMessageCount, r.m_aszMessage, r.m_alMessageValue); });
}

int GetConfigReg(CUserReg* record)
{
    return OnLink(record, [](CMessObj& link, CUserReg& r) { return ReadRegisters(link, r, true); });
}

int GetVyrConfigReg(CUserReg* record)
{
    // The text fields may describe earlier codes afterwards, since only the numbers are renewed.
    return OnLink(record, [](CMessObj& link, CUserReg& r) { return ReadRegisters(link, r, false); });
}

int SendConfigReg(CUserReg* record)
{
    // Changes to the text fields have no effect here; the codes in m_aalRegister are what is sent.
    return OnLink(record, [](CMessObj& link, CUserReg& r)
                  { return WriteUserRegisters(link, r.m_strPassword, r.m_aalRegister); });
}
