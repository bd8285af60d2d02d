/*
 * Turns a finished practice into a SeriesRecord and reads records back as texts: answer lines, the
 * score, the share of right answers per topic and a CSV table. recordOf copies each task's number
 * and topic, the answer given as text, and whether it was right. topicShares is the single count
 * that both the topic lines and the CSV rows are built from. Every text is said in the language
 * current at the call.
 */
#include "record.h"

#include "code.h"
#include "language.h"

#include <algorithm>

namespace vjezbe {
namespace {

std::string joinedWith(const std::vector<std::string>& parts, const std::string& between)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : between) + part;
    return joined;
}

// A negative or too large pick reads as "—".
std::string pickedEntry(const PickList& list, int pick)
{
    return pick >= 0 && std::size_t(pick) < list.entries.size() ? list.entries[std::size_t(pick)] : "—";
}

// A field is put in double quotes only when it holds a comma, quote, semicolon or line break, and
// each quote inside is doubled: a"b becomes "a""b".
std::string quoted(const std::string& field)
{
    if (field.find_first_of(",\"\r\n;") == std::string::npos)
        return field;
    std::string text = "\"";
    for (const char c : field)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

} // namespace

int SeriesRecord::rightCount() const
{
    return int(std::count_if(tasks.begin(), tasks.end(), [](const TaskRecord& task) { return task.right; }));
}

std::string shownName(const SeriesRecord& record)
{
    return record.name.empty() ? language::say("Vjezbe", noName) : record.name;
}

// Reads as "3. <answer> – ✓ tačno. Tačan odgovor: <right answer>", numbered by the task's recorded
// number.
std::string answerLine(const TaskRecord& task)
{
    return language::filled(language::say("Vjezbe", "%1. %2 – %3. Tačan odgovor: %4"),
                            {std::to_string(task.number), task.answer,
                             task.right ? language::say("Vjezbe", "✓ tačno") : language::say("Vjezbe", "✗ netačno"), task.rightAnswer});
}

std::string fieldMark(bool right)
{
    return right ? language::say("Vjezbe", "tačno") : language::say("Vjezbe", "netačno");
}

// Pairs each field with its answer only up to the shorter of the two lists, and each pick list
// with its pick the same way, so surplus answers are dropped.
std::string answerText(const Task& task, const std::vector<Answer>& answers)
{
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < task.fields.size() && i < answers.size(); ++i) {
        const AnswerField& field = task.fields[i];
        const Answer& answer = answers[i];
        std::string given;
        // Typed fields give their text, or "—" when empty; every other kind names the entry picked
        // in each of its lists, joined with commas.
        if (field.kind == FieldKind::Value || field.kind == FieldKind::Digits) {
            given = answer.text.empty() ? "—" : answer.text;
        } else {
            std::vector<std::string> picked;
            for (std::size_t list = 0; list < field.lists.size() && list < answer.picks.size(); ++list)
                picked.push_back(pickedEntry(field.lists[list], answer.picks[list]));
            given = joinedWith(picked, ", ");
        }
        // A label ending in a colon or an equals sign reads as it stands, with the answer after it.
        parts.push_back(field.label.empty() ? given : field.label + " " + given);
    }
    // The parts are joined with semicolons; a task with no fields gives "—".
    return parts.empty() ? "—" : joinedWith(parts, "; ");
}

SeriesRecord recordOf(const Practice& finished, std::string name, std::string className, std::string when)
{
    const SeriesSettings& settings = finished.series().settings;
    SeriesRecord record{.when = std::move(when),
                        .name = std::move(name),
                        .className = std::move(className),
                        .code = seriesCode(settings),
                        .settings = language::filled(language::say("Vjezbe", "Serija %1 · %2 · %3 zadataka"),
                                                     {std::to_string(settings.number), levelText(settings.level),
                                                      std::to_string(settings.length)})};
    // A task with no verdict was never answered: it is recorded as "—" and counted wrong, so the
    // record keeps every task of the series, answered or not.
    for (std::size_t i = 0; i < finished.series().tasks.size(); ++i) {
        const Task& task = finished.series().tasks[i];
        const bool answered = finished.verdict(i).has_value();
        record.tasks.push_back({.number = int(finished.taskNumber(i)),
                                .topic = task.topic,
                                .answer = answered ? answerText(task, finished.answerGiven(i)) : "—",
                                .rightAnswer = task.rightAnswer,
                                .right = answered && finished.verdict(i)->right});
    }
    return record;
}

std::string scoreText(const SeriesRecord& record)
{
    return language::filled(language::say("Vjezbe", "Tačno %1 od %2"),
                            {std::to_string(record.rightCount()), std::to_string(record.tasks.size())});
}

std::vector<std::string> topicLines(const SeriesRecord& record)
{
    // Only the topics this record asked get a line, in Topic order.
    const std::array<TopicShare, topicCount> shares = topicShares({record});
    std::vector<std::string> lines;
    for (std::size_t topic = 0; topic < shares.size(); ++topic)
        if (shares[topic].asked > 0)
            lines.push_back(topicLine(Topic(topic), shares[topic].right, shares[topic].asked));
    return lines;
}

std::array<TopicShare, topicCount> topicShares(const std::vector<SeriesRecord>& records)
{
    // The {} starts every count at zero, and right adds the bool as 0 or 1. If a topic's tasks
    // across two records were right, wrong and right, its share is 2 right of 3 asked.
    std::array<TopicShare, topicCount> shares{};
    for (const SeriesRecord& record : records)
        for (const TaskRecord& task : record.tasks) {
            TopicShare& share = shares[std::size_t(task.topic)];
            ++share.asked;
            share.right += task.right;
        }
    return shares;
}

std::string csvText(const std::vector<SeriesRecord>& records)
{
    // The text starts with the UTF-8 byte order mark, and each row ends in CR LF.
    std::string text = "\xEF\xBB\xBF";
    const auto row = [&text](const std::vector<std::string>& fields) {
        std::vector<std::string> cells;
        for (const std::string& field : fields)
            cells.push_back(quoted(field));
        text += joinedWith(cells, ",") + "\r\n";
    };
    std::vector<std::string> header;
    for (const char* name : csvHeader)
        header.push_back(language::say("Vjezbe", name));
    row(header);
    // Each record gets one row per topic it asked, with the record's columns repeated in each. The
    // last column is the record's whole right count, not the topic's, so a record with two topics
    // gives two rows with the same last cell.
    for (const SeriesRecord& record : records) {
        const std::array<TopicShare, topicCount> shares = topicShares({record});
        for (std::size_t topic = 0; topic < shares.size(); ++topic)
            if (shares[topic].asked > 0)
                row({record.when, shownName(record), record.className, record.code, record.settings,
                     topicText(Topic(topic)), std::to_string(shares[topic].right), std::to_string(shares[topic].asked),
                     std::to_string(record.rightCount())});
    }
    return text;
}

} // namespace vjezbe
