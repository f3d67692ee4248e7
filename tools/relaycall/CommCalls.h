#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall commands of the communication exports: port settings, DNP 3.0 parameters.
int CallGetComm(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallSendComm(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallGetDnpParameters(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallSendDnpParameters(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
