#pragma once

#include "FileIdentity.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The header stream "Vyrpad Doc" of a VYR settings file, read before the file goes to the VYR plug-in.
class CVYRFileDoc : public CObject
{
    QUOREL_DECLARE_SERIAL(CVYRFileDoc)

    // Loading: four texts into texts 1 to 4 (text 0 stays empty), the relay type and the firmware version; all or
    // nothing. Storing writes nothing: the record only reads.
    void Serialize(CArchive& ar) override;

    std::string m_astrText[kFileTexts]; // EFileText
    int32_t m_nRelayType = 0;
    float m_fFirmware = 0.0f;
};
