/*
 * Reads and writes a relay's programmable inputs and outputs, output timers, forced logical
 * inputs, user logical inputs and outputs and contact names. The data takes one of two routes:
 * setting blocks, described by CLogicBlock entries and moved by ReadLogicBlock and
 * WriteLogicBlock, or memory areas addressed by word, whose writes need a commit. Transfers of
 * several parts number their requests from 1 and stop at the first failure without undoing what
 * went before. Each write tests the form of the password before it sends anything.
 */
#include "VyrLogicTransfers.h"

#include "VyrBlocks.h"
#include "VyrOutputTimers.h"

#include "protocol/link/DataUnits.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"

#include <functional>

namespace vyr
{
namespace
{
constexpr uint8_t kHeadByte = 0x00;

// A setting block of the programmable logic: its read and write commands and unit counts.
struct CLogicBlock
{
    CRelayCommand m_read;
    int m_nReadUnits;
    CRelayCommand m_write;
    int m_nWriteUnits;
};
// Each write is one unit longer than its read, 35 against 34 for the input masks, so the two
// counts have to be changed together.
constexpr CLogicBlock kInputMasks{{4, 1}, 34, {11, 1}, 35};
constexpr CLogicBlock kSecondMasks{{4, 2}, 23, {11, 2}, 24};
constexpr CLogicBlock kLogicWord{{4, 3}, 3, {11, 3}, 4};
constexpr CLogicBlock kInputNames{{4, 4}, 37, {11, 4}, 38};
constexpr CLogicBlock kOutputMasks{{4, 5}, 21, {11, 5}, 22};
constexpr CLogicBlock kOutputFunctions{{4, 6}, 14, {11, 6}, 15};
constexpr CLogicBlock kOutputNames{{4, 7}, 39, {11, 7}, 40};
constexpr CLogicBlock kOutputTimers{{4, 15}, 8, {11, 15}, 9};

// Indexed by wire position, gives the entry in the record: position 0 belongs to entry 4, position
// 1 to entry 6, position 6 to entry 0. No entry appears twice, so a read followed by a write puts
// each value back in its place.
constexpr int kOutputOrder[CVyrPgmOutputs::kOutputs] = {4, 6, 3, 5, 2, 1, 0};
constexpr int kWireInputNames = 13;
// This wire position serves two fields of the output record: entry 6 of the masks and
// m_dwEighthMask.
constexpr int kAlternateWireValue = 1;

// Addresses count 16-bit words. The commit address lies four words ahead of the data, so a write
// that starts there is four words longer than the read: 20 against 16 here, 41 against 37 and 40
// against 36 for the user logical areas.
constexpr uint16_t kFliIndices = 0x0885, kFliCommit = 0x0881;
constexpr int kFliIndexWords = 16, kFliIndexWriteWords = 20;
// The second block starts where the first ends: 0x0895 plus 64 words is 0x08D5. The 128 bytes of a
// block give each of its 16 names 8 bytes.
constexpr uint16_t kFliNameBlocks[] = {0x0895, 0x08D5};
constexpr int kFliNameWords = 64, kFliNamesPerBlock = 16;

constexpr uint16_t kUloAddress = 0x0785, kUloCommit = 0x0781;
constexpr int kUloWords = 37, kUloWriteWords = 41;
constexpr uint16_t kUliAddress = 0x0805, kUliCommit = 0x0801;
constexpr int kUliWords = 36, kUliWriteWords = 40;

using BlockReader = std::function<void(const uint8_t* data)>;
using BlockWriter = std::function<void(uint8_t* data)>;

// The callback gets the data behind the reply's head and runs only after a successful transfer, so
// a failure leaves the fields of this block as they were. It is finished before the function
// returns, which is why the callers' lambdas may capture by reference.
CTransferResult ReadLogicBlock(CMessObj& link, int transaction, const CLogicBlock& block, const BlockReader& take)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, transaction, block.m_read, block.m_nReadUnits, true, true, reply);
    if (result.Succeeded())
        take(&reply[kReplyDataAt]);
    return result;
}

// The callback fills a fresh buffer from the data offset on; the password and the head byte are
// left to WriteSettingBlock. Bytes the callback does not set keep what UnitBuffer put there.
CTransferResult WriteLogicBlock(CMessObj& link, int transaction, const CLogicBlock& block, const std::string& password,
                                const BlockWriter& put)
{
    Bytes units = UnitBuffer(block.m_nWriteUnits);
    put(&units[kWriteDataAt]);
    return WriteSettingBlock(link, transaction, block.m_write, password, kHeadByte, units);
}

