/*
 * Moves forcing states, reset selections and logical input/output status between a VYR relay and
 * the caller's record. Reads fetch a reply into a local buffer and store from it only after that
 * transaction has succeeded. The forcing writes test the password, lay their masks into a unit
 * buffer from byte 6 and send it as one setting block. Where an operation takes several
 * transactions, they run in order and the first failure ends it.
 */
#include "VyrControlTransfers.h"

#include "VyrBlocks.h"

#include "protocol/common/UnitTransfers.h"
#include "protocol/link/DataUnits.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"

#include <span>

namespace vyr
{
namespace
{
constexpr uint8_t kForceHeadByte = 0x00;
constexpr uint16_t kInputForcing = 0x0824, kOutputForcing = 0x0828, kLogicalInputForcing = 0x082C;
constexpr int kPhysicalForcingBytes = 9, kLogicalForcingBytes = 8;
constexpr CRelayCommand kCmdForceInputs{9, 5}, kCmdForceLogicalInputs{9, 6}, kCmdForceOutputs{9, 7};
constexpr int kForcePhysUnits = 6, kForceLogicalUnits = 8;

constexpr uint16_t kThirdWindingReset = 0x05A4, kThirdWindingResetCommit = 0x05A0;

constexpr CRelayCommand kCmdLogIoStatus{0, 7};
constexpr int kLogIoUnits = 13;
constexpr uint16_t kInputStatus3W = 0x0818, kOutputStatus3W = 0x0834;
} // namespace

CTransferResult ReadVyrForcePhys(CMessObj& link, CVyrPgmPhysicalIO& io)
{
    // Any kind other than physical inputs is taken as outputs, here and in the write, so both
    // directions address the same points.
    const uint16_t address = io.m_nKind == CVyrPgmPhysicalIO::kPhysicalInputs ? kInputForcing : kOutputForcing;
    Bytes reply;
    CTransferResult result = ReadMemoryBytes(link, 1, address, kPhysicalForcingBytes, reply);
    if (!result.Succeeded())
        return result;
    // Of the nine bytes read, the first four are used, as two big-endian words: 0x80, 0x01 at
    // bytes 3 and 4 give 0x8001.
    io.ApplyForcedState(GetBE16(&reply[3]), GetBE16(&reply[5]));
    return {};
}

CTransferResult WriteVyrForcePhys(CMessObj& link, CVyrPgmPhysicalIO& io)
{
    if (!IsFourCharacterPassword(io.m_strPassword))
        return CTransferResult::PasswordRefused();
    // Must run before the units are filled, which take their words from these masks, and after the
    // password test, so that a refused call leaves the record's masks unchanged.
    io.BuildMasks();
    const CRelayCommand& command =
        io.m_nKind == CVyrPgmPhysicalIO::kPhysicalInputs ? kCmdForceInputs : kCmdForceOutputs;
    Bytes units = UnitBuffer(kForcePhysUnits);
    PutBE16(&units[6], io.m_dwPointMask);
    PutBE16(&units[8], io.m_dwForcedMask);
    PutBE16(&units[10], io.m_dwEnergizedMask);
    return WriteSettingBlock(link, 1, command, io.m_strPassword, kForceHeadByte, units);
}

CTransferResult ReadVyrFliInfo(CMessObj& link, CVyrPgmLogInput& inputs)
{
    Bytes reply;
    CTransferResult result = ReadMemoryBytes(link, 1, kLogicalInputForcing, kLogicalForcingBytes, reply);
    if (!result.Succeeded())
        return result;
    inputs.ApplyForcedState(GetBE32(&reply[3]), GetBE32(&reply[7]));
    return {};
}

CTransferResult WriteVyrFliInfo(CMessObj& link, const CVyrPgmLogInput& inputs)
{
    const CVyrPgmLogInput::CForceMasks masks = inputs.GetForceMasks();
    if (!IsFourCharacterPassword(inputs.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = UnitBuffer(kForceLogicalUnits);
    // This is the place where the physical forcing write puts its point mask; all ones covers all
    // 32 logical inputs, forced or not.
    PutBE32(&units[6], 0xFFFFFFFFu);
    PutBE32(&units[10], masks.m_dwForced);
    PutBE32(&units[14], masks.m_dwEnergized);
    return WriteSettingBlock(link, 1, kCmdForceLogicalInputs, inputs.m_strPassword, kForceHeadByte, units);
}

CTransferResult WriteVyrReset(CMessObj& link, const CVyrEnergizeOutputContacts& reset)
{
    if (!IsFourCharacterPassword(reset.m_strPassword))
        return CTransferResult::PasswordRefused();
    // The reset command is the one both libraries send; only the third-winding part is the VYR relay's own.
    CTransferResult result = WriteResetMasks(link, reset.m_strPassword, std::span<const int32_t, 8>(reset.m_anSetMap),
                                             std::span<const int32_t, 8>(reset.m_anSelectMap));
    // On models without a third winding the result of the reset command is final, whether success
    // or failure.
    if (!result.Succeeded() || !IsThreeWindingModel(reset.m_nRelayType))
        return result;
    Bytes units = MemoryWriteBuffer(kThirdWindingReset, 2);
    // Only the low byte of each value travels: 0x0102 would go out as 0x02.
    units[kMemoryWriteDataAt] = uint8_t(reset.m_anThirdWinding[0]);
    units[kMemoryWriteDataAt + 1] = uint8_t(reset.m_anThirdWinding[1]);
    // Keeps the commit from following a failed write. The reset command has already been carried
    // out by then and is not undone.
    if (!(result = WriteMemoryWords(link, 2, units)).Succeeded())
        return result;
    return CommitArea(link, 3, kThirdWindingResetCommit, reset.m_strPassword, true);
}

CTransferResult ReadVyrLogIoStatus(CMessObj& link, CVyrPgmLogIO& status, bool extension)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdLogIoStatus, kLogIoUnits, true, true, reply);
    if (!result.Succeeded())
        return result;
    // Outputs come first: with 16 bytes per group they sit at reply bytes 3 to 18 and the inputs
    // at 19 to 34.
    for (int j = 0; j < CVyrPgmLogIO::kStatusBytes; ++j)
    {
        status.m_anOutputStatus[j] = reply[3 + j];
        status.m_anInputStatus[j] = reply[3 + CVyrPgmLogIO::kStatusBytes + j];
    }
    // Done before the extension reads because a failure in either returns early; the flags then
    // still reflect the 32 bytes just stored.
    status.SpreadFlags();
    if (!extension)
        return {};
    if (!(result = ReadMemoryBytes(link, 2, kInputStatus3W, CVyrPgmLogIO::kStatusBytes3WInputs, reply)).Succeeded())
        return result;
    // These bytes must be copied out before the next read, which replaces the contents of the
    // shared reply buffer.
    for (int j = 0; j < CVyrPgmLogIO::kStatusBytes3WInputs; ++j)
        status.m_anInputStatus3W[j] = reply[3 + j];
    if (!(result = ReadMemoryBytes(link, 3, kOutputStatus3W, CVyrPgmLogIO::kStatusBytes3WOutputs, reply)).Succeeded())
        return result;
    for (int j = 0; j < CVyrPgmLogIO::kStatusBytes3WOutputs; ++j)
        status.m_anOutputStatus3W[j] = reply[3 + j];
    // Repeated so that the flags also take in the extension bytes, which arrived after the first
    // call.
    status.SpreadFlags();
    return {};
}
} // namespace vyr
