/*
 * Drives ParallelRun directly, with no window. Each case feeds answers in order to one run and
 * compares what each step shows, as text, a stop or a named refusal, against the expected list.
 * Further tests check that ten values fill the run and check the refusal texts.
 */
#include "total.h"

#include <gtest/gtest.h>

#include <vector>

using namespace wembro;

namespace {

// What a step shows: the total's text, or the way the run ends.
std::string shown(const form::Outcome<ParallelRun::Step>& step)
{
    // Refusals are told apart by their identity as the shared constants.
    if (step.refused())
        return step.refusal() == zeroConductance  ? "(zero sum)"
               : step.refusal() == numberTooLarge ? "(too large)"
               : step.refusal() == numberTooSmall ? "(too small)"
               : step.refusal() == totalTooLarge  ? "(total too large)"
                                                  : "?";
    // A stop carries no total, so it is shown as a tag.
    return step->stopped ? "(stop)" : step->total;
}

TEST(ParallelRun, TotalAfterEveryAnswerUntilTheRunEnds)
{
    const struct {
        const char* guards;
        std::vector<const char*> answers;
        std::vector<std::string> steps;
    } cases[] = {
        {"zero answer stops", {"2", "3", "0"}, {"2", "1.2", "(stop)"}},
        {"empty answer stops; fifteen digits", {"1", "2", ""}, {"1", "0.666666666666667", "(stop)"}},
        {"equal resistors", {"3", "3", "3", ""}, {"3", "1.5", "1", "(stop)"}},
        {"leading number of the answer", {"10k", "4om", "abc"}, {"10", "2.85714285714286", "(stop)"}},
        {"decimal comma", {"1,5", "1,5"}, {"1.5", "0.75"}},
        {"negative and fractional accepted", {"-4", "0.5"}, {"-4", "0.571428571428571"}},
        {"reciprocals cancel", {"2", "-2"}, {"2", "(zero sum)"}},
        {"answer beyond double", {"5", "1e400"}, {"5", "(too large)"}},
        {"reciprocal beyond double: the answer is too small", {"1e-320"}, {"(too small)"}},
        {"sum beyond double: the answers are too small", {"1e-308", "1e-308"}, {"1E-308", "(too small)"}},
        {"reciprocals nearly cancel", {"1e300", "-1.0000000000000002e300"}, {"1E+300", "(total too large)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        ParallelRun run;
        std::vector<std::string> steps;
        for (const char* answer : c.answers)
            steps.push_back(shown(run.take(answer)));
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(ParallelRun, TenResistorsFillTheRun)
{
    ParallelRun run;
    std::string last;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(run.full());
        last = shown(run.take("10"));
    }
    // Ten reciprocals of 0.1 sum to about 1, shown as "1".
    EXPECT_EQ(last, "1");
    EXPECT_TRUE(run.full());
}

TEST(ParallelRun, FailureMessages)
{
    EXPECT_EQ(zeroConductance.message, "Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula.");
    EXPECT_EQ(numberTooLarge.message, "Uneseni broj je prevelik.");
    EXPECT_EQ(numberTooSmall.message, "Uneseni broj je premali: zbir recipročnih vrijednosti je prevelik.");
    ParallelRun run;
    // Zero ends the run; it is not refused.
    EXPECT_FALSE(run.take("0").refused()) << "a stop is no failure";
}

} // namespace
