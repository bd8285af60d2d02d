#pragma once

// What is kept of a finished series: who practised, when, which series, and for each task its
// topic, the pupil's answer and whether it was right. The progress over kept series and their
// CSV text are computed here too. Plain C++, no Qt.

#include "language.h"
#include "series.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vjezbe {

struct TaskRecord {
    int number = 1; // in the whole series, from 1
    Topic topic = Topic::Binary;
    std::string answer;      // the pupil's answer as the report writes it: "R = 330 Ω"
    std::string rightAnswer; // "R = 330 Ω"
    bool right = false;
    friend bool operator==(const TaskRecord&, const TaskRecord&) = default;
};

struct SeriesRecord {
    std::int64_t id = 0;   // the store's number for it; 0 before it is kept
    std::string when;      // local time, "2026-12-13 09:41"
    std::string name;      // as typed; empty for a pupil who gave none
    std::string className; // as typed; may be empty
    std::string code;      // the series code, which carries every setting
    std::string settings;  // the settings as words: "Serija 4711 · lako · 10 zadataka"
    std::vector<TaskRecord> tasks;

    int rightCount() const;
    friend bool operator==(const SeriesRecord&, const SeriesRecord&) = default;
};

// What the report and the list say for a pupil without a name.
// As written (Bosnian, marked for translation in context "Vjezbe").
inline constexpr const char* noName = SAY_LATER("Vjezbe", "bez imena");
// The name as shown: the typed one, or "bez imena" in the current language.
std::string shownName(const SeriesRecord& record);

// A task's line in the summary's list of answers: "3. R = 330 Ω – ✗ netačno. Tačan odgovor: 560 Ω".
std::string answerLine(const TaskRecord& task);
// A field's own mark beside it, where a task has several: "tačno" or "netačno".
std::string fieldMark(bool right);

// The record of a finished pass: every task with the answer that got its verdict.
SeriesRecord recordOf(const Practice& finished, std::string name, std::string className, std::string when);

// The pupil's answer to a task in words: each field's label and what was typed or picked.
std::string answerText(const Task& task, const std::vector<Answer>& answers);

// "Tačno 7 od 10"
std::string scoreText(const SeriesRecord& record);
// "Paralelna veza: 2 od 3" for each topic of the series, in the topics' order.
std::vector<std::string> topicLines(const SeriesRecord& record);

// The share of right answers per topic over the kept series.
struct TopicShare {
    int right = 0;
    int asked = 0;
    double share() const { return asked > 0 ? double(right) / asked : 0.0; }
};
std::array<TopicShare, topicCount> topicShares(const std::vector<SeriesRecord>& records);

// The kept series as CSV for a spreadsheet: a header row, then one row per series and topic;
// fields quoted where they must be, lines ended with CR LF, UTF-8 with a byte-order mark so that a
// spreadsheet reads č and ž as they are.
std::string csvText(const std::vector<SeriesRecord>& records);
// As written; csvText writes them in the current language.
inline constexpr std::array<const char*, 9> csvHeader{SAY_LATER("Vjezbe", "Datum"),
                                                      SAY_LATER("Vjezbe", "Ime i prezime"),
                                                      SAY_LATER("Vjezbe", "Razred"),
                                                      SAY_LATER("Vjezbe", "Kod serije"),
                                                      SAY_LATER("Vjezbe", "Postavke"),
                                                      SAY_LATER("Vjezbe", "Tema"),
                                                      SAY_LATER("Vjezbe", "Tačnih"),
                                                      SAY_LATER("Vjezbe", "Zadataka"),
                                                      SAY_LATER("Vjezbe", "Ukupno tačnih u seriji")};

} // namespace vjezbe
