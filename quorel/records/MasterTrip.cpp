/*
 * Holds the trip mask of the master trip contact, set from the firmware by Initialize and moved
 * through the archive as one value.
 */
#include "MasterTrip.h"

#include "FirmwareRules.h"
#include "RecordContext.h"

#include "LoadAllOrNothing.h"
#include "platform/Archive.h"

QUOREL_IMPLEMENT_SERIAL(CMasterTrip, CObject, 0)

void CMasterTrip::Initialize(const IRecordContext& context)
{
    m_dwTripMask = kDefaultTripMask;
    // With bit 22 the default 0xFF070000 becomes 0xFF470000.
    if (MasterTripHasBit22(context.GetFirmwareVersion(), context.IsSpecialFirmware()))
        m_dwTripMask |= kTripMaskBit22;
}

void CMasterTrip::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_dwTripMask;
        return;
    }
    LoadAllOrNothing(*this, [&](CMasterTrip& loaded) { ar >> loaded.m_dwTripMask; });
}