// Runs the steps in order and stops at the first that fails.
CTransferResult RunSteps(std::initializer_list<std::function<CTransferResult()>> steps)
{
    // The failing step's own result is returned. Later blocks are neither asked for nor sent,
    // while whatever earlier steps stored or sent stays.
    for (const auto& step : steps)
        if (CTransferResult result = step(); !result.Succeeded())
            return result;
    return {};
}

// The array's size is taken from its type and caps the loop, so names beyond it are dropped
// instead of written past its end.
template <size_t N, size_t W> void TakeNames(char (&names)[N][W], const uint8_t* data, size_t count)
{
    for (size_t k = 0; k < count && k < N; ++k)
        TakeName(names[k], data + kWireNameSize * k);
}

// Fills exactly `count` places on the wire. With an array of 10 names and a count of 13, places 10
// to 12 go out blank.
template <size_t N, size_t W> void PutNames(uint8_t* data, const char (&names)[N][W], size_t count)
{
    for (size_t k = 0; k < count; ++k)
    {
        if (k < N)
            PutName(data + kWireNameSize * k, names[k]);
        else
            PutName(data + kWireNameSize * k, {}); // blanks
    }
}

// The words come in wire order and are stored by entry: the one at byte 0 lands in timers[4], the
// one at byte 2 in timers[6]. The target needs room for kOutputs values.
void TakeTimers(const uint8_t* data, int32_t* timers)
{
    for (int w = 0; w < CVyrPgmOutputs::kOutputs; ++w)
        timers[OutputEntry(w)] = int32_t(GetBE16(data + 2 * w));
}

// The inverse of TakeTimers, in the same order. A timer has 16 bits on the wire, so values have to
// stay within 0 to 65535.
void PutTimers(uint8_t* data, const int32_t* timers)
{
    for (int w = 0; w < CVyrPgmOutputs::kOutputs; ++w)
        PutBE16(data + 2 * w, uint32_t(timers[OutputEntry(w)]));
}
} // namespace

// wireValue indexes the table directly and must lie within 0 to kOutputs - 1.
int OutputEntry(int wireValue)
{
    return kOutputOrder[wireValue];
}

// ---------------------------------------------------------------------------------------------------------
// Programmable inputs

CTransferResult ReadVyrPgmInputs(CMessObj& link, CVyrPgmInputs& in)
{
    // Each block is stored as soon as it arrives. After a failure the record may hold new masks
    // beside old names, so the result has to be looked at before the record is used.
    return RunSteps({
        [&]
        {
            return ReadLogicBlock(link, 1, kInputMasks,
                                  [&](const uint8_t* d)
                                  {
                                      for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
                                      {
                                          // An entry takes three bytes, the mask as a big-endian
                                          // word and then the function: entry 2 lies at bytes 6, 7
                                          // and 8.
                                          in.m_adwInputMask[i] = GetBE16(d + 3 * i);
                                          in.m_anFunction[i] = d[3 * i + 2];
                                      }
                                  });
        },
        [&]
        {
            return ReadLogicBlock(link, 2, kSecondMasks,
                                  [&](const uint8_t* d)
                                  {
                                      for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
                                          in.m_adwSecondMask[i] = GetBE16(d + 2 * i);
                                  });
        },
        [&] { return ReadLogicBlock(link, 3, kLogicWord, [&](const uint8_t* d) { in.m_dwLogicWord = GetBE32(d); }); },
        [&]
        {
            return ReadLogicBlock(link, 4, kInputNames,
                                  [&](const uint8_t* d) { TakeNames(in.m_aszInputName, d, CVyrPgmInputs::kNames); });
        },
    });
}

CTransferResult WriteVyrPgmInputs(CMessObj& link, const CVyrPgmInputs& in)
{
    // Tested once ahead of all four blocks, so a password of the wrong form is refused before any
    // setting changes and not partway through.
    if (!IsFourCharacterPassword(in.m_strPassword))
        return CTransferResult::PasswordRefused();
    const std::string& pw = in.m_strPassword;
    return RunSteps({
        [&]
        {
            return WriteLogicBlock(link, 1, kInputMasks, pw,
                                   [&](uint8_t* d)
                                   {
                                       for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
                                       {
                                           PutBE16(d + 3 * i, in.m_adwInputMask[i]);
                                           // One byte on the wire, so the function has to fit 0 to
                                           // 255.
                                           d[3 * i + 2] = uint8_t(in.m_anFunction[i]);
                                       }
                                   });
        },
        [&]
        {
            return WriteLogicBlock(link, 2, kSecondMasks, pw,
                                   [&](uint8_t* d)
                                   {
                                       for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
                                           PutBE16(d + 2 * i, in.m_adwSecondMask[i]);
                                   });
        },
        [&] { return WriteLogicBlock(link, 3, kLogicWord, pw, [&](uint8_t* d) { PutBE32(d, in.m_dwLogicWord); }); },
        [&]
        {
            return WriteLogicBlock(link, 4, kInputNames, pw,
                                   [&](uint8_t* d) { PutNames(d, in.m_aszInputName, CVyrPgmInputs::kNames); });
        },
    });
}

