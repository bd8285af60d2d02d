/*
 * Reads each answer as a resistance, adds its reciprocal to the running conductance and returns
 * the new total as text and as a number, or a refusal.
 */
#include "total.h"

#include "value.h"

namespace wembro {

form::Outcome<ParallelRun::Step> ParallelRun::take(std::string_view answer)
{
    double r = 0;
    try {
        r = form::readNumber(answer);
    } catch (const form::Error&) {
        return numberTooLarge;
    }
    return takeResistance(r);
}

form::Outcome<ParallelRun::Step> ParallelRun::takeResistance(double r)
{
    // Checked before dividing: zero means stop, not an infinite reciprocal.
    if (r == 0)
        return Step{.stopped = true};
    double sum = 0;
    try {
        sum = form::checked(sum_ + form::divide(1, r));
    } catch (const form::Error&) {
        return numberTooSmall;
    }
    if (sum == 0)
        return zeroConductance;
    try {
        const double total = form::divide(1, sum);
        // The count and sum change only after the total is known, so every refusal leaves the run
        // unchanged.
        ++count_;
        sum_ = sum;
        return Step{.total = form::numberToText(total), .value = total};
    } catch (const form::Error&) {
        return totalTooLarge;
    }
}

} // namespace wembro
