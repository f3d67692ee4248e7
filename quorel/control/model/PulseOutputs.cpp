/*
 * Copies the output names into the dialog's strings and turns its check flags into the pulse mask.
 * Names, mask and SetAll go by what the relay type offers, so a CLOSE, OUT7 or OUT8 flag left set
 * on a type without them does not reach the mask.
 */
#include "PulseOutputs.h"

#include "quorel/records/OutNames.h"
#include "quorel/records/PgmOutputs.h"

#include <cstring>

namespace
{
constexpr uint32_t kTripBit = 0x0001;
constexpr uint32_t kCloseBit = 0x0002;
constexpr int kFirstOutputBit = 2;

template <size_t N> std::string PulseNameOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
} // namespace

void CPulseOutputs::TakeNames(const COutNames& names)
{
    static_assert(COutNames::kNames >= kOutputs);
    for (int n = 0; n < OutputsOffered(); ++n)
        m_strOutName[n] = PulseNameOf(names.m_aszName[n]);
}

void CPulseOutputs::TakeNames(const CPgmOutputs& outputs)
{
    static_assert(CPgmOutputs::kOutputNames >= kOutputs);
    for (int n = 0; n < OutputsOffered(); ++n)
        m_strOutName[n] = PulseNameOf(outputs.m_aszOutputName[n]);
}

uint32_t CPulseOutputs::Mask() const
{
    uint32_t mask = m_bTrip ? kTripBit : 0;
    if (HasCloseAndOut7To8() && m_bClose)
        mask |= kCloseBit;
    // With TRIP, OUT1 and OUT8 checked on relay type 1 the mask is 0x001 + 0x004 + 0x200 = 0x205.
    for (int n = 0; n < OutputsOffered(); ++n)
        if (m_bOut[n])
            mask |= 1u << (kFirstOutputBit + n);
    return mask;
}

void CPulseOutputs::SetAll(int bValue)
{
    m_bTrip = bValue;
    if (HasCloseAndOut7To8())
        m_bClose = bValue;
    for (int n = 0; n < OutputsOffered(); ++n)
        m_bOut[n] = bValue;
}
