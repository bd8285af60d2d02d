#include "random_use.h"
#include "vjezbe.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(VjezbeRandomUse, NoActionSequenceBreaksThePractice)
{
    const auto report = form::testing::useRandomly(vjezbe::program, 2024, 4000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0) << "closing a task or summary window goes back to the start window";
}
