#include "total.h"

#include "value.h"

namespace wembro {

ParallelRun::Step ParallelRun::take(std::string_view answer)
{
    double r = 0;
    try {
        r = form::readNumber(answer);
    } catch (const form::Error&) {
        return {Outcome::NumberTooLarge};
    }
    return takeResistance(r);
}

ParallelRun::Step ParallelRun::takeResistance(double r)
{
    try {
        if (r == 0)
            return {Outcome::Stopped};
        const double reciprocal = form::divide(1, r);
        const double sum = form::checked(sum_ + reciprocal);
        if (sum == 0)
            return {Outcome::ZeroConductance};
        const double total = form::divide(1, sum);
        ++count_;
        sum_ = sum;
        return {Outcome::Total, form::numberToText(total), total};
    } catch (const form::Error&) {
        // With r and the sum both non-zero, every failure left is a value past the double range.
        return {Outcome::NumberTooLarge};
    }
}

std::string failureMessage(ParallelRun::Outcome outcome)
{
    switch (outcome) {
    case ParallelRun::Outcome::ZeroConductance:
        return "Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula.";
    case ParallelRun::Outcome::NumberTooLarge: return "Uneseni broj je prevelik.";
    case ParallelRun::Outcome::Total:
    case ParallelRun::Outcome::Stopped: return {};
    }
    return {};
}

} // namespace wembro
