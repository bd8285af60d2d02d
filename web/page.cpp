// What the web page of the practice calls: the three steps of the desktop program (the start,
// the tasks, the summary) over the same Qt-free computation, each call answering in JSON for the
// page to show. The page keeps no task, answer or working logic of its own: it sends what the
// pupil typed or picked, and shows what comes back.

#include "code.h"
#include "colour_code.h"
#include "record.h"
#include "series.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vjezbe;

// A JSON text written in one pass: values, arrays and objects, commas where they belong.
class Json {
public:
    Json& begin(char bracket)
    {
        separate();
        text_ += bracket;
        first_ = true;
        return *this;
    }
    Json& end(char bracket)
    {
        text_ += bracket;
        first_ = false;
        return *this;
    }
    Json& key(std::string_view name)
    {
        value(name);
        text_ += ':';
        first_ = true;
        return *this;
    }
    Json& value(std::string_view text)
    {
        separate();
        text_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_ += hex[c >> 4];
                text_ += hex[c & 15];
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    Json& value(const char* text) { return value(std::string_view(text)); }
    Json& value(bool flag) { return raw(flag ? "true" : "false"); }
    Json& value(int number) { return raw(std::to_string(number)); }
    Json& value(std::size_t number) { return raw(std::to_string(number)); }
    Json& null() { return raw("null"); }
    template <class T> Json& field(std::string_view name, const T& v) { return key(name).value(v); }
    Json& strings(std::string_view name, const std::vector<std::string>& texts)
    {
        key(name).begin('[');
        for (const std::string& text : texts)
            value(text);
        return end(']');
    }
    const char* done()
    {
        kept_ = std::move(text_);
        text_.clear();
        first_ = true;
        return kept_.c_str();
    }

private:
    Json& raw(std::string_view text)
    {
        separate();
        text_ += text;
        return *this;
    }
    void separate()
    {
        if (!first_)
            text_ += ',';
        first_ = false;
    }
    std::string text_;
    std::string kept_; // the last answer, alive until the next call
    bool first_ = true;
};

Json json;
std::optional<Practice> practice;    // the pass shown
std::vector<Answer> typed;           // the answer being handed over, field by field
std::array<int, 4> picked{-1, -1, -1, -1}; // the band lists' picks of a task that asks for colours

// The start window's settings as the page sends them: a bit per topic, the level's and the
// length's indexes in their lists.
SeriesSettings shown(int topics, int level, int length)
{
    SeriesSettings settings{.level = Level(level), .length = 0};
    if (level < 0 || level >= levelCount)
        settings.length = 0; // refused as the series refuses a list without a pick
    else if (length >= 0 && std::size_t(length) < seriesLengths.size())
        settings.length = seriesLengths[std::size_t(length)];
    for (int topic = 0; topic < topicCount; ++topic)
        settings.topics[std::size_t(topic)] = (topics >> topic) & 1;
    return settings;
}

void writeSettings(const SeriesSettings& settings)
{
    json.key("settings").begin('{').key("topics").begin('[');
    for (int topic = 0; topic < topicCount; ++topic)
        json.value(bool(settings.topics[std::size_t(topic)]));
    json.end(']').field("level", int(settings.level));
    json.field("length", int(std::find(seriesLengths.begin(), seriesLengths.end(), settings.length) -
                             seriesLengths.begin()));
    json.end('}');
}

void writeColour(const vovezuzod::Rgb& rgb)
{
    json.begin('[').value(int(rgb.red)).value(int(rgb.green)).value(int(rgb.blue)).end(']');
}

// The resistor in the colour code's own colours (none for a band not chosen yet) and in words.
void writeResistor(const std::array<int, 4>& bands)
{
    json.key("resistor").begin('{').key("body");
    writeColour(vovezuzod::bodyColour);
    json.key("bands").begin('[');
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!bandChosen(int(i), bands[i]))
            json.null();
        else
            writeColour(i < 3 ? vovezuzod::bandColours[std::size_t(bands[i])].fill
                              : vovezuzod::toleranceBands[std::size_t(bands[i])].fill);
    }
    json.end(']').field("words", resistorWords(bands)).end('}');
}

// A box's name for a screen reader, as the task window gives it: the label without its sign, and
// the unit it is read in.
std::string boxName(const AnswerField& field)
{
    std::string name(trimmed(field.label));
    if (!name.empty() && (name.back() == '=' || name.back() == ':'))
        name.pop_back();
    name = std::string(trimmed(name));
    if (field.kind == FieldKind::Value && *field.unit.symbol)
        name += std::string(" u ") + field.unit.symbol;
    return name;
}

