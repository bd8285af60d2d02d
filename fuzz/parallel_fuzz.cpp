// Any answers through one run of the parallel-resistance prompts. Input: the answers separated
// by newlines; once they run out every further prompt is cancelled, which answers empty text.
//
// Checked for every input: at most ten prompts; the run stops at the first answer that reads as
// zero; a total after every accepted answer equal to 1 / (1/R1 + ... + 1/Rn) of the answers so
// far, which for positive resistances lies between the smallest of them and that divided by
// their number; a refusal only where the reciprocals add up to zero or a value leaves the
// double range.

#include "fields.h"
#include "total.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <string>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto answers = fuzzing::fields(data, size, wembro::ParallelRun::capacity + 1);
    wembro::ParallelRun run;
    double sum = 0;           // the conductance as the run adds it, in double
    long double exactSum = 0; // the same with more precision, to judge the shown total
    bool allPositive = true;
    double smallest = 0;
    int accepted = 0;
    std::size_t prompts = 0;
    while (!run.full()) {
        require(prompts < answers.size() - 1);
        const std::string_view answer = answers[prompts++];
        const form::Outcome<wembro::ParallelRun::Step> step = run.take(answer);
        if (step.refused())
            require(!step.refusal().message.empty() && !step.refusal().title.empty());
        else if (step->stopped)
            require(step->total.empty());

        double r = 0;
        try {
            r = form::readNumber(answer);
        } catch (const form::Error&) {
            require(step.refused() && step.refusal() == wembro::numberTooLarge);
            break;
        }
        if (r == 0) {
            require(!step.refused() && step->stopped);
            break;
        }
        const double next = sum + 1 / r;
        if (!std::isfinite(next)) {
            require(step.refused() && step.refusal() == wembro::numberTooSmall);
            break;
        }
        if (next != 0 && !std::isfinite(1 / next)) {
            require(step.refused() && step.refusal() == wembro::totalTooLarge);
            break;
        }
        if (next == 0) {
            require(step.refused() && step.refusal() == wembro::zeroConductance);
            break;
        }
        require(!step.refused() && !step->stopped);
        sum = next;
        exactSum += 1 / static_cast<long double>(r);
        allPositive = allPositive && r > 0;
        smallest = accepted == 0 ? r : std::min(smallest, r);
        ++accepted;

        const double total = form::readNumber(step->total);
        require(step->total == form::numberToText(1 / sum));
        if (allPositive) {
            // Fifteen digits of a sum without cancellation: close to the precise total, and a
            // parallel connection is below its smallest resistor but not below that shared n ways.
            const double precise = double(1 / exactSum);
            require(std::abs(total - precise) <= 1e-13 * precise);
            require(total <= smallest * (1 + 1e-13) && total >= smallest / accepted * (1 - 1e-13));
        }
    }
    require(prompts <= std::size_t(wembro::ParallelRun::capacity));
    require(run.full() == (accepted == wembro::ParallelRun::capacity));
    return 0;
}
