/*
 * Binds the name, trip mask, breaker failure, register and message records to their member names,
 * one Bind function per record, and passes each pair to CallWithRecord. Since the same binding
 * serves a record's read and its write, the member names printed by a read are the ones a write
 * accepts as arguments. Most records need only RECORD_MEMBER; the user registers also need a table
 * with two dimensions.
 */
#include "NamesCalls.h"

#include "RecordCall.h"

#include "quorel/records/BftData.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/InNames.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

namespace
{
void BindOutNames(COutNames& r, CRecordMembers& m)
{
    // The input names record calls its member m_aszName as well. The two cannot clash, because a
    // command binds one record only.
    RECORD_MEMBER(r, m_aszName);
}

void BindInNames(CInNames& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_aszName);
}

void BindMasterTrip(CMasterTrip& r, CRecordMembers& m)
{
    // The whole record is this one 32-bit mask, so it is set as a single number, in decimal or
    // with 0x: 0x5 sets bits 0 and 2.
    RECORD_MEMBER(r, m_dwTripMask);
}

void BindBftData(CBftData& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alBft);
}

void BindGlobRegMapping(CGlobRegMapping& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nMapHeader1);
    RECORD_MEMBER(r, m_nMapHeader2);
    RECORD_MEMBER(r, m_alRegister);
}

void BindUserDisplayMsgs(CUserDisplayMsgs& r, CRecordMembers& m)
{
    // The count is a member of its own and is not derived from the messages here: giving a message
    // text as an argument does not change it.
    RECORD_MEMBER(r, m_nMessageCount);
    RECORD_MEMBER(r, m_aszMessage);
    RECORD_MEMBER(r, m_alMessageValue);
}

void BindUserReg(CUserReg& r, CRecordMembers& m)
{
    // m_aalRegister[0] is the first row and serves as the pointer to the first element; rows come
    // before columns in the counts. The texts after it are separate members, so a register's
    // numbers and its texts are set by different arguments.
    m.Table("m_aalRegister", r.m_aalRegister[0], CUserReg::kRows, CUserReg::kRegisters);
    RECORD_MEMBER(r, m_aszTypeText);
    RECORD_MEMBER(r, m_aszSizeText);
    RECORD_MEMBER(r, m_aszKindText);
    RECORD_MEMBER(r, m_aszFormatText);
}
} // namespace

int CallOutNames(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<COutNames, BindOutNames>(address, options, out, error);
}

int CallInNames(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CInNames, BindInNames>(address, options, out, error);
}

int CallMasterTrip(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CMasterTrip, BindMasterTrip>(address, options, out, error);
}

int CallBftData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CBftData, BindBftData>(address, options, out, error);
}

int CallGlobRegMapping(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CGlobRegMapping, BindGlobRegMapping>(address, options, out, error);
}

int CallUserDisplayMsgs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CUserDisplayMsgs, BindUserDisplayMsgs>(address, options, out, error);
}

int CallUserReg(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CUserReg, BindUserReg>(address, options, out, error);
}
