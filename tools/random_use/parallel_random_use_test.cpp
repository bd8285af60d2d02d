/*
 * Drives the parallel-resistor program through 8000 random actions from seed 99, needing no
 * unhandled failure or invisible run and enough clicks, prompts, messages and restarts.
 */
#include "random_use.h"
#include "wembro.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(WembroRandomUse, NoActionSequenceBreaksTheParallelTotal)
{
    const auto report = form::testing::useRandomly(
        wembro::program, 99, 8000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0);
    EXPECT_GT(report.clicks, 1000);
    EXPECT_GT(report.prompts, 1000) << "every click on UNOS asks for resistances until it stops";
    EXPECT_GT(report.messages, 20) << "unreadable resistances meet the program's own message";
    EXPECT_GT(report.starts, 1);
}
