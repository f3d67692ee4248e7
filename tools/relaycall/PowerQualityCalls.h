#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall's call of the power-quality settings exports, shared by the read and the write.
int CallPqmSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
