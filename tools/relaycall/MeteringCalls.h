#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall's calls of the metering exports. The caller's members go in as member=value: m_RelayType,
// m_Firmware and m_VTConnection of the load values, m_Maximum of the peak values.
int CallMeteringLoad(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallMeteringDemand(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallPeakData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallPQMMonitorValues(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
