#pragma once

#include "quorel/records/Object.h"

#include <string>

// Names of the eight feedback signals. Never stored.
class CFbNames : public CObject
{
    QUOREL_DECLARE_SERIAL(CFbNames)

    static constexpr int kNames = 8;

    std::string m_astrName[kNames]; // FB1 first
};
