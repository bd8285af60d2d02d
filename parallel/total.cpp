#include "total.h"

#include "value.h"

namespace wembro {

form::Outcome<ParallelRun::Step> ParallelRun::take(std::string_view answer) {
    try {
        const double r = form::readNumber(answer);
        if (r == 0) return Step{.stopped = true};
        const double reciprocal = form::divide(1, r);
        const double sum = form::checked(sum_ + reciprocal);
        if (sum == 0) return zeroConductance;
        const std::string total = form::numberToText(form::divide(1, sum));
        ++count_;
        sum_ = sum;
        return Step{.total = total};
    } catch (const form::Error&) {
        // With r and the sum both non-zero, every failure left is a value past the double range.
        return numberTooLarge;
    }
}

} // namespace wembro
