/*
 * Creates the record by class name; Serialize stays CObject's, moving nothing.
 */
#include "OperationRecord.h"

QUOREL_IMPLEMENT_SERIAL(COperationRecord, CObject, 0)
