/*
 * Builds the text of a load-profile file as strings: Header for its opening lines, then RecordLine
 * for one record at a time. Both pass the texts they are given through FileText; storing the
 * result is the caller's task.
 */
#include "LoadProfileFile.h"

#include "FileText.h"

namespace LoadProfileFile
{
std::string Header(std::string_view unitName, std::string_view firstBlockTime)
{
    std::string text = "Load Profile Data Header\r\n\r\n";
    text += "Unit Name :  ";
    text += FileText(unitName);
    text += "\r\n\r\n First Data Block Starts on  ";
    text += FileText(firstBlockTime);
    text += "\r\n\r\n";
    return text;
}

std::string RecordLine(std::string_view time, const int32_t (&values)[kChannels])
{
    std::string line = "1,";
    line += FileText(time);
    for (int32_t value : values)
        line += ',' + std::to_string(value);
    line += "\r\n";
    return line;
}
} // namespace LoadProfileFile
