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
    m.Text("m_aszName", r.m_aszName[0], COutNames::kNameSize, COutNames::kNames);
}

void BindInNames(CInNames& r, CRecordMembers& m)
{
    m.Text("m_aszName", r.m_aszName[0], CInNames::kNameSize, CInNames::kNames);
}

void BindMasterTrip(CMasterTrip& r, CRecordMembers& m)
{
    m.UInt("m_dwTripMask", &r.m_dwTripMask);
}

void BindBftData(CBftData& r, CRecordMembers& m)
{
    m.Int("m_alBft", r.m_alBft, CBftData::kValues);
}

void BindGlobRegMapping(CGlobRegMapping& r, CRecordMembers& m)
{
    m.Int("m_nMapHeader1", &r.m_nMapHeader1);
    m.Int("m_nMapHeader2", &r.m_nMapHeader2);
    m.Int("m_alRegister", r.m_alRegister, CGlobRegMapping::kRegisters);
}

void BindUserDisplayMsgs(CUserDisplayMsgs& r, CRecordMembers& m)
{
    m.Int("m_nMessageCount", &r.m_nMessageCount);
    m.Text("m_aszMessage", r.m_aszMessage[0], CUserDisplayMsgs::kMessageSize, CUserDisplayMsgs::kMessages);
    m.Int("m_alMessageValue", r.m_alMessageValue, CUserDisplayMsgs::kValues);
}

void BindUserReg(CUserReg& r, CRecordMembers& m)
{
    m.Table("m_aalRegister", r.m_aalRegister[0], CUserReg::kRows, CUserReg::kRegisters);
    m.Text("m_aszTypeText", r.m_aszTypeText[0], CUserReg::kTypeTextSize, CUserReg::kRegisters);
    m.Text("m_aszSizeText", r.m_aszSizeText[0], CUserReg::kSizeTextSize, CUserReg::kRegisters);
    m.Text("m_aszKindText", r.m_aszKindText[0], CUserReg::kKindTextSize, CUserReg::kRegisters);
    m.Text("m_aszFormatText", r.m_aszFormatText[0], CUserReg::kFormatTextSize, CUserReg::kRegisters);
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
