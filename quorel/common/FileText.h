#pragma once

#include <string>
#include <string_view>

// A text that came from a relay (its identification text, unit name, catalog number, a record's date) as the
// text files of both families carry it: every control character (0 to 31 and 127) written as a blank, so that a
// CR or LF in it can never add a line to the file or shift the lines that readers count.
std::string FileText(std::string_view relayText);
// True for the characters FileText writes as blanks; readers of these files take them as blanks too.
bool IsFileControl(char c);
