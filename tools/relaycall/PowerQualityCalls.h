#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall commands of the power-quality settings exports.
int CallGetPqmSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallSendPqmSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
