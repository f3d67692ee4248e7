// The record archive: every record class of both families, created by its class name as a settings file's
// reader creates it, loaded from fuzzed stream bytes under a fuzzed document (relay type, firmware, file
// version). A stream that is short or damaged throws the archive's exception and nothing else; a record that was
// loaded stores itself, and what it stored loads again and stores the same bytes.
#include "FuzzSupport.h"

#include "platform/Archive.h"
#include "quorel/records/Object.h"
#include "quorel/records/RecordClasses.h"
#include "vyrpad/records/VyrRecordClasses.h"

#include <string>
#include <vector>

namespace
{
// The stream of a record, stored under the layout version the reader of a file sets (none: kNoObjectSchema).
std::vector<uint8_t> Stored(CObject& record, const IRecordContext& context, uint32_t nSchema)
{
    CArchive out(CArchive::store, {}, &context);
    out.SetObjectSchema(nSchema);
    record.Serialize(out);
    return out.TakeBuffer();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::span<const CRuntimeClass* const> kzrClasses = RecordClassList();
    const std::span<const CRuntimeClass* const> vyrClasses = vyr::VyrRecordClassList();
    const size_t pick = data.ConsumeIntegralInRange<size_t>(0, kzrClasses.size() + vyrClasses.size() - 1);
    const CRuntimeClass* runtimeClass =
        pick < kzrClasses.size() ? kzrClasses[pick] : vyrClasses[pick - kzrClasses.size()];
    const CFuzzRecordContext context(data);
    const bool bSchema = data.ConsumeBool();
    const uint32_t nPicked = data.ConsumeIntegralInRange<uint32_t>(0, 12);
    const uint32_t nSchema = bSchema ? nPicked : CArchive::kNoObjectSchema;

    std::unique_ptr<CObject> record = runtimeClass->CreateObject();
    if (!record)
        return 0;
    CArchive in(CArchive::load, data.ConsumeRemainingBytes<uint8_t>(), &context);
    in.SetObjectSchema(nSchema);
    try
    {
        record->Serialize(in);
    }
    catch (const CArchiveException&)
    {
        return 0; // refused: a short or damaged stream
    }

    // Stored under the document's own firmware (a file of another firmware is laid out anew), the record must
    // load what it stored and store it again unchanged.
    CFuzzRecordContext document = context;
    document.ForgetFileFirmwareText();
    const std::vector<uint8_t> stored = Stored(*record, document, nSchema);
    if (stored.empty())
        return 0; // a record that is only read: its document writes that stream itself
    std::unique_ptr<CObject> again = runtimeClass->CreateObject();
    CArchive back(CArchive::load, stored, &document);
    back.SetObjectSchema(nSchema);
    try
    {
        again->Serialize(back);
    }
    catch (const CArchiveException&)
    {
        FuzzFault(std::string(runtimeClass->m_lpszClassName) + " could not load what it had stored");
    }
    if (Stored(*again, document, nSchema) != stored)
        FuzzFault(std::string(runtimeClass->m_lpszClassName) + " stored, loaded and stored again changed");
    return 0;
}
