// dialogdump: prints every dialog template of the dialog registry as JSON lines, each dialog (template id,
// caption, size in dialog units, font) followed by its controls (id, kind, text, place and size in dialog units,
// style flags). Windows built in code without a template (the progress window) are swept by the tests but are
// not templates, and are not printed.
//
//     dialogdump          every dialog template
//     dialogdump 145      the dialog of template 145
//     dialogdump Vyrpad:151   the plug-in's dialog of template 151 (a deliverable's own ids)
//
// Exits 0, or 2 with a message when a template id is not a number or not in the registry. Without a display the
// windows are laid out on the offscreen platform.
#include "platform/ui/DialogUnits.h"
#include "tests/support/ui/DialogDescription.h"
#include "tests/support/ui/DialogRegistry.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Dump(const CDialogRow& row)
{
    std::unique_ptr<CDialogUnderTest> window = row.m_factory();
    std::fputs(DialogJsonLines(DescribeDialog(row, *window)).c_str(), stdout);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !HasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows are built only to be described: the platform's notes about them (no runtime folder, no window
    // manager hints) are not for the reader of the dump. Real errors still reach standard error.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text)
        {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        });
    QApplication app(argc, argv);
    UseDialogFont();

    std::vector<const CDialogRow*> rows;
    if (argc > 2)
    {
        std::fprintf(stderr, "usage: dialogdump [template id]\n");
        return 2;
    }
    if (argc == 2)
    {
        std::string module = kProgramModule;
        const char* id = argv[1];
        if (const char* colon = std::strchr(argv[1], ':'))
        {
            module.assign(argv[1], static_cast<size_t>(colon - argv[1]));
            id = colon + 1;
        }
        char* end = nullptr;
        const long nTemplate = std::strtol(id, &end, 10);
        const bool bNumber = end && *end == '\0' && end != id && nTemplate > 0;
        const CDialogRow* row = bNumber ? FindDialogRow(int(nTemplate), module) : nullptr;
        if (!row)
        {
            std::fprintf(stderr, "dialogdump: no dialog with template id %s\n", argv[1]);
            return 2;
        }
        rows.push_back(row);
    }
    else
        for (const CDialogRow& row : DialogRegistry())
            if (row.m_nTemplate != 0)
                rows.push_back(&row);

    for (const CDialogRow* row : rows)
        Dump(*row);
    return 0;
}
