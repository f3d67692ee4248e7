#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the load-profile and history exports: one per record, shared by the exports that move
// it. The request members (record number, first-read flag, header choice, and for fault records the firmware
// version and relay type) are set like any other member. GetNextLoadProfile's 99 (the profile is complete) is
// printed as the result; relaycall then exits 1.
int CallLoadProfile(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallUnreportedRecords(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallOperationRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallFaultRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallPqmRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
