/*
 * Drives the colour-code program through 4000 random actions from seed 4711 and needs no unhandled
 * failure or invisible run; the lower bounds show that clicks, typings, picks, reopenings and
 * messages were all reached.
 */
#include "random_use.h"
#include "vovezuzod.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(VovezuzodRandomUse, NoActionSequenceBreaksTheColourCode)
{
    const auto report = form::testing::useRandomly(
        vovezuzod::program, 4711, 4000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0);
    EXPECT_GT(report.clicks, 1000);
    EXPECT_GT(report.typings, 300);
    EXPECT_GT(report.picks, 300);
    EXPECT_GT(report.reopenings, 0) << "the information window is closed and shown again";
    EXPECT_GT(report.messages, 5) << "values out of range meet the program's own message";
}
