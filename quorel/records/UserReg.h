#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// User definable registers: for each of 32 registers its scale, source register, destination data type and
// size, source scale type and source data type, and its register number. Stream "User Definable Reg Settings".
class CUserReg : public CObject
{
    QUOREL_DECLARE_SERIAL(CUserReg)

    static constexpr int kRegisters = 32;
    // Rows of m_aalRegister.
    enum ERow
    {
        kRowScale,           // range row 88
        kRowSourceAddress,   // source register address 4xxxx, range row 30
        kRowDestinationType, // choice of m_astrTypeChoice
        kRowDestinationSize, // choice of m_astrSizeChoice
        kRowSourceScaleType, // choice of m_astrKindChoice
        kRowSourceDataType,  // choice of m_astrFormatChoice
        kRowRegisterNumber,
        kRows
    };
    // Index entries and their range rows.
    static constexpr int kIndexScale = 0;
    static constexpr int kIndexSourceAddress = 1;
    static constexpr int32_t kRangeRowScale = 88;
    static constexpr int32_t kRangeRowSourceAddress = 30;
    // Widths of the texts the relay upload fills.
    static constexpr int kTypeTextSize = 25;
    static constexpr int kSizeTextSize = 7;
    static constexpr int kKindTextSize = 20;
    static constexpr int kFormatTextSize = 20;
    // Choice texts of rows 2 to 5.
    static constexpr int kTypeChoices = 8;
    static constexpr int kSizeChoices = 5;
    static constexpr int kKindChoices = 6;
    static constexpr int kFormatChoices = 4;

    // Register n: rows 0 to 5 hold 1, 1, 1, 2, 4, 3 and row 6 the number n + 1; loads the choice texts.
    void Initialize();
    void SetIndex();
    // Register by register, the seven rows of each (224 values of 32 bits).
    void Serialize(CArchive& ar) override;

    CUserRegIndex m_index;                                  // slots 1-3; never loaded
    std::string m_strPassword;                              // slot 4; never stored in files
    int32_t m_aalRegister[kRows][kRegisters] = {};          // slots 5-228, row by row
    char m_aszTypeText[kRegisters][kTypeTextSize] = {};     // filled by the relay upload, never stored
    char m_aszSizeText[kRegisters][kSizeTextSize] = {};     // filled by the relay upload, never stored
    char m_aszKindText[kRegisters][kKindTextSize] = {};     // filled by the relay upload, never stored
    char m_aszFormatText[kRegisters][kFormatTextSize] = {}; // filled by the relay upload, never stored
    std::string m_astrTypeChoice[kTypeChoices];             // display texts of row 2
    std::string m_astrSizeChoice[kSizeChoices];             // display texts of row 3
    std::string m_astrKindChoice[kKindChoices];             // display texts of row 4
    std::string m_astrFormatChoice[kFormatChoices];         // display texts of row 5
};
