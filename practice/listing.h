#pragma once

// The teacher's listing from the command line: a series' tasks with their answers, printed to
// the terminal instead of opening the window.
//
//   Vjezbe --rjesenja N [--teme 1,3,5] [--nivo lako|srednje|teško] [--duzina 5|10|20]
//   Vjezbe --rjesenja KOD
//   Vjezbe --radni-list KOD [--grupe N] [--bez-rjesenja] --pdf DATOTEKA
//
// KOD is a series code, which carries the topics, level and length with the number; N is the
// series number (1 to 999999); the topics are numbered as the start window lists them
// (1 "Boje u vrijednost" to 7 "Heksadecimalni brojevi"); "tesko" is taken for "teško", and
// "--rješenja" and "--dužina" for the options as written above. Each option may also be written
// --opcija=vrijednost. An option not given takes its value from
// defaultSettings(): every topic, lako, 10 tasks. Plain C++, no Qt.

#include "outcome.h"
#include "series.h"

#include <optional>

#include <string>
#include <vector>

namespace vjezbe {

// Whether the arguments (without the program's name) ask for the listing.
bool asksForListing(const std::vector<std::string>& arguments);

// The series the arguments name, or a refusal whose message names the wrong option.
form::Outcome<SeriesSettings> readListingOptions(const std::vector<std::string>& arguments);

// The listing's lines: a heading with the settings, then each task and its answer.
std::vector<std::string> listing(const Series& series);

// Both together: the lines to print, or the message to print instead.
form::Outcome<std::vector<std::string>> teacherListing(const std::vector<std::string>& arguments);

// How the program is called, for --help and -h and after a refused command line.
std::vector<std::string> usage();

// The worksheets asked for on the command line: group A is the code's series, the next groups
// the group codes the worksheet window gives.
struct WorksheetCommand {
    std::vector<SeriesSettings> groups;
    bool withKey = true;
    std::string pdf;
};
form::Outcome<WorksheetCommand> readWorksheetOptions(const std::vector<std::string>& arguments);

// What main() does with its arguments: opens the start window (none given), writes worksheets,
// or prints the listing or the usage to the standard output and ends with status 0, or a refusal
// and the usage to the error output and ends with status 2.
struct CommandLine {
    bool opensWindow = false;
    std::optional<WorksheetCommand> worksheets;
    std::vector<std::string> output;
    std::vector<std::string> errors;
    int status = 0;
};
CommandLine readCommandLine(const std::vector<std::string>& arguments);

} // namespace vjezbe
