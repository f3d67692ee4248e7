// The KZR settings file (".qrl") through the document: a file of the program's own streams with fuzzed changes is
// opened as the off-line start opens it (its version, then every stream), and the document is saved. Whatever
// the file held, the open reports and goes on, and the file the program then saves opens again whole.
#include "CompoundFuzzFile.h"
#include "FuzzSupport.h"

#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

namespace
{
// Counts what the document reports, so that a file the program saved can be seen to open without a report.
class CCountingShell : public IDocumentShell
{
public:
    void ShowFileError(const std::string&) override { ++m_nErrors; }
    void ShowMessage(const std::string&) override { ++m_nErrors; }
    void ShowWarning(const std::string&) override { ++m_nErrors; }
    int m_nErrors = 0;
};

const CStreamMap& TemplateStreams()
{
    static const CStreamMap streams = []
    {
        CQuorelDoc doc;
        doc.ResetToDefaults();
        const std::string path = FuzzFolder() + "/template.qrl";
        if (doc.DoSave(path) != 1)
            FuzzFault("a new document could not be saved");
        return ReadStreams(path);
    }();
    return streams;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    QuorelResources();
    FuzzedDataProvider data(bytes, size);
    const std::string path = FuzzFolder() + "/fuzzed.qrl";
    if (!WriteFuzzedStreams(TemplateStreams(), data, path))
        return 0;

    CQuorelDoc doc;
    doc.ResetToDefaults();
    doc.ReadSettingsVersion(path);
    doc.ReadStreamFromFile(path, "", nullptr);
    const std::string saved = FuzzFolder() + "/saved.qrl";
    RemoveFuzzFile("saved.qrl");
    if (doc.DoSave(saved) != 1)
        FuzzFault("a document opened from a file could not be saved");

    CCountingShell shell;
    CQuorelDoc again(&shell);
    again.ResetToDefaults();
    again.ReadSettingsVersion(saved);
    if (again.ReadStreamFromFile(saved, "", nullptr) != 1 || shell.m_nErrors != 0)
        FuzzFault("a settings file the program saved did not open whole");
    return 0;
}
