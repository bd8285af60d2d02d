#pragma once

// The total resistance of resistors in parallel, taken one answer at a time.
// Plain C++, no Qt.

#include "outcome.h"

#include <string>
#include <string_view>

namespace wembro {

// The reciprocals add up to exactly zero: no total exists.
inline const form::Refusal zeroConductance{
    SAY_LATER("Wembro", "Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula."),
    form::texts::errorTitle};
// The answer itself lies beyond the double range.
inline const form::Refusal numberTooLarge{form::texts::numberTooLarge, form::texts::errorTitle};
// The answer is so close to zero that its reciprocal, or the sum of the reciprocals, lies beyond it.
inline const form::Refusal numberTooSmall{
    SAY_LATER("Wembro", "Uneseni broj je premali: zbir recipročnih vrijednosti je prevelik."), form::texts::errorTitle};
// The reciprocals nearly cancel: the total would lie beyond the double range.
inline const form::Refusal totalTooLarge{
    SAY_LATER("Wembro", "Ukupni otpor je prevelik: zbir recipročnih vrijednosti je skoro nula."),
    form::texts::errorTitle};

// One run: up to ten resistances; each adds its reciprocal to the running sum.
class ParallelRun {
public:
    static constexpr int capacity = 10;

    // What an answer the run did not refuse does.
    struct Step {
        bool stopped = false;   // the answer reads as zero: the run ends normally
        std::string total = {}; // otherwise the text of the new total
        double value = 0;       // and the total as a number, for a caller that computes on with it
    };

    // An answer that stops the run, or is refused, leaves the run as it was.
    form::Outcome<Step> take(std::string_view answer);
    // The same for a resistance that is already a number.
    form::Outcome<Step> takeResistance(double resistance);
    bool full() const { return count_ == capacity; }

private:
    int count_ = 0;
    double sum_ = 0; // the conductance of the resistors taken so far
};

} // namespace wembro
