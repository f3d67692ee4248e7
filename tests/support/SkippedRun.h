#pragma once

#include <gtest/gtest.h>

// The exit code that tells CTest a test program skipped its run (its SKIP_RETURN_CODE, set in quorel_test).
inline constexpr int kSkippedRunExitCode = 77;

// A test program's exit code from RUN_ALL_TESTS' result: kSkippedRunExitCode when tests were to run and every one
// of them skipped itself (GTEST_SKIP: a display test without Xvfb, say), so that CTest reports the program skipped
// rather than passed; otherwise the result as it is, a failure included.
inline int TestProgramExitCode(int nResult)
{
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    const int nToRun = run.test_to_run_count();
    if (nResult == 0 && nToRun > 0 && run.skipped_test_count() == nToRun)
        return kSkippedRunExitCode;
    return nResult;
}
