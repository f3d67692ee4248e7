#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Output contact commands: the reset command's action and select values and the pulse mask of the energize
// command. Carries data to the relay only; never stored.
class CEnergizeOutputContacts : public CObject
{
    QUOREL_DECLARE_SERIAL(CEnergizeOutputContacts)

    std::string m_strPassword;     // slot 1
    int32_t m_alAction[8] = {};    // slots 2-9: reset command, first group (low byte sent)
    int32_t m_alSelect[8] = {};    // slots 10-17: reset command, second group (low byte sent)
    int32_t m_alFurther[10] = {};  // slots 18-27: not read by meaning
    uint32_t m_dwEnergizeBits = 0; // slot 28: contact bit mask of the energize command (low 16 bits sent)
};
