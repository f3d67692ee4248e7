#pragma once

#include "platform/Export.h"

#include <cstdint>

class CDfrWaveCapture;
class CWaveCapture;
class CWcapDataRecd;

// KzrProtocol's exports of the relay's oscillography: the waveform capture (function 14) and the digital fault
// recorder. Each returns 1 on success and 0 on failure (a null record or pointer gives 0 without I/O); no
// export keeps a record. Writes that carry the password send nothing and return 0 unless the password text
// has exactly 4 characters.

// ---------------------------------------------------------------------------------------------------------
// Waveform capture

// Reads the capture settings (3-14-1, 9 units, block sum and echo): identification text, trigger masks A, B and
// C, trigger position and mode. A running capture (status read first; a failed status read counts as stopped)
// is stopped before (3-14-3; its failure gives 0 and nothing is read) and started again after (3-14-2), also
// after a failed read; a failed restart gives 0 with the settings already stored.
QUOREL_EXPORT_C int GetWcapSet(CWaveCapture* record);

// Writes the capture settings with the password (3-14-0, 5 units, block sum, retried): the three masks, the
// trigger position and the mode, one byte each; the identification text is not written. A running capture is
// stopped before and started again after, as GetWcapSet does. The result is the write's, 0 when the restart
// failed.
QUOREL_EXPORT_C int SendWcapSet(CWaveCapture* record);

// Reads the three status bytes (3-14-8, 2 units, echo) into the mode, the remaining records and the capture
// status (bit 0: running). Nothing changes on failure.
QUOREL_EXPORT_C int GetWcapStat(CWaveCapture* record);

// Starts (start non-zero: 3-14-2) or stops (3-14-3) acquisition: command only, retried, no password.
QUOREL_EXPORT_C int WcapStartStop(int start);

// Reads the headers of the eight stored records (3-14-4, 38 units, echo): trigger position, date, time, header
// word and record type of each, and the identification text. Nothing changes on failure.
QUOREL_EXPORT_C int GetWcapHeaders(CWaveCapture* record);

// Uploads record m_nRecordIndex (0 to 7; any other number gives 0 without I/O) of 32 << (the headers' record
// type of that record & 3) blocks: the first block at the record's address unit (3-14-5, 43 units, echo),
// then each further block with 3-14-6 (one attempt: it advances the relay) or, when that fails, 3-14-7 (at most
// three times). Each block's 56 samples and six block values are stored and counted; after a failure the
// blocks read so far stay with their count and the result is 0. No password.
QUOREL_EXPORT_C int GetWcapRecord(CWaveCapture* headers, CWcapDataRecd* record);

// ---------------------------------------------------------------------------------------------------------
// Digital fault recorder

// Reads the status control structure (20 bytes at word 0x0C05, 3-1-2, echo) into the record, host order.
// Nothing changes on failure.
QUOREL_EXPORT_C int GetDfrWcapStat(CDfrWaveCapture* record);

// Copies the 20 bytes of the status control structure as the relay sends them (network order) to out.
QUOREL_EXPORT_C int GetDfrWcapStatInStruct(void* out);

// The settings write: sets the run state 0 and the update flag 1 in the record, writes the control structure
// (3-1-3, block sum, one attempt) and commits it with the record's password at 0x0C01 (one attempt). A failed
// structure write shows "Failed to send Status Control Structure".
QUOREL_EXPORT_C int SendDfrWCWcapStat(CDfrWaveCapture* record);

// Starts (start non-zero: run command 1) or stops (0) acquisition with the record's password: reads the
// structure (its failure gives 0 and nothing is written), writes it back with the run command (retried) and
// commits it (retried). A failed structure write shows "Failed to send start/stop waveform acquisition
// command". The record's values do not change.
QUOREL_EXPORT_C int DfrWcapStartStop(CDfrWaveCapture* record, int start);
// The same with the password as an argument and without a message.
QUOREL_EXPORT_C int DfrWcapStartStopWOPasswd(const char* password, int start);

// Reads one record's configuration (69 units) or header (11 units) of the record number (m_status): 3-1-6 from
// firmware 5.33 (m_fFirmware), 3-16-3 before, with six request units; up to three exchanges. Reading record 1
// first stops the recorder with the record's password (its failure gives 0); the recorder stays stopped. The
// byte one past each reply that its last field would need counts as 0.
QUOREL_EXPORT_C int GetDfrWcapConfig(CDfrWaveCapture* record);
QUOREL_EXPORT_C int GetDfrWcapConfigHeaders(CDfrWaveCapture* record);

// Reads one data block (57 units) of the data record number with the request kind (m_data); up to three
// exchanges 200 ms apart, asking the block again (3) after a failure and for the next (2) after an answer that
// does not follow the last block. Stores the block's request echo, count, status words and 72 samples.
QUOREL_EXPORT_C int GetDfrWcapQcyDataPoints(CDfrWaveCapture* record);

// values: three 16-bit values (run state, update flag, one shot); status: the control status word; firmware:
// chooses the record read's command; third non-zero also reads the one shot. Reads 3 words at 0x0C05, then the
// control status (up to three exchanges). Both are stored only when both reads succeeded.
QUOREL_EXPORT_C int GetControlAndRecordStat(uint16_t* values, uint16_t* status, float* firmware, int third);

// Byte-order helpers: the 32-bit value with its four bytes reversed, the 16-bit value with its two bytes
// swapped. Each pair is one function under two names.
QUOREL_EXPORT_C uint32_t DfrNtoHl(uint32_t value);
QUOREL_EXPORT_C uint32_t DfrHtoNl(uint32_t value);
QUOREL_EXPORT_C uint16_t DfrNtoHs(uint16_t value);
QUOREL_EXPORT_C uint16_t DfrHtoNs(uint16_t value);
