/*
 * Drives the lesson program through 4000 random actions from seed 31337, needing no unhandled
 * failure or invisible run and over 1000 clicks, 300 keys and 20 reopenings.
 */
#include "lirof.h"
#include "random_use.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(LirofRandomUse, NoActionSequenceBreaksTheLesson)
{
    const auto report = form::testing::useRandomly(
        lirof::program, 31337, 4000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0) << "closing the start page ends the lesson";
    EXPECT_GT(report.clicks, 1000);
    EXPECT_GT(report.keys, 300);
    EXPECT_GT(report.reopenings, 20) << "lesson windows are closed and opened again from the start page";
}
