#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// A small record kept beside the port record; serialisable and creatable by name, it stores nothing.
class CTerminalRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(CTerminalRecord)

    std::string m_strText1;
    std::string m_strText2;
    int32_t m_nValue = 0;
    std::string m_strText3;
    std::string m_strText4;
};
