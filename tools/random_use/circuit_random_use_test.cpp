#include "random_use.h"
#include "tavelo.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(TaveloRandomUse, NoActionSequenceBreaksTheCalculator)
{
    const auto report = form::testing::useRandomly(
        tavelo::program, 20261212, 4000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0);
    EXPECT_GT(report.clicks, 1000);
    EXPECT_GT(report.typings, 500);
    EXPECT_GT(report.starts, 1) << "closing the window ends the program, and it starts again";
    // Numbers out of range and unreadable entries meet the program's own messages.
    EXPECT_GT(report.messages, 50);
}
