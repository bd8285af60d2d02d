/*
 * Drives the practice program's start, task and summary windows with Qt test key and mouse events
 * inside GoogleTest cases, and checks what they show against the computation layer (makeSeries,
 * check, Practice) run alongside. The PracticeWindows fixture makes a Program whose first window
 * is Form1, and captures its message boxes and questions in ScriptedDialogs. answersTo turns a
 * Task and a Way into the answers the window should read back, and answer types or picks exactly
 * those answers into the window. Where a test keeps its own Practice, it must call answer and then
 * next on it for every task the window is given, or the texts compared stop matching. TearDown
 * then requires that no failure escaped without the program's own message.
 */
#include "code.h"
#include "colour_code.h"
#include "practice.h"
#include "testing.h"
#include "translations.h"
#include "vjezbe.h"
#include "worked_solution.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace form;
using namespace vjezbe;
using form::testing::click;
using form::testing::find;
using form::testing::ScriptedDialogs;
using form::testing::typeText;

namespace {

// QString::fromStdString reads the bytes as UTF-8, so letters such as č, ž and Ω in the
// computation's texts reach the comparisons intact.
QString qt(const std::string& text) { return QString::fromStdString(text); }

// Joins the lines with single newlines and no trailing one. An empty vector gives an empty string,
// which is what the label comparisons expect when nothing is listed.
QString joined(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << qt(line);
    return texts.join(u'\n');
}

// How the pupil answers a task: with a digit its base lacks, a word or no pick; wrongly; rightly.
enum class Way { Malformed, Wrong, Right };

// The answers to a task, as the window reads them back from its boxes and lists.
std::vector<Answer> answersTo(const Task& task, Way way)
{
    // One Answer per field, in the task's field order, so answers[i] always belongs to
    // task.fields[i]. answer() indexes both by the same i.
    std::vector<Answer> answers;
    for (const AnswerField& field : task.fields) {
        switch (field.kind) {
        case FieldKind::Value:
            // Value fields: "abc" is no number at all, "0" stands as the wrong value, and
            // rightText is the expected text exactly as the computation formats it.
            answers.push_back({way == Way::Malformed ? "abc" : way == Way::Wrong ? "0" : field.rightText, {}});
            break;
        case FieldKind::Digits: {
            // A leading 1 followed by the first symbol the base lacks. Base 2 gets "12", base 8
            // gets "18", base 16 gets "1G", and any other base gets "1A".
            const char* beyond = field.base == 2 ? "12" : field.base == 8 ? "18" : field.base == 16 ? "1G" : "1A";
            answers.push_back({way == Way::Malformed ? beyond : way == Way::Wrong ? "0" : field.rightText, {}});
            break;
        }
        case FieldKind::Tolerance: {
            const int right = field.picks.tolerance;
            // The single pick of a tolerance list. -1 means nothing picked. The wrong pick steps
            // one entry on modulo 3, so right 0 gives 1, 1 gives 2 and 2 gives 0, and the result
            // always differs from right when right is in 0..2.
            answers.push_back({"", {way == Way::Malformed ? -1 : way == Way::Wrong ? (right + 1) % 3 : right}});
            break;
        }
        case FieldKind::Bands: {
            const BandPicks& p = field.picks;
            // The four picks run first digit, second digit, multiplier row, tolerance. A malformed
            // answer leaves only the third band unpicked. A wrong one shifts the first digit by
            // one modulo 10, so 9 becomes 0.
            if (way == Way::Malformed)
                answers.push_back({"", {p.first, p.second, -1, p.tolerance}});
            else
                answers.push_back(
                    {"", {way == Way::Wrong ? (p.first + 1) % 10 : p.first, p.second, p.multiplierRow, p.tolerance}});
            break;
        }
        }
    }
    return answers;
}

// Steps a list to the entry with the arrow keys, as a pupil without a mouse does.
void pickByKeyboard(ComboBox* list, int index)
{
    // The list takes the focus first so that the arrow key events go to it, as they would for a
    // pupil.
    list->setFocus();
    if (index < 0) {
        list->setListIndex(-1); // nothing picked: the list as the task left it
        return;
    }
    // Each press moves one entry towards the index. The bound of count()+1 presses ends the loop
    // even if the index can never be reached, and the assertion below then fails inside this
    // helper only.
    for (int step = 0; step <= list->count() && list->listIndex() != index; ++step)
        QTest::keyClick(list, list->listIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list->listIndex(), index);
}

// Members are built in declaration order. The dialog script exists before the Program and is
// destroyed after it, and start refers to the window the Program made.
class PracticeWindows : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    Program program{vjezbe::program};
    Form1& start = program.start<Form1>();

    // Every test begins with the start window active, so keyboard events reach it.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&start)); }
    void TearDown() override
    {
        // Checked after each test, including the tests that end the program.
        EXPECT_EQ(program.unhandledFailures(), 0) << "every failure has the program's own words";
    }

    // The names are built as QString with numbered suffixes. They are ASCII, so their Latin-1
    // bytes are the const char* name that find expects.
    template <class W> W* in(QWidget& window, const QString& name) const
    {
        return find<W>(window, name.toLatin1().constData());
    }
    Label* label(QWidget& window, const char* name) const { return find<Label>(window, name); }

