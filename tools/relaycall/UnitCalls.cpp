#include "UnitCalls.h"

#include "RecordCall.h"

#include "quorel/records/DateTime.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/UnitInfo.h"

#include <iterator>

namespace
{
void BindUnitInfo(CUnitInfo& r, CRecordMembers& m)
{
    m.Int("m_nProductId", &r.m_nProductId);
    m.Text("m_szProduct", r.m_szProduct, sizeof r.m_szProduct);
    m.Text("m_szCatalog", r.m_szCatalog, sizeof r.m_szCatalog);
    m.Float("m_fCpuVersion", &r.m_fCpuVersion);
    m.Float("m_fDspVersion", &r.m_fDspVersion);
    m.Float("m_fFrontPanelVersion", &r.m_fFrontPanelVersion);
    m.Float("m_fRearCommVersion", &r.m_fRearCommVersion);
    m.UInt("m_dwSerialNumber", &r.m_dwSerialNumber);
    m.Int("m_nVersionFlags", &r.m_nVersionFlags);
}

// Hour, minute, second, day, month, four-digit year and the status byte of the last read.
void BindDateTime(CDateTime& r, CRecordMembers& m)
{
    m.Int("m_alDateTime", r.m_alDateTime, CDateTime::kFields);
}

void BindEnergizeOutputContacts(CEnergizeOutputContacts& r, CRecordMembers& m)
{
    m.Int("m_alAction", r.m_alAction, std::size(r.m_alAction));
    m.Int("m_alSelect", r.m_alSelect, std::size(r.m_alSelect));
    m.Int("m_alFurther", r.m_alFurther, std::size(r.m_alFurther));
    m.UInt("m_dwEnergizeBits", &r.m_dwEnergizeBits);
}

void BindInputContacts(CInputContacts& r, CRecordMembers& m)
{
    m.Int("m_InputWord", &r.m_InputWord);
    m.Int("m_StateWord", &r.m_StateWord);
    m.Int("m_OutputWord", &r.m_OutputWord);
    m.Int("m_FeedbackWord", &r.m_FeedbackWord);
}
} // namespace

int CallUnitInfo(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CUnitInfo, BindUnitInfo>(address, options, out, error);
}

int CallDateTime(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CDateTime, BindDateTime>(address, options, out, error);
}

int CallEnergizeOutputContacts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CEnergizeOutputContacts, BindEnergizeOutputContacts>(address, options, out, error);
}

int CallInputContacts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CInputContacts, BindInputContacts>(address, options, out, error);
}
