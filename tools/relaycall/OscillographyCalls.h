#pragma once

#include <string>

struct CCallOptions;
class CMemberPrinter;

// relaycall's calls of the waveform capture and fault recorder exports. Exports that take values besides a
// record take them as named arguments: start=1 (start and stop), value=0x1234 (byte-order helpers),
// firmware=5.41 and third=1 (control and record status); the record upload takes the record types of the
// headers as m_anHeaderRecordType[k]=t beside the members of the uploaded record.
int CallWaveCapture(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallWcapStartStop(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallWcapRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
// The fault recorder record's members are printed and set by name with the group they belong to
// (m_control.m_wRunState, m_status.m_wRecordNumber, m_data.m_anSample[i], ...).
int CallDfrWaveCapture(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallDfrStartStop(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallDfrStartStopWithoutRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallDfrStatusBytes(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallControlAndRecordStat(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallByteOrder32(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
int CallByteOrder16(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
