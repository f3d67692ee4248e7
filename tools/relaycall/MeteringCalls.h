#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall commands of the metering exports. The load values take m_RelayType, m_Firmware and
// m_VTConnection, the peak values m_Maximum, from the command line.
int CallGetLoadMeterVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallGetLoadMeterCurrs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallGetDemandVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallGetPeakVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallGetMonitorPQMVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
