#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the programmable logic, forced logical input and user logical I/O exports: one per
// record, shared by the record's reads and writes. The record's firmware version (m_fFirmware) and, for the
// output map, its relay type (m_nRelayType) choose the layout and are set like any other member.
int CallPgmInputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallPgmOutputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallTimeDelays(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallFli(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallUserLogicalIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
