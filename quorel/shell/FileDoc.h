#pragma once

#include "FileIdentity.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The identity part of a KZR settings file's header stream "Quorel Doc", as the settings sheet checks it.
class CFileDoc : public CObject
{
    QUOREL_DECLARE_SERIAL(CFileDoc)

    // Loading: the five texts, the relay type and the firmware version; all or nothing.
    // Storing writes nothing: the record only reads.
    void Serialize(CArchive& ar) override;

    std::string m_astrText[kFileTexts]; // EFileText
    int32_t m_nRelayType = 0;
    float m_fFirmware = 0.0f;
};
