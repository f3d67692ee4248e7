/*
 * Describes the companion programs the menus can start and prepares the link settings one of them
 * reads. Two command ids may lead to the same program, each with its own row.
 */
#include "SiblingPrograms.h"

#include "resources/quorel/Resource.h"

#include "quorel/shell/QuorelDoc.h"

namespace
{
const CSiblingProgram kPrograms[] = {
    {ID_FILE_DARVEX, "DARVEX/darvex", {"/z"}, true},
    {32825, "DARVEX/darvex", {"/z"}, true},
    {ID_FILE_OSC_ANALYSIS_TOOL, "Oscillographics Analysis Tool/tracelab", {}, false},
    {32823, "Oscillographics Analysis Tool/tracelab", {}, false},
    {ID_FILE_PLOTMERE, "Plotmere/plotmere", {}, false},
    {32824, "Plotmere/plotmere", {}, false},
    {ID_FILE_TIDELOOK, "Tidelook/Tidelook32", {}, false},
};
} // namespace

const CSiblingProgram* FindSiblingProgram(int nID)
{
    // The loop variable has to be a reference, since its address is returned and must point into
    // the static table.
    for (const CSiblingProgram& program : kPrograms)
        if (program.m_nID == nID)
            return &program;
    return nullptr;
}

std::string SiblingPortName(const std::string& portName)
{
    if (portName.find("\\\\.\\") == std::string::npos)
        return portName;
    // The prefix has 4 characters, so "\\.\COM3" (8) keeps 4 and gives "COM3", while "\\.\COM10"
    // (9) keeps 5 and gives "COM10".
    const size_t nKeep = portName.size() == 9 ? 5 : portName.size() == 10 ? 6 : 4;
    return portName.size() > nKeep ? portName.substr(portName.size() - nKeep) : portName;
}

std::vector<std::pair<std::string, std::string>> SiblingLinkSettings(const CQuorelDoc& doc)
{
    const bool bOnLine = doc.m_model.m_bOnLine != 0;
    const CCommPortInfo& port = doc.m_commPort;
    // Off line the five keys are still returned, each with an empty value.
    auto value = [bOnLine](std::string text) { return bOnLine ? std::move(text) : std::string(); };
    return {
        {"UnitAddress", value(std::to_string(port.m_nUnitAddress))},
        {"FrameSet", value(port.m_strFrame)},
        {"PortName", value(SiblingPortName(port.m_strPortName))},
        {"BaudSet", value(port.m_strBaud)},
        {"Catalog", value(doc.m_model.m_strCatalog)},
    };
}