// ---------------------------------------------------------------------------------------------------------
// Programmable outputs

CTransferResult ReadVyrPgmOutputs(CMessObj& link, CVyrPgmOutputs& out)
{
    return RunSteps({
        [&]
        {
            return ReadLogicBlock(link, 1, kOutputMasks,
                                  [&](const uint8_t* d)
                                  {
                                      // The masks are sorted through OutputEntry, the logic words
                                      // behind them are not: word w stays at index w. With seven
                                      // outputs the masks fill bytes 0 to 27 and the logic words
                                      // bytes 28 to 55.
                                      for (int w = 0; w < CVyrPgmOutputs::kOutputs; ++w)
                                          out.m_adwOutputMask[OutputEntry(w)] = GetBE32(d + 4 * w);
                                      // Takes bytes 4 to 7 a second time, after the loop has
                                      // stored them in entry 6. The write later picks one of the
                                      // two fields by m_nTransferFlag.
                                      out.m_dwEighthMask = GetBE32(d + 4 * kAlternateWireValue);
                                      for (int w = 0; w < CVyrPgmOutputs::kOutputs; ++w)
                                          out.m_adwLogicWord[w] = GetBE32(d + 4 * (CVyrPgmOutputs::kOutputs + w));
                                  });
        },
        [&]
        {
            return ReadLogicBlock(link, 2, kOutputFunctions,
                                  [&](const uint8_t* d)
                                  {
                                      // Function 0 has no byte of its own in the block, so it is
                                      // set here; function 1 is at byte 4, right behind the status
                                      // word at bytes 2 and 3.
                                      out.m_anFunction[0] = 0;
                                      out.m_nStatusWord = int32_t(GetBE16(d + 2));
                                      for (int f = 1; f < CVyrPgmOutputs::kFunctions; ++f)
                                          out.m_anFunction[f] = d[3 + f];
                                  });
        },
        [&]
        {
            return ReadLogicBlock(link, 3, kOutputNames,
                                  [&](const uint8_t* d) { TakeNames(out.m_aszOutputName, d, CVyrPgmOutputs::kNames); });
        },
        [&] {
            // The same block that ReadVyrOutputTimers fetches on its own; both go through
            // TakeTimers, so the entries agree.
            return ReadLogicBlock(link, 4, kOutputTimers,
                                  [&](const uint8_t* d) { TakeTimers(d, out.m_alOutputTimer); });
        },
    });
}

CTransferResult WriteVyrPgmOutputs(CMessObj& link, const CVyrPgmOutputs& out)
{
    if (!IsFourCharacterPassword(out.m_strPassword))
        return CTransferResult::PasswordRefused();
    const std::string& pw = out.m_strPassword;
    return RunSteps({
        [&]
        {
            return WriteLogicBlock(link, 1, kOutputMasks, pw,
                                   [&](uint8_t* d)
                                   {
                                       for (int w = 0; w < CVyrPgmOutputs::kOutputs; ++w)
                                           PutBE32(d + 4 * w, out.m_adwOutputMask[OutputEntry(w)]);
                                       // Has to follow the loop, as it replaces the mask of entry
                                       // 6 just put at bytes 4 to 7. With a flag of 0 or less,
                                       // entry 6 is what goes out.
                                       if (out.m_nTransferFlag > 0)
                                           PutBE32(d + 4 * kAlternateWireValue, out.m_dwEighthMask);
                                       for (int w = 0; w < CVyrPgmOutputs::kOutputs; ++w)
                                           PutBE32(d + 4 * (CVyrPgmOutputs::kOutputs + w), out.m_adwLogicWord[w]);
                                   });
        },
        [&]
        {
            return WriteLogicBlock(link, 2, kOutputFunctions, pw,
                                   [&](uint8_t* d)
                                   {
                                       // Fills bytes 0 to 3, of which the read takes the last two.
                                       // A status word that came from the read is at most 65535,
                                       // so bytes 0 and 1 then go out as 0.
                                       PutBE32(d, uint32_t(out.m_nStatusWord));
                                       for (int f = 1; f < CVyrPgmOutputs::kFunctions; ++f)
                                           d[3 + f] = uint8_t(out.m_anFunction[f]);
                                   });
        },
        [&]
        {
            return WriteLogicBlock(link, 3, kOutputNames, pw,
                                   [&](uint8_t* d) { PutNames(d, out.m_aszOutputName, CVyrPgmOutputs::kNames); });
        },
        [&]
        { return WriteLogicBlock(link, 4, kOutputTimers, pw, [&](uint8_t* d) { PutTimers(d, out.m_alOutputTimer); }); },
    });
}