    // Chooses the settings in the start window and starts with Enter in the number box.
    Form2& startSeries(const SeriesSettings& settings)
    {
        // Only boxes whose tick differs from the settings get a Space press. A second press would
        // undo the first.
        for (int topic = 0; topic < topicCount; ++topic) {
            CheckBox* box = in<CheckBox>(start, QStringLiteral("Topic%1").arg(topic + 1));
            if (box->isChecked() != settings.topics[std::size_t(topic)]) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            }
        }
        // The Level list's entries are taken to run in the order of the Level enum, so the enum
        // value is the index.
        pickByKeyboard(find<ComboBox>(start, "Level"), int(settings.level));
        // The length's position in seriesLengths is its list index. A length missing from
        // seriesLengths gives seriesLengths.size(), which no step can reach, so pickByKeyboard's
        // assertion fails.
        pickByKeyboard(
            find<ComboBox>(start, "Length"),
            int(std::find(seriesLengths.begin(), seriesLengths.end(), settings.length) - seriesLengths.begin()));
        TextBox* number = find<TextBox>(start, "Series");
        number->setFocus();
        // Selecting all first makes the typed number replace whatever the box held.
        number->selectAll();
        typeText(number, QString::number(settings.number));
        // Enter in the number box starts the series, just as the Start button does, and the task
        // window is then expected to be the active one.
        QTest::keyClick(number, Qt::Key_Return);
        Form2& window = program.window<Form2>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // Each field's box or list of the task shown, typed into or picked from the keyboard, then Enter.
    void answer(Form2& window, const Task& task, Way way)
    {
        const std::vector<Answer> answers = answersTo(task, way);
        // With exactly one typed field the box is named "Answer". With several, the boxes are
        // "Answer1", "Answer2" and so on, counted from 1. A task with three values therefore fills
        // Answer1 to Answer3.
        const bool single = std::count_if(task.fields.begin(), task.fields.end(), [](const AnswerField& f) {
                                return f.kind == FieldKind::Value || f.kind == FieldKind::Digits;
                            }) == 1;
        int box = single ? 0 : 1;
        QWidget* last = nullptr;
        for (std::size_t i = 0; i < task.fields.size(); ++i) {
            switch (task.fields[i].kind) {
            case FieldKind::Value:
            case FieldKind::Digits: {
                TextBox* typed =
                    in<TextBox>(window, box == 0 ? QStringLiteral("Answer") : QStringLiteral("Answer%1").arg(box));
                ++box;
                typed->setFocus();
                typed->selectAll();
                // Backspace over the selection empties the box, so an empty answer text still
                // leaves the box blank rather than holding the earlier attempt.
                QTest::keyClick(typed, Qt::Key_Backspace);
                typeText(typed, qt(answers[i].text));
                last = typed;
                break;
            }
            case FieldKind::Tolerance:
                // A tolerance field carries its one pick in picks[0].
                pickByKeyboard(find<ComboBox>(window, "Tolerance"), answers[i].picks[0]);
                last = find<ComboBox>(window, "Tolerance");
                break;
            case FieldKind::Bands:
                // The bands are "Band1" to "Band4", filled in the same order as the four picks.
                for (int band = 0; band < 4; ++band) {
                    ComboBox* list = in<ComboBox>(window, QStringLiteral("Band%1").arg(band + 1));
                    pickByKeyboard(list, answers[i].picks[std::size_t(band)]);
                    last = list;
                }
                break;
            }
        }
        // Enter goes to the last control filled, which is how the pupil submits after the final
        // entry.
        QTest::keyClick(last, Qt::Key_Return);
    }
};

// The start window as a fresh Program shows it: every topic ticked, level "lako", length 10, an
// empty number, and no task window yet.
TEST_F(PracticeWindows, StartWindowAsDefined)
{
    EXPECT_EQ(start.windowTitle(), "Vježbe");
    EXPECT_FALSE(start.windowIcon().isNull());
    for (int topic = 0; topic < topicCount; ++topic) {
        CheckBox* box = in<CheckBox>(start, QStringLiteral("Topic%1").arg(topic + 1));
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(),
                  QStringLiteral("%1. %2").arg(topic + 1).arg(QString::fromUtf8(topicNames[std::size_t(topic)])));
    }
    EXPECT_EQ(find<ComboBox>(start, "Level")->currentText(), "lako");
    EXPECT_EQ(find<ComboBox>(start, "Length")->currentText(), "10");
    EXPECT_TRUE(find<TextBox>(start, "Series")->text().isEmpty());
    EXPECT_EQ(program.existing<Form2>(), nullptr) << "the task window is made when a series starts";

    // The natural order: the topics, the level, the length, the number, the buttons.
    QStringList order;
    QWidget* focus = find<CheckBox>(start, "Topic1");
    focus->setFocus();
    // Twelve Tab presses are recorded from Topic1 onwards. Entries 6 to 11 are then compared, that
    // is the seventh topic and everything after it.
    for (int step = 0; step < 12; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.mid(6, 6).join(u' '), "Topic7 Level Length Series Start Worksheets");
}

TEST_F(PracticeWindows, RefusedSettingsSayWhyAndKeepTheChoices)
{
    // guards names the case for SCOPED_TRACE, change spoils the settings, and message is the box's
    // expected text.
    struct Case {
        const char* guards;
        std::function<void(Form1&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no topic ticked",
         [&](Form1& window) {
             for (int topic = 0; topic < topicCount; ++topic)
                 in<CheckBox>(window, QStringLiteral("Topic%1").arg(topic + 1))->setChecked(false);
         },
         "Označite barem jednu temu."},
        {"a number that is not one", [](Form1& window) { find<TextBox>(window, "Series")->setText("12a"); },
         "Broj serije je cijeli broj od 1 do 999999."},
        {"a number too large", [](Form1& window) { find<TextBox>(window, "Series")->setText("1000000"); },
         "Broj serije je cijeli broj od 1 do 999999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        // A fresh Program per case, so one case's changes cannot carry into the next.
        Program fresh(vjezbe::program);
        Form1& window = fresh.start<Form1>();
        c.change(window);
        // Cleared so that the size check counts only the box raised by this click.
        dialogs.boxes.clear();
        click(find<Button>(window, "Start"));
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(dialogs.boxes[0].title, "Vježbe");
        // A refusal keeps the start window open and never makes a task window.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(fresh.existing<Form2>(), nullptr);
    }
}

// The level and the length are chosen, never typed; a topic's whole row ticks or clears it.
TEST_F(PracticeWindows, StartWindowListsAreChosenAndTopicRowsToggle)
{
    for (const char* name : {"Level", "Length"}) {
        SCOPED_TRACE(name);
        ComboBox* list = find<ComboBox>(start, name);
        // Neither list is editable, so it has no line edit that could take typed text.
        EXPECT_EQ(list->lineEdit(), nullptr) << "no text field to type into";
        const QString before = list->currentText();
        list->setFocus();
        // "x7" begins no entry in either list. The current pick stays put and is never dropped to
        // -1.
        typeText(list, "x7");
        EXPECT_GE(list->listIndex(), 0);
        EXPECT_EQ(list->currentText(), before) << "keys that begin no entry change nothing";
        form::testing::pick(list, 2);
        EXPECT_EQ(list->listIndex(), 2) << "picked with the mouse";
    }
    for (int topic = 0; topic < topicCount; ++topic) {
        CheckBox* box = in<CheckBox>(start, QStringLiteral("Topic%1").arg(topic + 1));
        SCOPED_TRACE(box->text().toStdString());
        // A point 4 pixels in from the box's right edge, halfway down. The assertion demands it
        // lies at least 40 pixels past the caption's text, so the clicks land on the empty part of
        // the row rather than on the caption.
        const QPoint rowsEnd(box->width() - 4, box->height() / 2);
        ASSERT_GT(rowsEnd.x(), box->fontMetrics().horizontalAdvance(box->text()) + 40) << "beside the caption";
        // The boxes start ticked, so the first click clears the box and the second ticks it again.
        QTest::mouseClick(box, Qt::LeftButton, {}, rowsEnd);
        EXPECT_FALSE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, rowsEnd);
        EXPECT_TRUE(box->isChecked());
    }
}

