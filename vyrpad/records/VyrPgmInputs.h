#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
class IVyrRecordContext;

// The programmable inputs map: for each of the 32 logical input functions the physical inputs (and on the
// VYR6100X the output-contact feedbacks) that drive it. Masks are kept in the relay's bit order. Stream
// "Programmable Input Settings".
class CVyrPgmInputs : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrPgmInputs)

    static constexpr int kEntries = 32;
    static constexpr int kNames = 13;      // the relay exchanges 13 names
    static constexpr int kStoredNames = 9; // the file keeps the names of the physical inputs I1 to I9
    static constexpr int kNameSize = 9;    // 8 characters and a terminator

    // Function number i for entry i; every mask 0xFFFF (no input assigned) except entries 16 and 17 of mask
    // A (0xFFFE and 0xFFFD, or 0xFEFF and 0xFFF7 on three-winding relays); logic word all ones; the first nine
    // names eight blanks.
    void Initialize(const IVyrRecordContext& context);
    // Entry by entry its input mask, function number and second mask (32 bits each); the logic word; the
    // first 9 names, 9 bytes each (469 bytes). Loading is all or nothing and leaves names 10 to 13 alone.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;                   // never stored
    uint32_t m_adwInputMask[kEntries] = {};      // mask A: a set bit keeps that input out of the entry
    int32_t m_anFunction[kEntries] = {};         // logical input function of each entry (255: not used)
    uint32_t m_adwSecondMask[kEntries] = {};     // mask B: set, the input enables when closed
    uint32_t m_dwLogicWord = 0;                  // bit i set: entry i combines its inputs with AND
    char m_aszInputName[kNames][kNameSize] = {}; // first nine: physical inputs I1 to I9
};
} // namespace vyr
