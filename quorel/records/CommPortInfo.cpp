#include "CommPortInfo.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

QUOREL_IMPLEMENT_SERIAL(CCommPortInfo, CObject, 0)

namespace
{
// The text of string id from the program's string table; fallback where no table holds it (the protocol
// libraries and tools used without the program).
std::string DefaultText(unsigned id, const char* fallback)
{
    std::string text;
    return LoadString(id, text) ? text : std::string(fallback);
}
} // namespace

void CCommPortInfo::Initialize()
{
    m_strPortName = DefaultText(IDS_DEFAULT_PORT_NAME, "COM1");
    m_nUnitAddress = 1;
    m_strBaud = DefaultText(IDS_DEFAULT_BAUD, "9600");
    m_strFrame = DefaultText(IDS_DEFAULT_FRAME, "None, 8, 1");
}

CCommPortInfo& CCommPortInfo::Copy(const CCommPortInfo& source)
{
    m_strPortName = source.m_strPortName;
    m_nUnitAddress = source.m_nUnitAddress;
    m_strBaud = source.m_strBaud;
    m_strFrame = source.m_strFrame;
    return *this;
}
