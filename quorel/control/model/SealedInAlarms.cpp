/*
 * Decides which logical outputs the sealed-in alarms list offers, gives each row's name, state and
 * availability, and builds the reset command. The constructor fixes the row count from relay type
 * and firmware. A row number is then both the index into the output table and the position in the
 * reset table, so changing the order of the outputs would change what a download resets.
 */
#include "SealedInAlarms.h"

#include "ResetTable.h"

#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/LogicalOutputNames.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/RelayType.h"
#include "quorel/records/UserLogicalIO.h"

#include <array>
#include <cstring>

namespace
{
// The logical outputs of the reset table's positions, relay types 1 to 5.
constexpr std::array<int, 56> MakeOutputs()
{
    // The parts fill the 56 places exactly: 29 outputs from 49 to 77, 19 single ones, 7 from 152
    // to 158, and 164. The ULO row constants rest on this order: row 20 is output 69 and row 48 is
    // output 152.
    std::array<int, 56> outputs{};
    int n = 0;
    for (int s = 49; s <= 77; ++s)
        outputs[static_cast<size_t>(n++)] = s;
    for (int s : {85, 86, 87, 91, 92, 93, 98, 99, 102, 103, 104, 105, 111, 124, 126, 129, 131, 133, 135})
        outputs[static_cast<size_t>(n++)] = s;
    for (int s = 152; s <= 158; ++s)
        outputs[static_cast<size_t>(n++)] = s;
    outputs[static_cast<size_t>(n++)] = 164;
    return outputs;
}
constexpr std::array<int, 56> kOutputs = MakeOutputs();
// Relay types 6 to 8.
constexpr int kKzr4300XOutputs[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 65, 66, 67, 68, 91, 92, 93, 104};

// Rows of ULO1 to ULO9 and ULO10 to ULO16 on relay types 1 to 5.
constexpr int kUlo1Row = 20, kUlo9Row = 28, kUlo10Row = 48, kUlo16Row = 54;

constexpr float kFirmware41 = 4.1f;
constexpr float kFirmware50 = 5.0f;

bool IsKzr4300XType(int nRelayType)
{
    return nRelayType >= kKzr4300X && nRelayType <= kKzr4300XSEV;
}
} // namespace

CSealedInAlarms::CSealedInAlarms(int nRelayType, float fFirmware, bool bSpecialFirmware)
    : m_nRelayType(nRelayType), m_bKzr4300X(IsKzr4300XType(nRelayType)), m_fFirmware(fFirmware),
      m_bSpecialFirmware(bSpecialFirmware)
{
    // Each shorter list is the beginning of the full table: 41 rows end at output 111, 42 at 124
    // and 48 at 135, which leaves out ULO10 to ULO16. The highest firmware is tested first because
    // it meets the lower limits too.
    const bool bExtended = nRelayType >= kKzr6100X && nRelayType <= kKzr6100XSYCH && !bSpecialFirmware;
    if (m_bKzr4300X)
        m_nRows = static_cast<int>(std::size(kKzr4300XOutputs));
    else if (bExtended && fFirmware >= kFirmware52)
        m_nRows = 56;
    else if (bExtended && fFirmware >= kFirmware50)
        m_nRows = 48;
    else if (bExtended && fFirmware >= kFirmware41)
        m_nRows = 42;
    else
        m_nRows = 41;
}

int CSealedInAlarms::OutputOf(int nRow) const
{
    if (nRow < 0 || nRow >= m_nRows)
        return -1;
    return m_bKzr4300X ? kKzr4300XOutputs[nRow] : kOutputs[static_cast<size_t>(nRow)];
}

bool CSealedInAlarms::ReadsUloNames() const
{
    return m_nRelayType >= kKzr6100X && m_nRelayType <= kKzr6100XSYCH && m_fFirmware > kFirmwareUserLogicalIo;
}

std::string CSealedInAlarms::Name(int nRow, const CUserLogicalIO& names) const
{
    const int nOutput = OutputOf(nRow);
    if (nOutput < 0)
        return {};
    if (m_bKzr4300X)
    {
        const char* name = LogicalOutputName(m_nRelayType, nOutput);
        return name ? name : std::string();
    }
    // The ULO rows form two runs: row 28 gives index 8 (ULO9) and row 48 gives index 9 (ULO10).
    // The rows between and after them take their names from the output name table.
    int nUlo = -1;
    if (nRow >= kUlo1Row && nRow <= kUlo9Row)
        nUlo = nRow - kUlo1Row;
    else if (nRow >= kUlo10Row && nRow <= kUlo16Row)
        nUlo = 9 + nRow - kUlo10Row;
    if (nUlo >= 0)
        return std::string(names.m_aszUloName[nUlo], strnlen(names.m_aszUloName[nUlo], CUserLogicalIO::kUloNameSize));
    return g_LogicalOutputNames[nOutput];
}

int CSealedInAlarms::State(int nRow, const CPgmLogIO& status) const
{
    const int nOutput = OutputOf(nRow);
    // The test for a negative output comes first, so a row outside the list gives 0 and no flag is
    // read for it.
    return nOutput >= 0 && status.m_alStatus[CPgmLogIO::kGroup1Flags + nOutput] != 0 ? 1 : 0;
}

int CSealedInAlarms::ReferenceWidth() const
{
    if (m_bKzr4300X)
        return 880;
    if (m_fFirmware >= kFirmware52 && !m_bSpecialFirmware)
        return 445;
    return 590;
}

// The tests on rows 34 to 40 are not limited to one family, but the KZR4300X list has only 18 rows
// and does not reach them. Its row 16 is output 93, the same output as row 34 of the longer table.
bool CSealedInAlarms::IsRowUnavailable(int nRelayType, int nRow)
{
    if (nRelayType == kKzr6100 && nRow >= 35 && nRow <= 38)
        return true;
    if (nRelayType != kKzr6100XSE && nRelayType != kKzr6100XSEV && nRow == 34)
        return true;
    if (nRelayType != kKzr6100XSYCH && nRow == 40)
        return true;
    return nRelayType == kKzr4300X && nRow == 16;
}

void CSealedInAlarms::Prepare(CEnergizeOutputContacts& contacts, int nRelayType,
                              const std::vector<std::string>& choices) const
{
    // Rebuilt from the choices of the moment: a row set back to "No Change" after an earlier download is not
    // selected again.
    ResetTable::Clear(contacts);
    // Only a row whose text equals kDeEnergize is selected, with its action bit left clear; rows
    // without a choice stay untouched. Availability is judged by the nRelayType argument, while
    // the row count comes from the type given to the constructor.
    for (int r = 0; r < m_nRows && r < static_cast<int>(choices.size()); ++r)
        if (choices[static_cast<size_t>(r)] == kDeEnergize && !IsRowUnavailable(nRelayType, r))
            ResetTable::Select(contacts, r, false);
}
