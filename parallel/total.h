#pragma once

// The total resistance of resistors in parallel, taken one answer at a time.
// Plain C++, no Qt.

#include <string>
#include <string_view>

namespace wembro {

// One run: up to ten resistances; each adds its reciprocal to the running sum.
class ParallelRun {
public:
    static constexpr int capacity = 10;

    enum class Outcome {
        Total,           // accepted; `total` is the text of the new total
        Stopped,         // the answer reads as zero: the run ends normally
        ZeroConductance, // the reciprocals add up to exactly zero: no total exists
        NumberTooLarge,  // the answer, or a value computed from it, lies beyond the double range
    };
    struct Step {
        Outcome outcome;
        std::string total = {};
        double value = 0; // the new total as a number, for a caller that computes on with it
    };

    Step take(std::string_view answer);
    // The same for a resistance that is already a number.
    Step takeResistance(double resistance);
    bool full() const { return count_ == capacity; }

private:
    int count_ = 0;
    double sum_ = 0; // the conductance of the resistors taken so far
};

// The message box text for a step that failed, in UTF-8; empty for the others.
std::string failureMessage(ParallelRun::Outcome outcome);

} // namespace wembro
