#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall's calls of the communication exports, each shared by the read and the write: the port settings
// record, the UCA record's data part and the DNP 3.0 record's parameter block (the last two with the password
// text as the write's second argument).
int CallCommunication(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallUcaSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallDnpParameters(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
