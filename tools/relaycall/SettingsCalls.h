#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the settings group, configuration, alarm, counter and programmable curve exports: one per
// record, shared by the record's read and write. The relay facts that choose a layout (a settings group's id,
// catalog text, relay type, firmware version and flags; the configuration's firmware version) and a curve's
// number are set like any other member.
int CallSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallConfig(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallAlarm(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallCounter(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallCurveData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
