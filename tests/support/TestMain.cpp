// The main of the test programs that run without a QApplication: GoogleTest in a temporary folder of the program's
// own, whose run CTest reports as skipped when every test skipped itself.
#include "tests/support/OwnTempFolder.h"
#include "tests/support/SkippedRun.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    UseOwnTempFolder();
    testing::InitGoogleMock(&argc, argv);
    return TestProgramExitCode(RUN_ALL_TESTS());
}
