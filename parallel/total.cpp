#include "total.h"

#include "value.h"

namespace wembro {

form::Outcome<ParallelRun::Step> ParallelRun::take(std::string_view answer) {
    double r = 0;
    try {
        r = form::readNumber(answer);
    } catch (const form::Error&) {
        return numberTooLarge;
    }
    return takeResistance(r);
}

form::Outcome<ParallelRun::Step> ParallelRun::takeResistance(double r) {
    try {
        if (r == 0) return Step{.stopped = true};
        const double reciprocal = form::divide(1, r);
        const double sum = form::checked(sum_ + reciprocal);
        if (sum == 0) return zeroConductance;
        const double total = form::divide(1, sum);
        ++count_;
        sum_ = sum;
        return Step{.total = form::numberToText(total), .value = total};
    } catch (const form::Error&) {
        // With r and the sum both non-zero, every failure left is a value past the double range.
        return numberTooLarge;
    }
}

} // namespace wembro