// A whole series through the windows, from the keyboard alone: each task first with a malformed
// answer, then wrongly or rightly, checked against the computation's own pass through it; then
// the missed tasks again.
TEST_F(PracticeWindows, PlaysAWholeSeries)
{
    // Series 1 at medium level with the default length. The window and the separate Practice are
    // built from the same settings, so they should list the same tasks.
    SeriesSettings settings = defaultSettings(1);
    settings.level = Level::Medium;
    Practice expected(*makeSeries(settings));
    Form2& window = startSeries(settings);
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(start.isVisible()) << "one window at a time";
    EXPECT_EQ(label(window, "SeriesNumber")->text(), qt("Serija 1, kod " + seriesCode(settings)));

    const std::size_t count = expected.series().tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Task& task = expected.task();
        SCOPED_TRACE(task.sentence);
        EXPECT_EQ(label(window, "Progress")->text(), qt(expected.progressText()));
        EXPECT_EQ(label(window, "Task")->text(), qt(task.sentence));
        EXPECT_TRUE(find<Button>(window, "Check")->isVisible());
        EXPECT_FALSE(label(window, "Verdict")->isVisible());

        // The resistor, named in words: drawn for colours to value, following the picks for value to colours.
        PicturePanel* resistor = find<PicturePanel>(window, "Resistor");
        // The resistor is shown only for the two colour topics. A drawn resistor is described band
        // by band in words.
        EXPECT_EQ(resistor->isVisible(), task.topic == Topic::ColoursToValue || task.topic == Topic::ValueToColours);
        if (task.drawn)
            EXPECT_EQ(resistor->accessibleDescription(),
                      QStringLiteral("Otpornik s trakama: %1, %2, %3, %4")
                          .arg(qt(colourName(task.drawn->first)), qt(colourName(task.drawn->second)),
                               qt(colourName(task.drawn->multiplierRow)), qt(toleranceName(task.drawn->tolerance))));
        // For value-to-colours tasks the description follows the picks. Picking entry 4 in the
        // first list names it žuta and reports the second band as unpicked. answer() later repicks
        // every band.
        if (task.topic == Topic::ValueToColours) {
            EXPECT_TRUE(resistor->accessibleDescription().contains("1. traka nije odabrana"));
            pickByKeyboard(find<ComboBox>(window, "Band1"), 4);
            EXPECT_TRUE(
                resistor->accessibleDescription().startsWith("Otpornik s trakama: žuta, 2. traka nije odabrana"));
        }

        // A malformed answer: its hint beside its box, the text kept, nothing counted.
        const std::vector<Hint> hints = std::get<std::vector<Hint>>(check(task, answersTo(task, Way::Malformed)));
        answer(window, task, Way::Malformed);
        QStringList shownHints;
        // Visible hint labels are gathered in a fixed order. The comparison therefore also
        // requires check to list its hints in that same order.
        for (const char* name : {"Hint", "Hint1", "Hint2", "Hint3", "ToleranceHint", "BandsHint"})
            if (label(window, name)->isVisible())
                shownHints << label(window, name)->text();
        QStringList expectedHints;
        for (const Hint& hint : hints)
            expectedHints << qt(hint.text);
        EXPECT_EQ(shownHints, expectedHints);
        if (task.fields[0].kind == FieldKind::Digits)
            EXPECT_EQ(find<TextBox>(window, "Answer")->text(), qt(answersTo(task, Way::Malformed)[0].text));
        // A malformed answer counts nothing, so the score still equals the Practice's score, which
        // has not yet been given this task.
        EXPECT_EQ(label(window, "Score")->text(), qt(expected.scoreText()));
        EXPECT_TRUE(find<Button>(window, "Check")->isVisible());

        // Every third task right, the others wrong.
        const Way way = i % 3 == 2 ? Way::Right : Way::Wrong;
        // The Practice is answered before the window, so both count the same answer before their
        // texts are compared.
        const Verdict verdict = std::get<Verdict>(expected.answer(answersTo(task, way)));
        answer(window, task, way);
        EXPECT_EQ(label(window, "Verdict")->text(), qt(verdict.message));
        EXPECT_EQ(label(window, "Verdict")->accessibleDescription(), qt(verdict.message));
        // Every number of the verdict is drawn whole, on one line inside the label.
        for (const QString& word : qt(verdict.message).split(QLatin1Char(' ')))
            if (word.contains(QRegularExpression("[0-9]")))
                EXPECT_TRUE(form::testing::showsWhole(label(window, "Verdict"), word)) << word.toStdString();
        EXPECT_EQ(verdict.message == "Tačno!", way == Way::Right);
        auto* working = find<WorkedSolution>(window, "Working");
        // The working appears only after a wrong answer. Its accessible description is its lines'
        // texts joined by newlines.
        EXPECT_EQ(working->isVisible(), way == Way::Wrong);
        if (way == Way::Wrong) {
            EXPECT_EQ(working->lines(), task.working);
            EXPECT_EQ(working->accessibleDescription(), joined([&] {
                          std::vector<std::string> texts;
                          for (const WorkedLine& line : task.working)
                              texts.push_back(line.text);
                          return texts;
                      }()));
        }
        EXPECT_EQ(label(window, "Score")->text(), qt(expected.scoreText()));
        EXPECT_FALSE(find<Button>(window, "Check")->isVisible());
        Button* next = find<Button>(window, "Next");
        // After the verdict the focus sits on Dalje, so a second Enter moves on, and the button's
        // description repeats the verdict.
        ASSERT_EQ(QApplication::focusWidget(), next) << "Enter goes on";
        EXPECT_EQ(next->accessibleDescription(), qt(verdict.message));
        QTest::keyClick(next, Qt::Key_Return);
        // The Practice moves on together with the window.
        expected.next();
    }

    // After the last task the summary replaces the task window.
    Form3& summaryWindow = program.window<Form3>();
    ASSERT_TRUE(summaryWindow.isVisible());
    EXPECT_FALSE(window.isVisible());
    const Summary summary = expected.summary();
    EXPECT_EQ(summary.total, "Tačnih odgovora: 3 od 10");
    EXPECT_EQ(label(summaryWindow, "Total")->text(), qt(summary.total));
    EXPECT_EQ(label(summaryWindow, "SeriesNumber")->text(), qt("Serija 1, kod " + seriesCode(settings)));
    EXPECT_EQ(label(summaryWindow, "TopicScores")->text(), joined(summary.topics));
    // As shown, with the no-break spaces that keep "968,75 mA" on one line.
    const QString missed = find<ReadOnlyText>(summaryWindow, "Missed")->document()->toRawText();
    for (const std::string& line : summary.missed)
        EXPECT_TRUE(missed.contains(qt(line))) << line;
    EXPECT_TRUE(missed.contains(QStringLiteral("968,75\u00A0mA")));

    // The missed tasks again, now answered rightly.
    click(find<Button>(summaryWindow, "RepeatMissed"));
    ASSERT_TRUE(window.isVisible());
    // missed() gives the optional Practice of the missed tasks. With the 7 misses above it must
    // exist, and the window must start it at task 1 of 7.
    std::optional<Practice> again = expected.missed();
    ASSERT_TRUE(again);
    EXPECT_EQ(label(window, "Progress")->text(), "Zadatak 1 od 7");
    while (!again->finished()) {
        EXPECT_EQ(label(window, "Task")->text(), qt(again->task().sentence));
        // Each repeated task is answered rightly, in the Practice first and then in the window,
        // until the Practice reports it finished.
        again->answer(answersTo(again->task(), Way::Right));
        answer(window, again->task(), Way::Right);
        EXPECT_EQ(label(window, "Verdict")->text(), "Tačno!");
        QTest::keyClick(find<Button>(window, "Next"), Qt::Key_Return);
        again->next();
    }
    EXPECT_EQ(label(summaryWindow, "Total")->text(), "Tačnih odgovora: 7 od 7");
    // With everything right there is nothing to repeat, so the button is disabled and the missed
    // list says none were missed.
    EXPECT_FALSE(find<Button>(summaryWindow, "RepeatMissed")->isEnabled()) << "nothing is left to repeat";
    EXPECT_EQ(find<ReadOnlyText>(summaryWindow, "Missed")->toPlainText(), "Nijedan, svi odgovori su tačni.");
}

