#pragma once

#include <string>

// The rules of the "Terminal" dialog (CTerminal) on a code-operated switch or modem: what a finished line
// sends. Control characters are typed as a caret and a character.
class CTerminalLine
{
public:
    // What a finished line does.
    enum EAction
    {
        kSendNothing, // Enter right after received text
        kDisconnect,  // the line holds "ATH": the escape and hang-up sequence instead
        kSend,        // m_strBytes go to the port
    };
    static constexpr int kLineLimit = 120;

    // The bytes a typed text sends: "^X" gives the control character of X ('@' 0 ... '_' 31, 'a'-'z' as their
    // capitals, anything else a blank); a '^' at the very end sends nothing; then a carriage return.
    static std::string Encode(const std::string& typed);

    // The finished line (cut to kLineLimit) and nReceived, the length of the received part of that line.
    // bReceived: the last thing on the line came from the port. A line shorter than its received part (the
    // user deleted received characters) sends only the carriage return.
    static CTerminalLine Finish(const std::string& line, int nReceived, bool bReceived);

    EAction m_eAction = kSendNothing;
    std::string m_strBytes;
};
