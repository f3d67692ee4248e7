#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the unit identity, clock and control exports: one per record, shared by the record's
// reads and writes.
int CallUnitInfo(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallDateTime(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallEnergizeOutputContacts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallInputContacts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