// The windows made in a language from the start, as the program starts in the language chosen.
class InLanguage {
protected:
    // GetParam is a static member of WithParamInterface, so the language can be set before the
    // rest of the fixture exists. The destructor restores bs once the rest of the fixture is gone.
    InLanguage() { form::useLanguage(::testing::WithParamInterface<language::Language>::GetParam()); }
    ~InLanguage() { form::useLanguage(language::Language::bs); }
};

// InLanguage comes first among the bases, so it is constructed before PracticeWindows makes the
// Program and its start window. The windows are therefore built already in the chosen language.
class PracticeInEachLanguage : InLanguage, public PracticeWindows, public ::testing::WithParamInterface<language::Language> {
};

// What a series says in each language: its heading, a right answer's verdict, a wrong one's and the
// score; and a number typed in the other languages' thousands form, which gets a hint.
struct SaidIn {
    // The strings are read as UTF-8 and their placeholders filled with QString::arg.
    const char* series; // %1 number, %2 code
    const char* right;
    const char* wrong;  // %1 the answer
    const char* total;  // %1 of %2
    const char* grouped; // a typed number read as grouped thousands
    const char* hint;   // its hint begins so
};
// said.at throws for a language with no row, so every language in language::all needs an entry
// here.
const std::map<language::Language, SaidIn> said = {
    {language::Language::bs, {"Serija %1, kod %2", "Tačno!", "Netačno. Tačan odgovor: %1", "Tačnih odgovora: %1 od %2",
                              "1.500", "Napišite broj bez tačke"}},
    {language::Language::hr, {"Serija %1, kod %2", "Točno!", "Netočno. Točan odgovor: %1", "Točnih odgovora: %1 od %2",
                              "1.500", "Napišite broj bez točke"}},
    {language::Language::sr, {"Серија %1, код %2", "Тачно!", "Нетачно. Тачан одговор: %1", "Тачних одговора: %1 од %2",
                              "1.500", "Напишите број без тачке"}},
    {language::Language::en, {"Series %1, code %2", "Correct!", "Wrong. The correct answer: %1",
                              "Correct answers: %1 of %2", "1,500", "Write the number without the comma"}},
};