const char* kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Value: return "value";
    case FieldKind::Digits: return "digits";
    case FieldKind::Tolerance: return "tolerance";
    case FieldKind::Bands: return "bands";
    }
    return "value";
}

void writeHeader()
{
    json.field("series", practice->seriesText())
        .field("progress", practice->progressText())
        .field("score", practice->scoreText());
}

// The task shown: its sentence, the resistor of a colour task, and its fields with their lists.
const char* taskAnswer()
{
    const Task& task = practice->task();
    typed.assign(task.fields.size(), {});
    picked = {-1, -1, -1, -1};
    json.begin('{').field("step", "task");
    writeHeader();
    json.field("sentence", task.sentence);
    const bool bandsAsked = std::any_of(task.fields.begin(), task.fields.end(),
                                        [](const AnswerField& field) { return field.kind == FieldKind::Bands; });
    json.field("bandsAsked", bandsAsked);
    if (task.drawn)
        writeResistor({task.drawn->first, task.drawn->second, task.drawn->multiplierRow, task.drawn->tolerance});
    else if (bandsAsked)
        writeResistor(picked);
    json.key("fields").begin('[');
    for (const AnswerField& field : task.fields) {
        json.begin('{').field("kind", kindName(field.kind)).field("label", field.label).field("name", boxName(field));
        json.field("unit", field.kind == FieldKind::Value ? field.unit.symbol : "");
        json.key("lists").begin('[');
        for (const PickList& list : field.lists) {
            // A band list's label is written with its colon, as the window writes it; the one list
            // of a tolerance takes the field's label.
            json.begin('{').field("label", field.kind == FieldKind::Bands       ? list.label + ':'
                                           : field.kind == FieldKind::Tolerance ? field.label
                                                                                : list.label);
            json.strings("entries", list.entries).end('}');
        }
        json.end(']').end('}');
    }
    json.end(']').end('}');
    return json.done();
}

const char* refusalAnswer(const form::Refusal& refusal)
{
    return json.begin('{').field("step", "refused").field("message", refusal.message).end('}').done();
}

const char* begin(Practice pass)
{
    practice = std::move(pass);
    return taskAnswer();
}

const char* start(const SeriesSettings& settings)
{
    const form::Outcome<Series> series = makeSeries(settings);
    if (!series)
        return refusalAnswer(series.refusal());
    return begin(Practice(*series));
}

} // namespace

extern "C" {

// The start window's first state: the topics, levels and lengths with the first choice of each.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_start_page()
{
    json.begin('{');
    json.key("topics").begin('[');
    for (int topic = 0; topic < topicCount; ++topic)
        json.value(std::to_string(topic + 1) + ". " + topicNames[std::size_t(topic)]);
    json.end(']');
    json.key("levels").begin('[');
    for (const char* level : levelNames)
        json.value(level);
    json.end(']');
    json.key("lengths").begin('[');
    for (const int length : seriesLengths)
        json.value(length);
    json.end(']');
    writeSettings(defaultSettings(1));
    return json.end('}').done();
}

// The note beneath the series box, as the start window writes it. Typed into the box (`typing`),
// a code brings its settings to show; a setting changed after a code was typed keeps the code's
// number in the box with the settings shown.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_series_note(const char* typedText, int topics, int level, int length,
                                                     int typing)
{
    std::string box = typedText;
    SeriesSettings settings = shown(topics, level, length);
    if (looksLikeCode(box))
        if (const form::Outcome<SeriesSettings> coded = settingsFromCode(box)) {
            SeriesSettings sameNumber = settings;
            sameNumber.number = coded->number;
            if (typing)
                settings = *coded;
            else if (sameNumber != *coded)
                box = std::to_string(coded->number);
        }
    json.begin('{').field("box", box);
    writeSettings(settings);
    std::string note;
    if (trimmed(box).empty()) {
        note = "Prazno: nova serija.";
    } else {
        const form::Outcome<SeriesSettings> chosen = typedSettings(box, settings, 0);
        note = chosen && chosen->topics.any() ? "Kod serije: " + seriesCode(*chosen) : "Provjerite broj ili kod serije.";
    }
    return json.field("note", note).end('}').done();
}

