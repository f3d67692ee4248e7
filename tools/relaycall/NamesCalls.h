#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the name, master trip, breaker failure, register and message exports: one per record,
// shared by the record's read and write.
int CallOutNames(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallInNames(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallMasterTrip(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallBftData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallGlobRegMapping(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallUserDisplayMsgs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallUserReg(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