// A series of parallel connections and Kirchhoff's rules, whose answers are decimals, played in
// each language: right answers typed in the language's form, wrong ones, and a number in the
// form the language does not read.
TEST_P(PracticeInEachLanguage, PlaysASeriesInTheLanguagesForms)
{
    // Series 7, with the topics chosen from a bit mask, five tasks, at the hard level.
    const SaidIn& words = said.at(GetParam());
    SeriesSettings settings = defaultSettings(7);
    settings.topics = std::bitset<topicCount>(0b0001100); // the parallel connection and Kirchhoff's rules
    settings.length = 5;
    settings.level = Level::Hard; // answers in decimals
    Practice expected(*makeSeries(settings));
    Form2& window = startSeries(settings);
    EXPECT_EQ(label(window, "SeriesNumber")->text(),
              QString::fromUtf8(words.series).arg(settings.number).arg(qt(seriesCode(settings))));

    // A right answer containing this separator proves that decimals were typed in the language's
    // own form.
    const char separator = language::decimalSeparator();
    bool decimalsTyped = false;
    for (std::size_t i = 0; !expected.finished(); ++i) {
        const Task& task = expected.task();
        SCOPED_TRACE(task.sentence);
        // Only on the first task: a number grouped in another language's thousands form is typed
        // and submitted. Its hint must begin with the language's wording. answer() clears the box
        // before the real answer.
        if (i == 0) {
            TextBox* box = in<TextBox>(window, task.fields.size() == 1 ? QStringLiteral("Answer") : QStringLiteral("Answer1"));
            box->setFocus();
            typeText(box, QString::fromUtf8(words.grouped));
            QTest::keyClick(box, Qt::Key_Return);
            const QString hint = label(window, task.fields.size() == 1 ? "Hint" : "Hint1")->text();
            EXPECT_TRUE(hint.startsWith(QString::fromUtf8(words.hint))) << hint.toStdString();
        }
        for (const AnswerField& field : task.fields)
            decimalsTyped = decimalsTyped || field.rightText.find(separator) != std::string::npos;
        // Even-numbered tasks are answered rightly. Of five tasks that makes i = 0, 2 and 4, hence
        // "3 of 5" at the end.
        const Way way = i % 2 == 0 ? Way::Right : Way::Wrong;
        const Verdict verdict = std::get<Verdict>(expected.answer(answersTo(task, way)));
        answer(window, task, way);
        const QString shown = label(window, "Verdict")->text();
        EXPECT_EQ(shown, qt(verdict.message));
        if (way == Way::Right)
            EXPECT_EQ(shown, QString::fromUtf8(words.right));
        else if (task.fields.size() == 1)
            EXPECT_EQ(shown, QString::fromUtf8(words.wrong).arg(qt(task.fields[0].rightText)));
        QTest::keyClick(find<Button>(window, "Next"), Qt::Key_Return);
        expected.next();
    }
    EXPECT_TRUE(decimalsTyped) << "some answer was typed with the language's decimal separator";
    Form3& summaryWindow = program.window<Form3>();
    ASSERT_TRUE(summaryWindow.isVisible());
    EXPECT_EQ(label(summaryWindow, "Total")->text(), QString::fromUtf8(words.total).arg(3).arg(5));
}

// Each instantiation is named by the language's code, with an empty prefix.
INSTANTIATE_TEST_SUITE_P(, PracticeInEachLanguage, ::testing::ValuesIn(language::all),
                         [](const auto& info) { return std::string(language::code(info.param)); });

TEST_F(PracticeWindows, EveryWayOutLeadsBackToTheStartWithItsChoices)
{
    // Series 42 with only the octal topic and five tasks. The start window's boxes are later
    // expected to show exactly this: Topic6 ticked and Topic5 not.
    SeriesSettings settings = defaultSettings(42);
    settings.topics.reset();
    settings.topics.set(std::size_t(Topic::Octal));
    settings.length = 5;

    // The task window's close box leaves the series once the pupil says so.
    Form2& window = startSeries(settings);
    // The scripted Yes is queued before the close box is pressed, so the leave question is
    // answered as soon as it is asked.
    dialogs.reply(true);
    window.close();
    QApplication::processEvents();
    ASSERT_TRUE(start.isVisible());
    EXPECT_EQ(find<TextBox>(start, "Series")->text(), "42");
    EXPECT_EQ(find<ComboBox>(start, "Length")->currentText(), "5");
    EXPECT_FALSE(find<CheckBox>(start, "Topic5")->isChecked());
    EXPECT_TRUE(find<CheckBox>(start, "Topic6")->isChecked());

    // Through the summary: its close box, Escape, and Izlaz, which ends the program.
    const Series series = *makeSeries(settings);
    // Each run replays the same series from the start window and answers every task rightly.
    // makeSeries from the same settings gives the same tasks, so the typed answers fit.
    const auto finish = [&] {
        Form2& tasks = startSeries(settings);
        for (const Task& task : series.tasks) {
            answer(tasks, task, Way::Right);
            QTest::keyClick(find<Button>(tasks, "Next"), Qt::Key_Return);
        }
        Form3* summary = &program.window<Form3>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(summary));
        return summary;
    };
    // Closing the summary and pressing Escape both return to the start window and keep the program
    // running. Izlaz, below, ends it.
    const std::function<void(Form3&)> waysBack[] = {
        [](Form3& summary) { summary.close(); },
        [](Form3& summary) { QTest::keyClick(&summary, Qt::Key_Escape); },
    };
    for (const auto& back : waysBack) {
        Form3* summary = finish();
        ASSERT_TRUE(summary->isVisible());
        EXPECT_EQ(label(*summary, "Total")->text(), "Tačnih odgovora: 5 od 5");
        back(*summary);
        QApplication::processEvents();
        EXPECT_TRUE(start.isVisible());
        EXPECT_FALSE(program.ended());
    }
    click(find<Button>(*finish(), "Exit"));
    EXPECT_TRUE(program.ended());
}

TEST_F(PracticeWindows, ClosingTheStartWindowEndsTheProgram)
{
    // The series is left with a scripted Yes first, so closing the start window then ends the
    // program outright.
    startSeries(defaultSettings(7));
    dialogs.reply(true);
    program.window<Form2>().close();
    QApplication::processEvents();
    start.close();
    QApplication::processEvents();
    EXPECT_TRUE(program.ended());
}