// "Počni": the series the box and the settings decide, at its first task, or the refusal.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_start(const char* typedText, int topics, int level, int length)
{
    const form::Outcome<SeriesSettings> settings = typedSettings(typedText, shown(topics, level, length),
                                                                 drawSeriesNumber());
    if (!settings)
        return refusalAnswer(settings.refusal());
    return start(*settings);
}

// The answer, handed over field by field before vjezbe_check: a typed text, or a list's pick.
EMSCRIPTEN_KEEPALIVE void vjezbe_answer_text(int field, const char* text)
{
    if (field >= 0 && std::size_t(field) < typed.size())
        typed[std::size_t(field)].text = text;
}
EMSCRIPTEN_KEEPALIVE void vjezbe_answer_pick(int field, int pick)
{
    if (field >= 0 && std::size_t(field) < typed.size())
        typed[std::size_t(field)].picks.push_back(pick);
}

// The resistor of a task that asks for its colours follows the band lists' picks.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_bands(int band1, int band2, int band3, int band4)
{
    picked = {band1, band2, band3, band4};
    json.begin('{');
    writeResistor(picked);
    return json.end('}').done();
}

// "Provjeri": hints for a malformed answer (which does not count), or the verdict with the mark of
// each field, the working after a wrong answer, and the score.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_check()
{
    if (!practice || practice->answered() || practice->finished())
        return json.begin('{').field("step", "none").end('}').done();
    std::vector<Answer> answers = typed;
    for (Answer& answer : typed)
        answer.picks.clear();
    const Checked checked = practice->answer(answers);
    json.begin('{');
    if (const auto* hints = std::get_if<std::vector<Hint>>(&checked)) {
        json.field("step", "hints").key("hints").begin('[');
        for (const Hint& hint : *hints)
            json.begin('{').field("field", hint.field).field("list", hint.list).field("text", hint.text).end('}');
        return json.end(']').end('}').done();
    }
    const Verdict& verdict = std::get<Verdict>(checked);
    json.field("step", "verdict").field("right", verdict.right).field("message", verdict.message);
    // With several fields, each says whether it was right.
    json.key("marks").begin('[');
    if (practice->task().fields.size() > 1)
        for (const bool right : verdict.fieldsRight)
            json.value(fieldMark(right));
    json.end(']');
    json.key("working").begin('[');
    for (const WorkedLine& line : verdict.working)
        json.begin('{')
            .field("text", line.text)
            .field("kind", line.kind == LineKind::Formula ? "formula"
                           : line.kind == LineKind::Step  ? "step"
                           : line.kind == LineKind::Note  ? "note"
                                                          : "result")
            .end('}');
    json.end(']');
    writeHeader();
    return json.end('}').done();
}

// "Dalje": the next task, or the summary once the pass is through: the score, a line per topic,
// every task with the pupil's answer beside the right one, the missed ones with their working.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_next()
{
    if (!practice || !practice->next())
        return json.begin('{').field("step", "none").end('}').done();
    if (!practice->finished())
        return taskAnswer();
    const Summary summary = practice->summary();
    json.begin('{').field("step", "summary").field("total", summary.total).field("series", practice->seriesText());
    json.strings("topics", summary.topics);
    json.key("answers").begin('[');
    for (const TaskRecord& task : recordOf(*practice, {}, {}, {}).tasks)
        json.value(answerLine(task));
    json.end(']');
    json.key("missed").begin('[');
    std::size_t line = 0;
    for (std::size_t i = 0; i < practice->series().tasks.size(); ++i)
        if (!practice->verdict(i) || !practice->verdict(i)->right) {
            json.begin('{').field("text", summary.missed[line++]).key("working").begin('[');
            for (const WorkedLine& worked : practice->series().tasks[i].working)
                json.value(worked.text);
            json.end(']').end('}');
        }
    json.end(']');
    return json.end('}').done();
}

// "Ponovi netačne": a pass through the tasks answered wrongly.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_repeat_missed()
{
    if (!practice || !practice->finished())
        return json.begin('{').field("step", "none").end('}').done();
    std::optional<Practice> again = practice->missed();
    if (!again)
        return json.begin('{').field("step", "none").end('}').done();
    return begin(std::move(*again));
}

// "Nova serija": the same topics, level and length under a new number.
EMSCRIPTEN_KEEPALIVE const char* vjezbe_new_series()
{
    if (!practice)
        return json.begin('{').field("step", "none").end('}').done();
    return start(withNewNumber(practice->series().settings));
}

} // extern "C"