CTransferResult ReadVyrOutputTimers(CMessObj& link, CVyrOutputTimers& timers)
{
    return ReadLogicBlock(link, 1, kOutputTimers, [&](const uint8_t* d) { TakeTimers(d, timers.m_alTimer); });
}

CTransferResult WriteVyrOutputTimers(CMessObj& link, const CVyrOutputTimers& timers)
{
    if (!IsFourCharacterPassword(timers.m_strPassword))
        return CTransferResult::PasswordRefused();
    // The block carries the timers of all outputs, so changing one means sending the others with
    // it; they should hold the relay's current values.
    return WriteLogicBlock(link, 1, kOutputTimers, timers.m_strPassword,
                           [&](uint8_t* d) { PutTimers(d, timers.m_alTimer); });
}

// ---------------------------------------------------------------------------------------------------------
// Forced logical inputs

CTransferResult ReadVyrFliIndices(CMessObj& link, CVyrFli& fli)
{
    Bytes reply;
    CTransferResult result = ReadMemoryWords(link, 1, kFliIndices, kFliIndexWords, reply);
    if (!result.Succeeded())
        return result;
    // One byte per slot, two slots to a word, so the 16 words have room for 32 indices.
    for (int i = 0; i < CVyrFli::kSlots; ++i)
        fli.m_anIndex[i] = reply[kReplyDataAt + i];
    return {};
}

CTransferResult WriteVyrFliIndices(CMessObj& link, const CVyrFli& fli)
{
    if (!IsFourCharacterPassword(fli.m_strPassword))
        return CTransferResult::PasswordRefused();
    // The block starts at the area's commit address: the commit words and the password ride at its head.
    Bytes units = MemoryWriteBuffer(kFliCommit, kFliIndexWriteWords);
    PutSelfCommitHead(units, fli.m_strPassword);
    for (int i = 0; i < CVyrFli::kSlots; ++i)
        units[kSelfCommittedDataAt + i] = uint8_t(fli.m_anIndex[i]);
    // No separate commit follows, because the head of the block already brings it.
    return WriteMemoryWords(link, 1, units);
}

CTransferResult ReadVyrFliNames(CMessObj& link, CVyrFli& fli)
{
    int transaction = 1;
    for (int b = 0; b < 2; ++b)
    {
        Bytes reply;
        // If the second block fails, the names of the first are already in the record.
        CTransferResult result = ReadMemoryWords(link, transaction++, kFliNameBlocks[b], kFliNameWords, reply);
        if (!result.Succeeded())
            return result;
        // Name 3 of the second block goes to slot 16 * 1 + 3 = 19.
        for (int k = 0; k < kFliNamesPerBlock; ++k)
            TakeName(fli.m_aszUserName[kFliNamesPerBlock * b + k], &reply[kReplyDataAt + kWireNameSize * k]);
    }
    return {};
}

CTransferResult WriteVyrFliNames(CMessObj& link, const CVyrFli& fli)
{
    if (!IsFourCharacterPassword(fli.m_strPassword))
        return CTransferResult::PasswordRefused();
    int transaction = 1;
    for (int b = 0; b < 2; ++b)
    {
        Bytes units = MemoryWriteBuffer(kFliNameBlocks[b], kFliNameWords);
        for (int k = 0; k < kFliNamesPerBlock; ++k)
            PutName(&units[kMemoryWriteDataAt + kWireNameSize * k], fli.m_aszUserName[kFliNamesPerBlock * b + k]);
        // Leaves before the commit, so a failed block means that no commit is sent for the names.
        if (CTransferResult result = WriteMemoryWords(link, transaction++, units); !result.Succeeded())
            return result;
    }
    // The name blocks carry neither commit words nor password, so a single commit for both follows
    // as transaction 3.
    return CommitArea(link, transaction, kFliCommit, fli.m_strPassword, true);
}

