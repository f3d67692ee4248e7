#pragma once

#include "platform/Export.h"

class CCurveData;

// The programmable curve exports, which both protocol libraries offer under the same plain C names with the same
// behaviour. Each takes the caller's curve record (the curve chosen by the low byte of m_CurveNumber), moves it in
// place and returns 1 on success and 0 on failure (also for a null record). Neither shows a message or keeps the
// record.

// Reads the curve: the header (3-13-5), the seven point blocks (3-13-6, address unit curve, block, curve + block)
// and the tail (3-13-7), each with block sum and echo. Stops at the first failed transfer; the values that the
// transfers before it stored stay. Needs no password.
QUOREL_EXPORT_C int GetProgCurveData(CCurveData* record);
// Writes the curve: the header (3-13-1), the point blocks (3-13-2 for the first, 3-13-3 for the others, which
// the link sends once) and the tail (3-13-4), each with the password and code 0xD0 + subfunction in its head and
// a block sum; no commit. Sends nothing unless m_Password has exactly 4 characters; stops at the first failed
// transfer, leaving what the relay accepted before it.
QUOREL_EXPORT_C int SendProgCurveData(CCurveData* record);
