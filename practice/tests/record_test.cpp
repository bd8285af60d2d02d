/*
 * Checks what is kept of a practice pass. recordOf turns a finished Practice, with the pupil's
 * name, class and time, into a SeriesRecord holding the series code, a settings summary and a
 * TaskRecord for each task. answerText writes an answer as the pupil gave it, and topicShares adds
 * up right and asked counts per topic over records. csvText writes one row per series and topic.
 * played() gives a fixed five-task pass with two wrong answers to check against.
 */
#include "code.h"
#include "record.h"

#include <gtest/gtest.h>

using namespace vjezbe;

namespace {

// Builds an answer for each field from its rightText, with no list picks.
std::vector<Answer> rightAnswers(const Task& task)
{
    std::vector<Answer> answers;
    for (const AnswerField& field : task.fields)
        answers.push_back({field.rightText, {}});
    return answers;
}

// A series of five over parallel resistors and binary numbers, tasks 2 and 4 answered wrongly.
Practice played()
{
    SeriesSettings settings{.number = 4711, .level = Level::Easy, .length = 5};
    settings.topics.set(std::size_t(Topic::Parallel));
    settings.topics.set(std::size_t(Topic::Binary));
    // makeSeries's result is dereferenced without a check, so these settings are expected to make
    // a series.
    Practice practice(*makeSeries(settings));
    // Tasks at indices 1 and 3 get "7" in every field, which the test expects to be wrong; the
    // others get their right answers.
    for (std::size_t i = 0; !practice.finished(); ++i) {
        const Task& task = practice.task();
        if (i == 1 || i == 3)
            practice.answer(std::vector<Answer>(task.fields.size(), {"7", {}}));
        else
            practice.answer(rightAnswers(task));
        // next() after each answer moves to the following task until finished() holds.
        practice.next();
    }
    return practice;
}

} // namespace

TEST(SeriesRecords, AFinishedPassIsRecordedWithTheAnswersThatCounted)
{
    const Practice practice = played();
    const SeriesRecord record = recordOf(practice, "Ana Anić", "3b", "2026-12-13 09:41");
    EXPECT_EQ(record.code, seriesCode(practice.series().settings));
    EXPECT_EQ(record.settings, "Serija 4711 · lako · 5 zadataka");
    ASSERT_EQ(record.tasks.size(), 5u);
    // Five tasks less the two answered wrongly leaves 3 right.
    EXPECT_EQ(record.rightCount(), 3);
    EXPECT_EQ(scoreText(record), "Tačno 3 od 5");
    for (std::size_t i = 0; i < 5; ++i) {
        const Task& task = practice.series().tasks[i];
        const TaskRecord& kept = record.tasks[i];
        EXPECT_EQ(kept.number, int(i + 1));
        EXPECT_EQ(kept.topic, task.topic);
        EXPECT_EQ(kept.right, i != 1 && i != 3) << i;
        EXPECT_EQ(kept.rightAnswer, task.rightAnswer);
        // The kept answer is the answerText of what was given for that task.
        EXPECT_EQ(kept.answer, answerText(task, practice.answerGiven(i)));
    }
    EXPECT_EQ(shownName(record), "Ana Anić");
    // A record with an empty name is shown as "bez imena".
    EXPECT_EQ(shownName(recordOf(practice, "", "", "")), "bez imena");

    // The missed tasks again keep their numbers in the series.
    const std::optional<Practice> again = practice.missed();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->repeat());
    // taskNumber gives the number in the original series: indices 1 and 3 there become 2 and 4.
    EXPECT_EQ(again->taskNumber(0), 2u);
    EXPECT_EQ(again->taskNumber(1), 4u);
}

