#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall's calls of the forcing and logical I/O status exports, one per record, shared by the record's read
// and write. Forcing codes go in one character each: m_achForceCode[3]=E.
int CallPgmLogInput(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallPgmPhysicalIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallPgmLogIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
