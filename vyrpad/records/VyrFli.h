#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
class IVyrRecordContext;

// The forced logical inputs: the logical input each of the 32 slots stands for, and the slot's user name.
// Stream "Fli Index & Names Settings".
class CVyrFli : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrFli)

    static constexpr int kSlots = 32;
    static constexpr int kNameSize = 21; // 20 characters and a terminator; the relay keeps 8

    // Slot i stands for logical input i; its user name (and default name) is element name i of the relay's
    // model padded with blanks to 20 characters.
    void Initialize(const IVyrRecordContext& context);
    // Slot by slot its index (32 bits) and the 21 bytes of its user name (800 bytes). Loading is all or
    // nothing; the default names are not stored.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;                     // never stored
    int32_t m_anIndex[kSlots] = {};                // logical input of each slot (one byte on the wire)
    char m_aszUserName[kSlots][kNameSize] = {};    // exchanged with the relay and stored
    char m_aszDefaultName[kSlots][kNameSize] = {}; // kept for the page; never stored
};
} // namespace vyr
