/*
 * Maps a user logical output's index, counted from 0, into two other numberings, the reset table
 * and the logical status, each of which jumps after the ninth output. Lamp states are read through
 * one map and the reset command is built through the other. ClearStates zeroes the same status
 * entries that State reads, so it belongs before the status read, not between the read and State.
 */
#include "UserLogicalOutputs.h"

#include "ResetTable.h"

#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/RelayType.h"
#include "quorel/records/UserLogicalIO.h"

#include <cstring>

namespace
{
constexpr int kFirstUloPosition = 20;
constexpr int kUlo10Position = 48;
constexpr int kFirstUloOutput = 69;
constexpr int kUlo10Output = 152;
constexpr int kFirstUlos = 9;
} // namespace

CUserLogicalOutputs::CUserLogicalOutputs(int nRelayType, float fFirmware, bool bSpecialFirmware)
    : m_nRelayType(nRelayType), m_fFirmware(fFirmware), m_bSpecialFirmware(bSpecialFirmware)
{
}

int CUserLogicalOutputs::ResetPosition(int nUlo)
{
    // Index 8 (ULO9) gives 20 + 8 = 28 and index 9 (ULO10) gives 48 + 9 - 9 = 48; the index is not
    // range-checked here.
    return nUlo < kFirstUlos ? kFirstUloPosition + nUlo : kUlo10Position + nUlo - kFirstUlos;
}

int CUserLogicalOutputs::StatusOutput(int nUlo)
{
    return nUlo < kFirstUlos ? kFirstUloOutput + nUlo : kUlo10Output + nUlo - kFirstUlos;
}

bool CUserLogicalOutputs::ReadsNames() const
{
    return m_nRelayType > kKzr6100 && m_fFirmware > kFirmwareUserLogicalIo;
}

bool CUserLogicalOutputs::OffersUlo10To16() const
{
    return !(m_fFirmware < kFirmwareSixteenUloNames || m_nRelayType == kKzr6100 || m_bSpecialFirmware);
}

bool CUserLogicalOutputs::ShowsUlo10To16Lamps() const
{
    return m_fFirmware >= kFirmwareSixteenUloNames && !m_bSpecialFirmware;
}

std::string CUserLogicalOutputs::Label(int nUlo, const CUserLogicalIO& names)
{
    const std::string number = std::to_string(nUlo + 1);
    const std::string head = "ULO" + std::string(number.size() < 2 ? " " : "") + number + ":  ";
    if (nUlo < 0 || nUlo >= kUlos)
        return head;
    // strnlen stops at the field's size, so a name that fills the field with no terminating zero
    // is not read past its end.
    return head +
           std::string(names.m_aszUloName[nUlo], strnlen(names.m_aszUloName[nUlo], CUserLogicalIO::kUloNameSize));
}

int CUserLogicalOutputs::State(int nUlo, const CPgmLogIO& status)
{
    return status.m_alStatus[CPgmLogIO::kGroup1Flags + StatusOutput(nUlo)] != 0 ? 1 : 0;
}

void CUserLogicalOutputs::ClearStates(CPgmLogIO& status)
{
    for (int k = 0; k < kUlos; ++k)
        status.m_alStatus[CPgmLogIO::kGroup1Flags + StatusOutput(k)] = 0;
}

void CUserLogicalOutputs::Prepare(CEnergizeOutputContacts& contacts, const std::vector<int>& choices)
{
    // Whole bytes are zeroed before the choices are applied, so a choice from an earlier call does
    // not linger.
    for (int nByte : {ResetTable::ByteOf(kFirstUloPosition), ResetTable::ByteOf(kFirstUloPosition + 8),
                      ResetTable::ByteOf(kUlo10Position)})
    {
        contacts.m_alSelect[nByte] = 0;
        contacts.m_alAction[nByte] = 0;
    }
    // A list shorter than 16 leaves the remaining ULOs unselected, and entries past 16 are
    // ignored.
    for (int k = 0; k < kUlos && k < static_cast<int>(choices.size()); ++k)
        if (choices[k] == kEnergize || choices[k] == kDeEnergize)
            ResetTable::Select(contacts, ResetPosition(k), choices[k] == kEnergize);
}
