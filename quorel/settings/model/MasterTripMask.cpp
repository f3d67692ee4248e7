/*
 * Computes the master trip mask for clicks on the page's boxes and its two buttons. RelayOf
 * settles once what applies to the relay, and the other functions take that result with the
 * current mask and return a new mask or a tick state, keeping no state of their own.
 */
#include "MasterTripMask.h"

#include "quorel/records/FirmwareRules.h"

namespace MasterTripMask
{
CRelay RelayOf(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    CRelay relay;
    relay.m_bRetripApplies = bSpecialFirmware;
    // A version that is not a number compares below 5.2.
    relay.m_b46AApplies = ReachesFirmware52(fFirmware) && !bSpecialFirmware;
    relay.m_bKzr4300X = nRelayType >= 6 && nRelayType <= 8;
    return relay;
}

const CBox* FindBox(int nControl)
{
    for (const CBox& box : kBoxes)
        if (box.m_nControl == nControl)
            return &box;
    return nullptr;
}

uint32_t SetBox(uint32_t dwMask, const CBox& box, bool bChecked)
{
    return bChecked ? dwMask | box.m_dwBit : dwMask & ~box.m_dwBit;
}

int CheckOf(uint32_t dwMask, const CBox& box, const CRelay& relay, int nShown)
{
    if (box.m_nControl == kRetripBox && !relay.m_bRetripApplies)
        return 0;
    if (box.m_nControl == k46ABox && !relay.m_b46AApplies)
        return nShown;
    return (dwMask & box.m_dwBit) ? 1 : 0;
}

uint32_t SelectAll(uint32_t dwMask, const CRelay& relay)
{
    // From mask 0 this gives 0xFF070000; with 46A applying the result is 0xFF470000, with ReTrip
    // applying 0xFF0F0000.
    dwMask |= kCommonBits;
    if (relay.m_bRetripApplies)
        dwMask |= kRetripBit;
    if (relay.m_b46AApplies)
        dwMask |= k46ABit;
    return dwMask;
}

uint32_t RemoveAll(uint32_t dwMask, const CRelay& relay)
{
    // A mask of 0xFFFFFFFF becomes 0x00F0FFFF here, and 0x00B0FFFF once 46A's bit goes too.
    dwMask &= ~(kCommonBits | kRetripBit);
    if (relay.m_b46AApplies)
        dwMask &= ~k46ABit;
    return dwMask;
}

uint32_t AtOpening(uint32_t dwMask, const CRelay& relay)
{
    return relay.m_bRetripApplies ? dwMask | kRetripBit : dwMask;
}
} // namespace MasterTripMask
