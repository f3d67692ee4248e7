/*
 * Registers the status record with the archive; one built from a context starts zeroed except for
 * the firmware version.
 */
#include "PgmLogIO.h"

#include "RecordContext.h"

QUOREL_IMPLEMENT_SERIAL(CPgmLogIO, CObject, 0)

CPgmLogIO::CPgmLogIO(const IRecordContext& context) : m_fFirmware(context.GetFirmwareVersion()) {}
