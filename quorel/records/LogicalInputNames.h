#pragma once

// The names of the logical input functions of a KZR relay, indexed by function code (the codes the
// programmable input map and the forced logical inputs hold; 255 means not used and has no entry here).
// Program-wide and read-only: the records take their default names from them, the programmable-logic windows
// and the settings report show them.

inline constexpr int kLogicalInputNames = 74;
inline constexpr int kLogicalInputNames4300X = 44;
inline constexpr int kLogicalInputNotUsed = 255;

// Relay types 1 to 5. Code 73 is "--------".
extern const char* const g_LogicalInputNames[kLogicalInputNames];
// Relay types 6 to 8 (the KZR4300X family): the codes the family lacks hold blanks or tabs.
extern const char* const g_LogicalInputNames4300X[kLogicalInputNames4300X];

// The name of code for the relay type's table (types 6 to 8 the KZR4300X table), or null when the table has
// no such code.
const char* LogicalInputName(int relayType, int code);

// The reverse lookup of a name: 255 for a text that begins with '-'; else the code of the first of the first
// searchLength entries of g_LogicalInputNames that equals text exactly (case and blanks count), or 255.
int LogicalInputCode(const char* text, int searchLength);
