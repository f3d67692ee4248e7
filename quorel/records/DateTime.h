#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The relay clock. No defaults; it is filled from the relay or by the clock dialog.
class CDateTime : public CObject
{
    QUOREL_DECLARE_SERIAL(CDateTime)

    enum EField
    {
        kHour,
        kMinute,
        kSecond,
        kDay,
        kMonth,
        kYear,   // four digits
        kStatus, // status byte of the last read
        kFields
    };

    // The four-digit year of the relay's two-digit year: below 80 is 20xx, else 19xx.
    static constexpr int32_t FourDigitYear(int32_t relayYear)
    {
        return relayYear < 80 ? 2000 + relayYear : 1900 + relayYear;
    }

    // The seven fields, 32 bits each.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;          // slot 1; never stored in files
    int32_t m_alDateTime[kFields] = {}; // slots 2-8
};
