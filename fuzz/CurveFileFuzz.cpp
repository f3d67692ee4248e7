// The programmable curve file (".crv") of both families, read from fuzzed text. A refused file leaves the curve as
// it was; a file that is read writes a file that reads back to the same curve, byte for byte.
#include "FuzzSupport.h"

#include "quorel/common/CurveFile.h"
#include "quorel/records/CurveData.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    CCurveData curve;
    curve.m_CurveHeader[0] = 4711;
    const CurveFile::CReadOutcome outcome = CurveFile::Read(text, curve);
    if (outcome.m_eResult != CurveFile::kRead)
    {
        if (curve.m_CurveHeader[0] != 4711)
            FuzzFault("a refused curve file changed the curve");
        if (outcome.m_nLine < 1 || outcome.m_nLine > CurveFile::kLines)
            FuzzFault("a refused curve file names no line");
        return 0;
    }
    const std::string written = CurveFile::Text(curve);
    CCurveData back;
    if (CurveFile::Read(written, back).m_eResult != CurveFile::kRead)
        FuzzFault("a curve file the program wrote was refused");
    if (CurveFile::Text(back) != written)
        FuzzFault("a curve file read back differently");
    return 0;
}
