#pragma once

// A seeded random user for the real windows: clicks every visible button or presses it from the
// keyboard, types anything into every visible box, picks list entries (from the opened list too),
// moves the focus, presses Enter and Escape, closes windows, answers or cancels prompts, and
// starts the program again whenever it has ended.

#include "program.h"

#include <cstdint>

namespace form::testing {

struct RandomUseReport {
    int actions = 0;
    int clicks = 0;
    int typings = 0;
    int picks = 0;
    int keys = 0;               // Space, Enter or Escape pressed on a focused control
    int closes = 0;             // windows closed by their close box
    int reopenings = 0;         // windows shown again after they had gone from the screen
    int starts = 0;             // the program was started this many times
    int messages = 0;           // message boxes shown
    int prompts = 0;            // input prompts answered or cancelled
    int questions = 0;          // questions answered Da or Ne
    int unhandledFailures = 0;  // failures that reached the runtime's own fallback message
    int invisibleRuns = 0;      // times the program ran on with no window on the screen
};

RandomUseReport useRandomly(const ProgramInfo& program, std::uint32_t seed, int actions);

} // namespace form::testing

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const form::testing::RandomUseReport& r)
{
    return out << r.actions << " actions (" << r.clicks << " clicks, " << r.typings << " typings, " << r.picks
               << " list picks, " << r.keys << " keys, " << r.closes << " closes), " << r.reopenings
               << " windows shown again, " << r.starts << " starts, " << r.messages << " message boxes, " << r.prompts
               << " prompts, " << r.questions << " questions, " << r.unhandledFailures << " unhandled failures, "
               << r.invisibleRuns << " runs left with no window on the screen";
}
