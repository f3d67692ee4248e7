#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

class IRecordContext;

// The programmable output map of a KZR relay: which logical outputs drive each of the eight output contacts,
// the eight feedbacks and the 24 targets (LEDs), the logical output function of each map row, the output
// names and timers. Stream "Programmable Output Settings"; its layout depends on the settings-file version
// and on the firmware version.
//
// Map words are active-low: a clear bit means that the logical output of the row owning the bit drives the
// output, feedback or target. With 32 rows (relay type 1, output maps only) row r owns bit r; with 31 rows
// row 0 owns bit 0 and row r bit r + 1.
class CPgmOutputs : public CObject
{
    QUOREL_DECLARE_SERIAL(CPgmOutputs)

    static constexpr int kOutputs = 8;
    static constexpr int kRows = 32;
    static constexpr int kOutputNames = 14;
    static constexpr int kTimers = 12;
    static constexpr int kTimersB = 16;
    static constexpr int kUserEntries = 24;
    static constexpr int kNameSize = 9; // 8 characters and a terminator
    static constexpr int32_t kUnmapped = 255;
    static constexpr uint32_t kNoRow = 0xFFFFFFFF;
    // Range rows of the timers.
    static constexpr int32_t kRangeRowKzr6100 = 64;
    static constexpr int32_t kRangeRow = 45;

    // The default maps, names and function codes for the document's catalog number, relay type, firmware and
    // option flags; copies the firmware version and the front-panel option flag into the record. The timers
    // become 0: all 28 with the pickup and dropout timers of firmware 5.2, else the first eight. m_nRelayType
    // is the caller's.
    void Initialize(const IRecordContext& context);
    // The timer row: 64 for relay type 1 and 45 otherwise; the IEC range table swaps the two.
    void SetIndex(const IRecordContext& context);
    // For each output its two map words and, with one timer per output (firmware below 5.2 or special
    // firmware), its timer; with the pickup and dropout timers the 12 and 16 timers; the output option; from
    // settings-file version 5 each target's map word and name; the target option; the 32 function codes; the
    // 14 output names. The firmware is the document's when storing and that of the file being read when
    // loading; a firmware number above 100 is laid out as special firmware in both directions.
    void Serialize(CArchive& ar) override;

    CPgmOutputsIndex m_index;                           // slots 1-2; never loaded
    std::string m_strPassword;                          // slot 3; never stored in files
    int32_t m_nRelayType = 0;                           // slot 4: relay type code the caller sets before a transfer
    uint32_t m_adwOutputAnd[kOutputs] = {};             // slots 5-12: map words of outputs 1 to 8
    uint32_t m_adwOutputOr[kOutputs] = {};              // slots 13-20: map words of feedbacks 1 to 8
    int32_t m_anOutputIndex[kRows] = {};                // slots 21-52: logical output function of each map row
    int32_t m_nOutputOption = 0;                        // slot 53: AND/OR word of outputs and feedbacks
    char m_aszOutputName[kOutputNames][kNameSize] = {}; // slots 54-85
    int32_t m_anTimer[kTimers] = {};                    // slots 86-97: output timers (hundredths of a second)
    int32_t m_anTimerB[kTimersB] = {};                  // slots 98-113: feedback pickup and dropout timers
    char m_aszUserName[kUserEntries][kNameSize] = {};   // slots 114-167: target names, LED 1 first
    uint32_t m_adwUserMask[kUserEntries] = {};          // slots 168-191: target map words
    uint32_t m_dwUserOption = 0;                        // slot 192: AND/OR word of the targets
    float m_fFirmware = 0.0f;                           // slot 193: the document's firmware version
    int32_t m_bCatalogOption6 = 0;                      // slot 194: catalog character 6 is '2', '3', '7' or '8'
};
