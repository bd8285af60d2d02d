/*
 * Drives the converter program through 3000 random actions from seed 1001 and needs no unhandled
 * failure or invisible run, along with enough clicks, typings, restarts and messages.
 */
#include "quillet.h"
#include "random_use.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(QuilletRandomUse, NoActionSequenceBreaksTheConverter)
{
    const auto report = form::testing::useRandomly(
        quillet::program, 1001, 3000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0);
    EXPECT_GT(report.clicks, 800);
    EXPECT_GT(report.typings, 400);
    EXPECT_GT(report.starts, 1);
    // Entries no panel can convert meet the program's own refusals.
    EXPECT_GT(report.messages, 20);
}
