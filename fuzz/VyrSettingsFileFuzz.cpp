// The VYR settings file (".vyr") through the document and the settings sheet's own file code: a file of the
// plug-in's own streams with fuzzed changes is read whole into the sheet's records, checked against a relay as
// Read File and Save File check it, and saved. Whatever the file held, the read reports and goes on, and the file
// then saved reads again whole.
#include "CompoundFuzzFile.h"
#include "FuzzSupport.h"

#include "vyrpad/settings/model/SettingsFileOwner.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/VyrFileChecks.h"
#include "vyrpad/shell/VYRDocument.h"
#include "vyrpad/shell/VyrDocumentShell.h"

#include <memory>

namespace
{
using namespace vyr;

class CCountingShell : public IVyrDocumentShell
{
public:
    std::string ChooseSaveFile(const std::string&) override { return {}; }
    void ShowFileError(const std::string&) override { ++m_nErrors; }
    int m_nErrors = 0;
};

// The sheet that owns a file: its records, the mode object's outputs and the relay identity.
struct CSheet
{
    explicit CSheet(const IVyrRecordContext& context) : m_model(context, m_outputs) {}
    CVyrPgmOutputs m_outputs;
    CSettingsSheetModel m_model;
    CVyrFileIdentity m_identity;
    CSettingsFileOwner m_owner{m_model, [this] { return m_identity; },
                               [this](const CVyrFileIdentity& identity) { m_identity = identity; }};
    CCountingShell m_shell;
    CVYRDocument m_doc{&m_shell};
    CSheet(const CSheet&) = delete;
    CSheet& operator=(const CSheet&) = delete;
    void Own() { m_doc.SetManager(&m_owner); }
};

const CStreamMap& TemplateStreams(const IVyrRecordContext& context)
{
    static const CStreamMap streams = [&context]
    {
        auto sheet = std::make_unique<CSheet>(context);
        sheet->Own();
        sheet->m_identity.m_strCatalog = "831T0402-61110";
        const std::string path = FuzzFolder() + "/template.vyr";
        if (sheet->m_doc.DoSave(path, true) != 1)
            FuzzFault("a new VYR settings file could not be saved");
        return ReadStreams(path);
    }();
    return streams;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const CFuzzVyrRecordContext context(data);
    const std::string path = FuzzFolder() + "/fuzzed.vyr";
    if (!WriteFuzzedStreams(TemplateStreams(context), data, path))
        return 0;

    auto sheet = std::make_unique<CSheet>(context);
    sheet->Own();
    sheet->m_doc.ReadSettingsFile(path, nullptr, "");

    // The sheet's checks of the file's catalog number against the relay's.
    CVyrReadGroups permitted;
    CVyrReadGroups concerned;
    concerned.set();
    CheckVyrFileForRead(context.GetCatalogNumber(), sheet->m_identity.m_strCatalog, concerned, permitted,
                        [&data](const CVyrReadQuestion&) { return data.ConsumeBool(); });
    CheckVyrFileForWrite(context.GetCatalogNumber(), sheet->m_identity.m_strCatalog, data.ConsumeBool(),
                         data.ConsumeIntegralInRange<int>(-1, 20));

    const std::string saved = FuzzFolder() + "/saved.vyr";
    RemoveFuzzFile("saved.vyr");
    if (sheet->m_doc.DoSave(saved, true) != 1)
        FuzzFault("a VYR settings file read by the sheet could not be saved");

    auto again = std::make_unique<CSheet>(context);
    again->Own();
    if (again->m_doc.ReadSettingsFile(saved, nullptr, "") != 1 || again->m_shell.m_nErrors != 0)
        FuzzFault("a VYR settings file the plug-in saved did not read whole");
    return 0;
}
