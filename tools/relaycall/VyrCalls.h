#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the VYR family's exports: one per record of the VYR plug-in, shared by the record's
// reads and writes. Members that steer a transfer (the model code m_nRelayType, the group m_nGroup, a request
// code, the firmware version) are set like any other member; two exports take a flag, set as the value
// "extension" (GetVyrLogIoStatus) or "start" (VyrWcapStartStop). The exports that both families offer under one
// name with a layout of each family's own (the user logical I/O names and configuration, the load-profile
// header and blocks) take the record of the library loaded.
int CallVyrSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrAlarm(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrConfig(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrCounter(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrMeteringLoad(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrMeteringLoad3(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrMeteringDemand(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrPeakData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrMeteringDiff(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrMeteringDiff3(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrPgmInputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrPgmOutputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrOutputTimers(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrFli(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrInNames(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrOutNames(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrPhysicalIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrLogicalInputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrReset(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrLogIoStatus(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrUnrepCounts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrOperationRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrFaultRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallFaultRecord3(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallRestraintRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallDiffRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrWaveCapture(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrWcapStartStop(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrWcapRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallVyrDiffCurve(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
// The record of the library loaded: the VYR plug-in's with VyrProtocol, the main program's otherwise.
int CallUserLogicalIOOfLibrary(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallLoadProfileOfLibrary(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
