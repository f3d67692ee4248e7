#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// Global register mapping: the security mask of the 4xxxx control block, how many global registers the relay
// transmits, and the register number of each. Stream "Global Reg Map Settings".
class CGlobRegMapping : public CObject
{
    QUOREL_DECLARE_SERIAL(CGlobRegMapping)

    static constexpr int kRegisters = 32;
    static constexpr int32_t kDefaultRegister = 32;
    // Index entries and their range rows.
    static constexpr int kIndexCount = 0;    // the number to transmit
    static constexpr int kIndexRegister = 1; // every register
    static constexpr int32_t kRowCount = 86;
    static constexpr int32_t kRowRegister = 30;

    // Headers 0, every register 32.
    void Initialize();
    void SetIndex();
    // The two header values, then the 32 registers, 32 bits each.
    void Serialize(CArchive& ar) override;

    CGlobRegMappingIndex m_index;          // slots 1-3; never loaded
    std::string m_strPassword;             // slot 4; never stored in files
    int32_t m_nMapHeader1 = 0;             // slot 5: security mask of the 4xxxx control block
    int32_t m_nMapHeader2 = 0;             // slot 6: number of global registers to transmit, 0 to 32
    int32_t m_alRegister[kRegisters] = {}; // slots 7-38: register numbers of global registers 1 to 32
};
