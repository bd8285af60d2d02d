#pragma once

// The practice program's computation, for the window that shows it. Everything a window needs,
// and nothing it must compute itself:
//
//   Start window   topicText(topic) (check boxes, in Topic order), levelText(level), seriesLengths,
//                  defaultSettings(n) for the first ticks. On "start": the number from
//                  chooseSeriesNumber(box text, drawSeriesNumber()), then
//                  makeSeries(settings) - a refusal's message is what the start button says.
//   Task window    Practice practice(series): practice.seriesText() "Serija 4711",
//                  progressText() "Zadatak 3 od 10", scoreText() "Tačno: 2 od 3", and task():
//                  its sentence, its fields (one answer box or set of lists per AnswerField:
//                  label, unit after a Value box, the PickList entries of a Tolerance or Bands
//                  field) and, for colours to value, the bands to draw (drawn). The colours to
//                  paint are vovezuzod::bandColours[row].fill and toleranceBands[index].fill.
//                  "Provjeri": practice.answer(one Answer per field). A vector<Hint> puts each
//                  hint beside its field's box and counts nothing; a Verdict gives the message
//                  ("Tačno!" or "Netačno. Tačan odgovor: …") and, after a wrong answer, the worked
//                  solution as lines (a Step is a division, set as the lesson sets them).
//                  "Dalje": practice.next(); at the end finished() is true.
//   End window     summary(): the total, a line per topic, the missed tasks with their answers;
//                  "Ponovi netačne" is missed() (none when every answer was right).
//   Command line   asksForListing(arguments) and teacherListing(arguments): see listing.h.
//
// Every text is in the language current when it is made (language::say, context "Vjezbe"): a
// series made after the language is chosen speaks it. Plain C++, no Qt.

#include "answers.h"
#include "levels.h"
#include "listing.h"
#include "series.h"
#include "tasks.h"