// A series is left only when the pupil says so; one finished is not repeated by Nova serija.
TEST_F(PracticeWindows, NoSeriesLostOrRepeatedByAccident)
{
    // Binary topic only, number 42, five tasks. The first task is answered wrongly before trying
    // to leave.
    SeriesSettings settings = defaultSettings(42);
    settings.topics.reset();
    settings.topics.set(std::size_t(Topic::Binary));
    settings.length = 5;
    const Series series = *makeSeries(settings);
    Form2& window = startSeries(settings);
    answer(window, series.tasks[0], Way::Wrong);

    // A scripted No keeps the series. Exactly one question is asked, and the window, the wrong
    // answer and its score of 0 of 1 all remain.
    dialogs.reply(false);
    window.close();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Prekinuti seriju? Njeni odgovori neće biti sačuvani.");
    EXPECT_EQ(dialogs.questions[0].title, "Vježbe");
    ASSERT_EQ(program.existing<Form2>(), &window) << "Ne keeps the series";
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(label(window, "Score")->text(), "Tačno: 0 od 1");

    // Through to the end: the summary goes without a question.
    QTest::keyClick(find<Button>(window, "Next"), Qt::Key_Return);
    // The remaining tasks are answered rightly. Reaching the summary asks no second question.
    for (std::size_t i = 1; i < series.tasks.size(); ++i) {
        answer(window, series.tasks[i], Way::Right);
        QTest::keyClick(find<Button>(window, "Next"), Qt::Key_Return);
    }
    Form3& summary = program.window<Form3>();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(dialogs.questions.size(), 1u);

    // Nova serija starts straight in the task window with a different number, the same length and
    // the same topics.
    click(find<Button>(summary, "NewSeries"));
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(summary.isVisible());
    EXPECT_FALSE(start.isVisible());
    const QString shown = label(window, "SeriesNumber")->text();
    EXPECT_TRUE(shown.startsWith("Serija "));
    EXPECT_FALSE(shown.startsWith("Serija 42,")) << "a new number";
    EXPECT_EQ(label(window, "Progress")->text(), "Zadatak 1 od 5") << "the same length";
    SeriesSettings again = settings;
    // The number is read back from the heading. "Serija " is 7 characters long, so for "Serija
    // 123, kod …" the comma is at 10 and mid(7, 3) gives "123".
    again.number = shown.mid(7, shown.indexOf(u',') - 7).toUInt();
    EXPECT_EQ(shown, qt("Serija " + std::to_string(again.number) + ", kod " + seriesCode(again)));
    // The new number is rebuilt into settings, so the shown code and first task must match that
    // number with the old topics.
    EXPECT_EQ(label(window, "Task")->text(), qt(makeSeries(again)->tasks[0].sentence)) << "and the same topics";

    // This time Da is scripted, so leaving asks the second question and returns to the start
    // window.
    dialogs.reply(true);
    window.close();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(start.isVisible()) << "Da leaves the series";
}

// Typed colour names in any case pick their entries as clicks do; the hint and the focus go to
// the first band still to pick.
TEST_F(PracticeWindows, TypedColoursArePickedAndTheHintStandsByTheBandToPick)
{
    // The task window is fed a hand-built one-task Practice, without passing through the start
    // window.
    Form2& window = program.window<Form2>();
    const Task task = makeTask(ColourGiven{false, {4, 7, 2, 0}}); // 4,7 kΩ, 5 %
    window.begin(Practice(Series{defaultSettings(1), {task}}));
    ASSERT_TRUE(form::testing::showActive(window));
    Label* hint = label(window, "BandsHint");
    // The hint counts as beside a list when it is visible and its vertical span covers the list's
    // centre line.
    const auto besideOf = [&](const char* list) {
        const QWidget* input = find<ComboBox>(window, list);
        return hint->isVisible() && hint->geometry().top() <= input->geometry().center().y() &&
               input->geometry().center().y() <= hint->geometry().bottom();
    };
    // picked -1 means the typed text matches no entry. A null focus marks the last list, whose
    // Enter submits the answer.
    const struct {
        const char* guards;
        const char* list;
        QString typed;
        int picked;        // -1: nothing matches
        const char* focus; // where the focus and the hint go after Enter
    } steps[] = {
        {"capitals, with ž", "Band1", "ŽUTA", 4, "Band2"},
        {"without its č, no colour: the hint stays", "Band2", "ljubicasta", -1, "Band2"},
        {"a capital first letter, with č", "Band2", "Ljubičasta", 7, "Band3"},
        {"blanks around the name", "Band3", " crvena ", 2, "Band4"},
        {"mixed case in the last list: the answer is checked", "Band4", "zLaTnA", 0, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.guards);
        ComboBox* list = find<ComboBox>(window, step.list);
        ASSERT_EQ(QApplication::focusWidget(), list);
        // Selecting the list's text first makes the typed name replace the current one before
        // Enter commits it.
        list->lineEdit()->selectAll();
        typeText(list->lineEdit(), step.typed);
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(list->listIndex(), step.picked);
        if (step.focus) {
            EXPECT_EQ(hint->text(), "Odaberite boje sve četiri trake.");
            EXPECT_TRUE(besideOf(step.focus));
            EXPECT_EQ(QApplication::focusWidget(), find<ComboBox>(window, step.focus));
        }
    }
    EXPECT_TRUE(find<PicturePanel>(window, "Resistor")
                    ->accessibleDescription()
                    .startsWith("Otpornik s trakama: žuta, ljubičasta, crvena"))
        << "the resistor follows typed picks";
    EXPECT_EQ(label(window, "Verdict")->text(), "Tačno!");
}

