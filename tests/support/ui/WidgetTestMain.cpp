// The main of widget tests: a QApplication on the offscreen platform (no display needed) in a temporary folder of
// the program's own (Qt's runtime folder included), then GoogleTest, whose run CTest reports as skipped when every
// test skipped itself.
#include "platform/ui/DialogUnits.h"
#include "tests/support/OwnTempFolder.h"
#include "tests/support/SkippedRun.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace
{
QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do (size hints, raise): not worth a line.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("This plugin does not support"))
        return;
    g_defaultHandler(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    UseOwnTempFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(FilterMessages);
    QApplication app(argc, argv);
    UseDialogFont();
    testing::InitGoogleMock(&argc, argv);
    return TestProgramExitCode(RUN_ALL_TESTS());
}
