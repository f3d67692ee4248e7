#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

class IRecordContext;

// The programmable input map of a KZR relay: for each of the 29 logical inputs which physical inputs and
// front-panel controls drive it, with which contact sense, and which function it performs; the names of the
// physical inputs and of the controls. Stream "Programmable Input Settings"; the control map, control sense
// and control names exist in files of version 5 and later.
class CPgmInputs : public CObject
{
    QUOREL_DECLARE_SERIAL(CPgmInputs)

    static constexpr int kEntries = 29;
    static constexpr int kInputNames = 13;
    static constexpr int kBlockNames = 6;
    static constexpr int kNameSize = 9; // 8 characters and a terminator
    // A 16-bit map word whose bits are all set: no source drives the entry.
    static constexpr uint32_t kNoSource = 0xFFFF;

    // The default map for the document's catalog number, relay type, firmware and option flags; copies the
    // firmware version and the front-panel option flag into the record. Catalogs whose first character is '5'
    // or '6' get their own tables; every other catalog the base map, which leaves words D and E as they are.
    void Initialize(const IRecordContext& context);
    // For each entry the words A, B and C, and D and E when the settings-file version is 5 or more (32 bits
    // each); the input sense word; the 13 input names (9 bytes each); the 6 block names when the version is 5
    // or more. A stream of an older version leaves D, E and the block names as they were.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;                        // slot 1; never stored in files
    uint32_t m_adwInputMaskA[kEntries] = {};          // slots 2-30: input map (16 bits; a set bit: not mapped)
    uint32_t m_adwInputMaskB[kEntries] = {};          // slots 31-59: function code of the entry (255: not used)
    uint32_t m_adwInputMaskC[kEntries] = {};          // slots 60-88: input sense (a set bit: enabled closed)
    uint32_t m_dwInputSense = 0;                      // slot 89: bit i set: entry i combines its sources with AND
    char m_aszInputName[kInputNames][kNameSize] = {}; // physical inputs I1 to I13
    char m_aszBlockName[kBlockNames][kNameSize] = {}; // block inputs (controls C1 to C6)
    uint32_t m_adwInputMaskE[kEntries] = {};          // control map (bits 8 to 13: C1 to C6; a set bit: not mapped)
    uint32_t m_adwInputMaskD[kEntries] = {};          // control sense (bits 8 to 13: C1 to C6)
    float m_fFirmware = 0.0f;                         // the document's firmware version, for the relay transfer
    int32_t m_bCatalogOption6 = 0;                    // catalog character 6 is '2', '3', '7' or '8'
};
