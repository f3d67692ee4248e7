#pragma once

#include <string>

// The names of the logical output functions of a KZR relay, indexed by function code (the codes the programmable
// output map holds; 255 means unmapped and has no entry here). Program-wide and read-only: the output map editors,
// the logical output status and sealed-in alarm windows and the settings report show them. The texts are exact,
// trailing and doubled blanks included: a chosen name is turned back into its code by comparing whole texts.

inline constexpr int kLogicalOutputNames = 179;
inline constexpr int kLogicalOutputNames4300X = 110;
inline constexpr int kLogicalOutputUnmapped = 255;

// Relay types 1 to 5. Code 177 is "--------", code 178 an empty text.
extern const char* const g_LogicalOutputNames[kLogicalOutputNames];
// Relay types 6 to 8 (the KZR4300X family): the codes the family lacks hold a placeholder of blanks and tabs that
// no chosen name equals; code 26 is "BFA" without the trailing blank.
extern const char* const g_LogicalOutputNames4300X[kLogicalOutputNames4300X];

// The placeholder text of the KZR4300X table's missing codes.
inline constexpr const char* kLogicalOutputPlaceholder = "\t ";

// The number of entries of the relay type's table.
int LogicalOutputTableSize(int relayType);
// The entry of code in the relay type's table, or null when the table has no such code.
const char* LogicalOutputName(int relayType, int code);
// How many entries of the relay type's table a reverse lookup searches: on relay types 6 to 8 the whole table;
// otherwise 110 with the special firmware, else 178 from firmware 5.39, 167 from 5.29 and 166 below.
int LogicalOutputSearchLength(int relayType, float firmware, bool specialFirmware);
// The reverse lookup of a name: 255 for a text that begins with '-'; else the code of the first of the first
// searchLength entries of the type's table that equals text exactly (case and blanks count), or 255.
int LogicalOutputCode(int relayType, const std::string& text, int searchLength);