// ---------------------------------------------------------------------------------------------------------
// Contact names

CTransferResult ReadVyrInputNames(CMessObj& link, CVyrInNames& names)
{
    // The block that ReadVyrPgmInputs reads as its fourth step, here without the masks.
    return ReadLogicBlock(link, 1, kInputNames,
                          [&](const uint8_t* d) { TakeNames(names.m_aszName, d, CVyrInNames::kNames); });
}

CTransferResult ReadVyrOutputNames(CMessObj& link, CVyrOutNames& names)
{
    return ReadLogicBlock(link, 1, kOutputNames,
                          [&](const uint8_t* d) { TakeNames(names.m_aszName, d, CVyrOutNames::kNames); });
}

CTransferResult WriteVyrInputNames(CMessObj& link, const CVyrInNames& names)
{
    if (!IsFourCharacterPassword(names.m_strPassword))
        return CTransferResult::PasswordRefused();
    // The block is written as a whole, so all 13 places are filled, with blanks for those past the
    // end of the record's array.
    return WriteLogicBlock(link, 1, kInputNames, names.m_strPassword,
                           [&](uint8_t* d) { PutNames(d, names.m_aszName, kWireInputNames); });
}

// ---------------------------------------------------------------------------------------------------------
// User logical inputs and outputs

CTransferResult ReadVyrUloNames(CMessObj& link, CUserLogicalIO& ulio)
{
    Bytes reply;
    CTransferResult result = ReadMemoryWords(link, 1, kUloAddress, kUloWords, reply);
    if (!result.Succeeded())
        return result;
    // The configuration word comes first, which moves the names two bytes on.
    ulio.m_nConfigWord = int32_t(GetBE16(&reply[kReplyDataAt]));
    TakeNames(ulio.m_aszUloName, &reply[kReplyDataAt + 2], CUserLogicalIO::kPairs);
    return {};
}

CTransferResult ReadVyrUliNames(CMessObj& link, CUserLogicalIO& ulio)
{
    Bytes reply;
    CTransferResult result = ReadMemoryWords(link, 1, kUliAddress, kUliWords, reply);
    if (!result.Succeeded())
        return result;
    // This area has no configuration word: the names start at once and m_nConfigWord keeps its
    // value.
    TakeNames(ulio.m_aszUliName, &reply[kReplyDataAt], CUserLogicalIO::kPairs);
    return {};
}

CTransferResult WriteVyrUloNames(CMessObj& link, const CUserLogicalIO& ulio)
{
    if (!IsFourCharacterPassword(ulio.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = MemoryWriteBuffer(kUloCommit, kUloWriteWords);
    PutSelfCommitHead(units, ulio.m_strPassword);
    // The configuration word lies in the same block and goes out with the names. It therefore has
    // to be filled beforehand, for instance by ReadVyrUloNames, or the relay's word is replaced by
    // whatever the record holds.
    PutBE16(&units[kSelfCommittedDataAt], uint32_t(ulio.m_nConfigWord));
    PutNames(&units[kSelfCommittedDataAt + 2], ulio.m_aszUloName, CUserLogicalIO::kPairs);
    return WriteMemoryWords(link, 1, units);
}

CTransferResult WriteVyrUliNames(CMessObj& link, const CUserLogicalIO& ulio)
{
    if (!IsFourCharacterPassword(ulio.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = MemoryWriteBuffer(kUliCommit, kUliWriteWords);
    PutSelfCommitHead(units, ulio.m_strPassword);
    PutNames(&units[kSelfCommittedDataAt], ulio.m_aszUliName, CUserLogicalIO::kPairs);
    return WriteMemoryWords(link, 1, units);
}

CTransferResult WriteVyrUlioConfig(CMessObj& link, const CUserLogicalIO& ulio)
{
    if (!IsFourCharacterPassword(ulio.m_strPassword))
        return CTransferResult::PasswordRefused();
    // Writes one word at the data address, so the names behind it are left alone. As the write
    // does not start at the commit address, the commit goes out afterwards as a transaction of its
    // own.
    Bytes units = MemoryWriteBuffer(kUloAddress, 1);
    PutBE16(&units[kMemoryWriteDataAt], uint32_t(ulio.m_nConfigWord));
    if (CTransferResult result = WriteMemoryWords(link, 1, units); !result.Succeeded())
        return result;
    return CommitArea(link, 2, kUloCommit, ulio.m_strPassword, true);
}
} // namespace vyr
