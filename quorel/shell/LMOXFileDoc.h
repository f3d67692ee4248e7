#pragma once

#include "FileIdentity.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The header stream "Lmoxpad Doc" of an LMOX settings file, read before the file goes to the LMOX plug-in.
class CLMOXFileDoc : public CObject
{
    QUOREL_DECLARE_SERIAL(CLMOXFileDoc)

    // Loading: four texts into texts 1 to 4 (text 0 stays empty), the relay type and the firmware version; all or
    // nothing. Storing writes nothing: the record only reads.
    void Serialize(CArchive& ar) override;

    std::string m_astrText[kFileTexts]; // EFileText
    int32_t m_nRelayType = 0;
    float m_fFirmware = 0.0f;
};
