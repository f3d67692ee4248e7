#pragma once

#include "quorel/link/DateTime.h"
#include "quorel/link/EnergizeOutputContacts.h"
#include "quorel/link/InputContacts.h"
#include "quorel/link/UnitInfo.h"

// The members relaycall sets and prints of the unit identity, clock and control records (see RecordMembers.h).

template <class TVisitor> void VisitMembers(CUnitInfo& record, TVisitor& visit)
{
    visit("m_nProductId", record.m_nProductId);
    visit("m_szProduct", record.m_szProduct);
    visit("m_szCatalog", record.m_szCatalog);
    visit("m_fCpuVersion", record.m_fCpuVersion);
    visit("m_fDspVersion", record.m_fDspVersion);
    visit("m_fFrontPanelVersion", record.m_fFrontPanelVersion);
    visit("m_fRearCommVersion", record.m_fRearCommVersion);
    visit("m_dwSerialNumber", record.m_dwSerialNumber);
    visit("m_nVersionFlags", record.m_nVersionFlags);
}

// Hour, minute, second, day, month, four-digit year and the status byte of the last read.
template <class TVisitor> void VisitMembers(CDateTime& record, TVisitor& visit)
{
    visit("m_alDateTime", record.m_alDateTime);
}

template <class TVisitor> void VisitMembers(CEnergizeOutputContacts& record, TVisitor& visit)
{
    visit("m_alAction", record.m_alAction);
    visit("m_alSelect", record.m_alSelect);
    visit("m_alFurther", record.m_alFurther);
    visit("m_dwEnergizeBits", record.m_dwEnergizeBits);
}

template <class TVisitor> void VisitMembers(CInputContacts& record, TVisitor& visit)
{
    visit("m_InputWord", record.m_InputWord);
    visit("m_StateWord", record.m_StateWord);
    visit("m_OutputWord", record.m_OutputWord);
    visit("m_FeedbackWord", record.m_FeedbackWord);
}