TEST(SeriesRecords, AnAnswerIsWrittenAsTyped)
{
    Task value;
    value.fields = {{.kind = FieldKind::Value, .label = "R ="}, {.kind = FieldKind::Digits, .label = "Broj:"}};
    // Each field is written as its label and its text, joined by "; "; an empty answer is written
    // as a dash.
    EXPECT_EQ(answerText(value, {{"330 Ω", {}}, {"", {}}}), "R = 330 Ω; Broj: —");
    Task picks;
    picks.fields = {{.kind = FieldKind::Tolerance, .label = "Tolerancija:", .lists = {{"", {"1 %", "5 %"}}}}};
    // Pick index 1 selects the second item of the list; -1 means nothing was picked.
    EXPECT_EQ(answerText(picks, {{"", {1}}}), "Tolerancija: 5 %");
    EXPECT_EQ(answerText(picks, {{"", {-1}}}), "Tolerancija: —") << "nothing picked";
}

TEST(SeriesRecords, SharesPerTopicAddUpOverSeries)
{
    // Builds a TaskRecord with only the topic and whether it was right, which is all topicShares
    // uses.
    const auto task = [](Topic topic, bool right) { return TaskRecord{.topic = topic, .right = right}; };
    const std::vector<SeriesRecord> records{
        {.tasks = {task(Topic::Binary, true), task(Topic::Binary, false), task(Topic::Parallel, true)}},
        {.tasks = {task(Topic::Binary, true), task(Topic::Octal, false)}},
    };
    // Shares are indexed by Topic and added over both records: Binary is right 2 of 3 times.
    const std::array<TopicShare, topicCount> shares = topicShares(records);
    EXPECT_EQ(shares[std::size_t(Topic::Binary)].right, 2);
    EXPECT_EQ(shares[std::size_t(Topic::Binary)].asked, 3);
    EXPECT_EQ(shares[std::size_t(Topic::Parallel)].share(), 1.0);
    EXPECT_EQ(shares[std::size_t(Topic::Octal)].share(), 0.0);
    EXPECT_EQ(shares[std::size_t(Topic::Octal)].asked, 1);
    // A topic never asked, and every topic of an empty record list, has asked 0.
    EXPECT_EQ(shares[std::size_t(Topic::Kirchhoff)].asked, 0) << "a topic not practised";
    EXPECT_EQ(topicShares({})[0].asked, 0);
}

TEST(SeriesRecords, CsvHasAHeaderAndARowPerSeriesAndTopic)
{
    const std::vector<SeriesRecord> records{
        {.when = "2026-12-13 09:41",
         .name = "Anić, \"Ana\"",
         .className = "3b",
         .code = "K7M4QX2A",
         .settings = "Serija 4711 · lako · 5 zadataka",
         .tasks = {{.topic = Topic::Binary, .right = true}, {.topic = Topic::Parallel, .right = false}}},
        {.when = "2026-12-12 18:00", .code = "ABCDEFGH", .tasks = {{.topic = Topic::Octal, .right = true}}},
    };
    // Rows follow the topic order, not the task order, so Parallel comes before Binary. A field
    // with a comma or quotes is quoted, with its inner quotes doubled, and lines end in CRLF. The
    // last column repeats the series' total of right answers, and an empty name is written as "bez
    // imena".
    EXPECT_EQ(
        csvText(records),
        "\xEF\xBB\xBF"
        "Datum,Ime i prezime,Razred,Kod serije,Postavke,Tema,Tačnih,Zadataka,Ukupno tačnih u seriji\r\n"
        "2026-12-13 09:41,\"Anić, \"\"Ana\"\"\",3b,K7M4QX2A,Serija 4711 · lako · 5 zadataka,Paralelna veza,0,1,1\r\n"
        "2026-12-13 09:41,\"Anić, \"\"Ana\"\"\",3b,K7M4QX2A,Serija 4711 · lako · 5 zadataka,Binarni brojevi,1,1,1\r\n"
        "2026-12-12 18:00,bez imena,,ABCDEFGH,,Oktalni brojevi,1,1,1\r\n");
}
