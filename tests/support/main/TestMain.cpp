// The main of every test program: the toolkit's warnings fail the tests.
#include "support/ToolkitWarnings.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    FailTestsOnToolkitWarnings();
    return RUN_ALL_TESTS();
}
