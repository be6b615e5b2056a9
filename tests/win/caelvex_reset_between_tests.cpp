// Every test of Caelvex's Windows-side suites starts from the same program state, whatever the
// tests before it did, so that the tests pass in any order (--gtest_shuffle).
#include <gtest/gtest.h>

#include "caelvex_harness.h"

namespace {

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        if (harness::ProgramStarted())
            harness::ResetProgramState();
    }
};

const bool g_resetInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();

} // namespace
