#include "CommPortInfo.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

QUOREL_IMPLEMENT_SERIAL(CCommPortInfo, CObject, 0)

namespace
{
// The text of string id from the program's own string table, whichever table is current: a plug-in's table
// uses the same numbers for other texts. fallback where no program table is loaded (the protocol libraries and
// tools used without the program).
std::string DefaultText(unsigned id, const char* fallback)
{
    std::string text;
    const CResourceModule* program = CResourceModule::GetProgram();
    return program && program->Strings().Lookup(id, text) ? text : std::string(fallback);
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
