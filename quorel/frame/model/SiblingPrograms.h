#pragma once

#include <string>
#include <utility>
#include <vector>

class CQuorelDoc;

// The programs of the same maker that the File menus start: a file under the installed programs folder and its
// arguments.
struct CSiblingProgram
{
    int m_nID;
    const char* m_pszFile; // relative to the programs folder
    std::vector<std::string> m_args;
    bool m_bWritesLinkSettings; // the fault-point program: the link settings go to the profile first
};

// The program of command nID (menus 128 and 130, and menu 129's own ids), or null.
const CSiblingProgram* FindSiblingProgram(int nID);

// The port name as the fault-point program reads it: without the device prefix "\\.\" (its last 4 characters, 5
// of a 9-character name, 6 of a 10-character name); a name without the prefix unchanged.
std::string SiblingPortName(const std::string& portName);

// The entries written to the profile's section "Settings" before the fault-point program starts, in order:
// UnitAddress, FrameSet, PortName, BaudSet, Catalog; all empty while the document is off line.
std::vector<std::pair<std::string, std::string>> SiblingLinkSettings(const CQuorelDoc& doc);