// The tolerance list of a colours-to-value task takes its entry typed too.
TEST_F(PracticeWindows, TypedToleranceIsPicked)
{
    Form2& window = program.window<Form2>();
    // A tolerance of 10 % is expected at list index 1.
    const Task task = makeTask(ColourGiven{true, {4, 7, 2, 1}}); // 4,7 kΩ, 10 %
    window.begin(Practice(Series{defaultSettings(1), {task}}));
    ASSERT_TRUE(form::testing::showActive(window));
    typeText(find<TextBox>(window, "Answer"), qt(task.fields[0].rightText));
    ComboBox* tolerance = find<ComboBox>(window, "Tolerance");
    tolerance->setFocus();
    // The space is removed from the right tolerance text, so the list must also accept the entry
    // written without it.
    typeText(tolerance->lineEdit(), qt(task.fields[1].rightText).remove(u' ')); // "10%" for "10 %"
    QTest::keyClick(tolerance->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(tolerance->listIndex(), 1);
    EXPECT_EQ(label(window, "Verdict")->text(), "Tačno!");
}

// Sixteen digits fit every answer box whole.
TEST_F(PracticeWindows, SixteenDigitsFitEveryAnswerBox)
{
    Form2& window = program.window<Form2>();
    const QString digits = "1111111111111111";
    // 65535 converted to binary, and a Kirchhoff task, between them cover both the single box and
    // the numbered boxes. Only visible boxes are checked.
    for (const Task& task : {makeTask(ConversionGiven{2, false, 65535}), makeTask(KirchhoffGiven{15, 30, 32})}) {
        window.begin(Practice(Series{defaultSettings(1), {task}}));
        ASSERT_TRUE(form::testing::showActive(window));
        for (const char* name : {"Answer", "Answer1", "Answer2", "Answer3"}) {
            TextBox* box = find<TextBox>(window, name);
            if (!box->isVisible())
                continue;
            SCOPED_TRACE(name);
            box->setFocus();
            typeText(box, digits);
            EXPECT_TRUE(form::testing::showsWhole(box, digits));
            // Also on a display that hints its fonts, rounding each digit up to whole pixels.
            double widestDigit = 0;
            // The widest digit is rounded up to whole pixels and multiplied by sixteen. For
            // example, a widest advance of 7.3 px needs 16 × 8 = 128 px of text width.
            for (const QChar digit : QStringLiteral("0123456789"))
                widestDigit = std::max(widestDigit, QFontMetricsF(box->font()).horizontalAdvance(digit));
            EXPECT_LE(digits.size() * std::ceil(widestDigit), box->textWidth());
        }
    }
}

// The task window fits the screen; where the screen is smaller, its content scrolls and every
// part of it, the header and the working too, comes into sight. (Run at scale 2 on a small screen
// as a test of its own.)
TEST_F(PracticeWindows, TaskWindowFitsTheScreen)
{
    Form2& window = program.window<Form2>();
    const Task first = makeTask(ConversionGiven{2, false, 65535});
    // Two tasks, so the second can be checked for starting scrolled to its top.
    window.begin(Practice(Series{defaultSettings(1), {first, makeTask(ConversionGiven{2, true, 65535})}}));
    ASSERT_TRUE(form::testing::showActive(window));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "the window inside the screen";
    // Seen through the scrolling area's viewport where the content scrolls.
    const auto* scroller = window.findChild<QScrollArea*>();
    // With a scroll area, sight is its viewport in window coordinates. Without one, it is the
    // whole window.
    const QRect sight =
        scroller ? QRect(scroller->viewport()->mapTo(&window, QPoint()), scroller->viewport()->size()) : window.rect();
    const auto inSight = [&](const char* name) {
        QWidget* control = window.findChild<QWidget*>(name);
        // A control is in sight only when its whole rectangle, mapped to the window, lies inside
        // the sight.
        return sight.contains(QRect(control->mapTo(&window, QPoint()), control->size()));
    };
    const auto headerInSight = [&] {
        for (const char* header : {"SeriesNumber", "Progress", "Score", "Task", "Answer"})
            EXPECT_TRUE(inSight(header)) << header;
    };
    headerInSight();
    // A wrong answer brings in the verdict and the working, which make the content longest, and
    // leaves the focus on Dalje.
    answer(window, first, Way::Wrong);
    EXPECT_TRUE(inSight("Next")) << "the focus is in sight";
    for (const char* part : {"Verdict", "Working"}) {
        // Each Tab must both reach the next part and bring it fully into sight.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), part);
        EXPECT_TRUE(inSight(part)) << part << " reached with Tab";
    }
    SCOPED_TRACE("the next task from its top");
    // Dalje pressed from the keyboard with the end of the working scrolled into sight.
    Button* next = find<Button>(window, "Next");
    next->setFocus();
    // The content is scrolled to its very bottom before Dalje, so the next task's header is in
    // sight only if the window scrolls back to the top.
    if (scroller)
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(label(window, "Progress")->text(), "Zadatak 2 od 2");
    headerInSight();
}

// The keyboard goes from the boxes to Provjeri; after the verdict from Dalje to the verdict and
// its working, and round to the sentence.
TEST_F(PracticeWindows, TaskWindowTabOrder)
{
    Form2& window = program.window<Form2>();
    const Task task = makeTask(KirchhoffGiven{15, 30, 32});
    window.begin(Practice(Series{defaultSettings(1), {task}}));
    ASSERT_TRUE(form::testing::showActive(window));
    // Presses Tab count times and returns count + 1 names, beginning with the control focused
    // before the first press.
    const auto tabs = [&](int count) {
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order.join(u' ');
    };
    // The window opens with the focus in Answer1.
    EXPECT_EQ(tabs(3), "Answer1 Answer2 Answer3 Check");
    answer(window, task, Way::Wrong);
    EXPECT_EQ(tabs(4), "Next Verdict Working Task Answer1");
}

// Every control on the screen has its object name and an accessible name, in each kind of task
// after its verdict and in the summary.
TEST_F(PracticeWindows, EveryControlShownIsNamed)
{
    // Collects visible controls of the program's own kinds that lack an object name, or whose
    // accessible name is blank once trimmed, reported as name/class.
    const auto unnamed = [](QWidget& window) {
        QStringList found;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const bool ours = qobject_cast<QAbstractButton*>(control) || qobject_cast<TextBox*>(control) ||
                              qobject_cast<ComboBox*>(control) || qobject_cast<Label*>(control) ||
                              qobject_cast<ReadOnlyText*>(control) || qobject_cast<PicturePanel*>(control) ||
                              qobject_cast<WorkedSolution*>(control);
            if (ours && control->isVisibleTo(&window) &&
                (control->objectName().isEmpty() || control->accessibleName().trimmed().isEmpty()))
                found << control->objectName() + "/" + control->metaObject()->className();
        }
        return found;
    };
    EXPECT_EQ(unnamed(start), QStringList());

    Form2& window = program.window<Form2>();
    const SeriesSettings settings = defaultSettings(1);
    // One task of each kind: several values, value to colours, colours to value, and a conversion.
    Practice practice(Series{settings,
                             {makeTask(KirchhoffGiven{15, 30, 32}), makeTask(ColourGiven{false, {4, 7, 2, 0}}),
                              makeTask(ColourGiven{true, {4, 7, 2, 1}}), makeTask(ConversionGiven{16, false, 2411})}});
    window.begin(practice);
    program.show(window);
    for (const Task& task : practice.series().tasks) {
        SCOPED_TRACE(task.sentence);
        answer(window, task, Way::Wrong);
        EXPECT_EQ(unnamed(window), QStringList());
        click(find<Button>(window, "Next"));
        // The local Practice only supplies the task list, but it is stepped in line with the
        // window.
        practice.answer(answersTo(task, Way::Wrong));
        practice.next();
    }
    Form3& summary = program.window<Form3>();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(unnamed(summary), QStringList());
}

// The longest working there is, sixteen binary digits each way, is set whole and legible.
TEST_F(PracticeWindows, TheLongestWorkingIsSetWhole)
{
    SeriesSettings settings = defaultSettings(1);
    Form2& window = program.window<Form2>();
    for (bool toDecimal : {false, true}) {
        SCOPED_TRACE(toDecimal ? "binary to decimal" : "decimal to binary");
        // 65535 in binary is sixteen ones, which makes this the longest working in both
        // directions.
        const Task task = makeTask(ConversionGiven{2, toDecimal, 65535});
        window.begin(Practice(Series{settings, {task}}));
        program.show(window);
        answer(window, task, Way::Wrong);
        auto* working = find<WorkedSolution>(window, "Working");
        ASSERT_TRUE(working->isVisible());
        // All the drawn ink must fall inside the widget's rectangle, at no less than 8 points, and
        // the widget must end within the window's height.
        EXPECT_TRUE(QRectF(working->rect()).contains(working->inkBounds()))
            << working->inkBounds().bottom() << " below " << working->height();
        EXPECT_GE(working->pointSize(), 8.0);
        EXPECT_LE(working->geometry().bottom(), window.height());
    }
}

} // namespace

namespace {

// The settings the start window shows, read back from its controls.
SeriesSettings shownIn(Form1& start, std::uint32_t number)
{
    // The series number is not read from the controls. It is given by the caller, so the
    // comparison concerns only the topics, the level and the length.
    SeriesSettings settings{.number = number};
    for (int topic = 0; topic < topicCount; ++topic)
        settings.topics[std::size_t(topic)] =
            find<CheckBox>(start, QStringLiteral("Topic%1").arg(topic + 1).toLatin1().constData())->isChecked();
    // The list indexes are mapped back the same way startSeries picks them: the Level enum order,
    // and positions in seriesLengths.
    settings.level = Level(find<ComboBox>(start, "Level")->listIndex());
    settings.length = seriesLengths[std::size_t(find<ComboBox>(start, "Length")->listIndex())];
    return settings;
}

// A teacher's code typed into the series box sets what it carries; a number shows the code it makes.
TEST_F(PracticeWindows, ACodeSetsTheSettingsItCarries)
{
    // Series 4711 at the hard level with 20 tasks, and two topics only, so the code carries
    // settings unlike the defaults.
    SeriesSettings settings = defaultSettings(4711);
    settings.level = Level::Hard;
    settings.length = 20;
    settings.topics.reset();
    settings.topics.set(std::size_t(Topic::Parallel)).set(std::size_t(Topic::Octal));
    const QString code = qt(seriesCode(settings));

    TextBox* box = find<TextBox>(start, "Series");
    box->setFocus();
    // The code is typed in lower case, so the box must read codes regardless of case. The note
    // still shows the code as seriesCode writes it.
    typeText(box, code.toLower());
    EXPECT_EQ(shownIn(start, 4711), settings);
    EXPECT_EQ(label(start, "SeriesNote")->text(), "Kod serije: " + code);

    // Started from the code: the series it names, the code above the tasks.
    QTest::keyClick(box, Qt::Key_Return);
    Form2& window = program.window<Form2>();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(label(window, "SeriesNumber")->text(), "Serija 4711, kod " + code);
    EXPECT_EQ(label(window, "Task")->text(), qt(makeSeries(settings)->tasks[0].sentence));
}

TEST_F(PracticeWindows, ANumberShowsItsCodeAndAChangedSettingKeepsTheNumber)
{
    TextBox* box = find<TextBox>(start, "Series");
    box->setFocus();
    typeText(box, "42");
    // A plain number makes the note show the code of the default settings for that number.
    // Changing the level changes the code.
    EXPECT_EQ(label(start, "SeriesNote")->text(), qt("Kod serije: " + seriesCode(defaultSettings(42))));
    pickByKeyboard(find<ComboBox>(start, "Level"), 2);
    SeriesSettings hard = defaultSettings(42);
    hard.level = Level::Hard;
    EXPECT_EQ(label(start, "SeriesNote")->text(), qt("Kod serije: " + seriesCode(hard)));

    // A code, then a tick changed: the code's number stays, with the settings as now shown.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // A code typed in the box sets both the settings and its number. Changing a tick afterwards
    // must keep that number, 77, and show the code of the settings now on screen.
    typeText(box, qt(seriesCode(defaultSettings(77))));
    CheckBox* first = find<CheckBox>(start, "Topic1");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(box->text(), "77");
    EXPECT_EQ(label(start, "SeriesNote")->text(), qt("Kod serije: " + seriesCode(shownIn(start, 77))));

    box->selectAll();
    // A string that is no valid code makes the note ask for a check, and the Start button is
    // refused with a message box.
    typeText(box, "K7M4QX2B");
    EXPECT_EQ(label(start, "SeriesNote")->text(), "Provjerite broj ili kod serije.");
    click(find<Button>(start, "Start"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Kod serije nije ispravan")) << dialogs.boxes[0].text.toStdString();
}

} // namespace
