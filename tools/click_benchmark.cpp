// Times each program's heaviest user actions in-process, offscreen: from the click to the window
// painted again, the median of many runs. Every figure should stay far inside one 60 Hz frame.

#include "lirof.h"
#include "quillet.h"
#include "tavelo.h"
#include "testing.h"
#include "vjezbe.h"
#include "vovezuzod.h"
#include "wembro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using form::Button;
using form::ComboBox;
using form::TextBox;
using form::testing::find;

// An odd count gives one middle element: the median is the 101st of 201 sorted times, at index
// 100.
constexpr int runs = 201;
// The threshold each row is marked against in the table. Missing it prints OVER, but the exit
// status is 0 either way.
constexpr double targetMilliseconds = 2.0;

// One row of the table: the action's label and its median time in milliseconds.
struct Click {
    QString what;
    double milliseconds;
};

// The median time of `act` (which sets up nothing it does not time) followed by a synchronous
// repaint of every window the program shows.
double median(const std::function<void()>& prepare, const std::function<void()>& act)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // prepare runs outside the timed span, and pending events are flushed before the timer
        // starts, so neither its work nor events left over from the last run are counted.
        prepare();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        act();
        // Repainting every visible top-level window synchronously puts the painting inside the
        // measured time, rather than leaving it as a deferred update.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->repaint();
        // Dividing nanoseconds by a million gives fractional milliseconds: 1234567 ns becomes
        // 1.234567 ms.
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // nth_element only puts the middle value in its sorted place, which is enough to read the
    // median without sorting the whole vector.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

void timeTavelo(std::vector<Click>& clicks)
{
    // Each timer builds its own Program, which is destroyed when the function returns, before the
    // next timer starts.
    form::Program program(tavelo::program);
    auto& window = program.start<tavelo::Form1>();
    find<TextBox>(window, "Text1")->setText("10");
    find<TextBox>(window, "Text2")->setText("3");
    find<TextBox>(window, "Text3")->setText("7");
    // The inputs are set once and nothing needs preparing, so every run clicks with the same three
    // values.
    clicks.push_back({"Tavelo: Racunaj", median([] {}, [&] { find<Button>(window, "Command1")->click(); })});
}

void timeVovezuzod(std::vector<Click>& clicks)
{
    form::Program program(vovezuzod::program);
    auto& window = program.start<vovezuzod::Form1>();
    const char* bands[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
    const int picks[] = {4, 7, 2, 0};
    // The four indexes go to the four lists in order: Combo1 gets 4, Combo2 gets 7, Combo3 gets 2,
    // Combo4 gets 0.
    for (int i = 0; i < 4; ++i)
        find<ComboBox>(window, bands[i])->setListIndex(picks[i]);
    clicks.push_back({"vovezuzod: Računaj", median([] {}, [&] { find<Button>(window, "Command3")->click(); })});
    // Clicked once, untimed, before the inputs for the second measured action are set.
    find<Button>(window, "Command1")->click();
    find<TextBox>(window, "Text1")->setText("4.7");
    find<ComboBox>(window, "Combo5")->setListIndex(1);
    find<ComboBox>(window, "Combo6")->setListIndex(0);
    clicks.push_back({"vovezuzod: Prikaži 4.7 kΩ", median([] {}, [&] { find<Button>(window, "Command2")->click(); })});
}

void timeQuillet(std::vector<Click>& clicks)
{
    form::Program program(quillet::program);
    auto& window = program.start<quillet::Form1>();
    // Command3 and Command4 are each clicked once, untimed, before their conversion's input is
    // set; only the Command1 and Command2 clicks are timed.
    find<Button>(window, "Command3")->click();
    find<TextBox>(window, "Text1")->setText("1111111111111111");
    clicks.push_back({"Quillet: sixteen 1s to decimal", median([] {}, [&] { find<Button>(window, "Command1")->click(); })});
    find<Button>(window, "Command4")->click();
    find<TextBox>(window, "Text2")->setText("65535");
    clicks.push_back({"Quillet: 65535 to binary", median([] {}, [&] { find<Button>(window, "Command2")->click(); })});
}

void timeLirof(std::vector<Click>& clicks)
{
    // A new program each run: a lesson window is made on its first opening, which costs most.
    std::optional<form::Program> program;
    clicks.push_back({"Lirof: every window opened",
                      median(
                          [&] {
                              // The old program is destroyed before the new one is made, so each
                              // timed span starts with none of the lesson windows made yet.
                              program.reset();
                              program.emplace(lirof::program);
                              program->start<lirof::Form1>();
                          },
                          [&] {
                              // All seven windows are opened in one timed span, so the figure is
                              // their total, not a time per window.
                              program->show<lirof::MDIForm1>();
                              program->show<lirof::Dialog>();
                              program->show<lirof::Dialog1>();
                              program->show<lirof::Dialog2>();
                              program->show<lirof::Form2>();
                              program->show<lirof::Dialog3>();
                              program->show<lirof::Dialog4>();
                          })});
}

void timeWembro(std::vector<Click>& clicks)
{
    form::Program program(wembro::program);
    auto& window = program.start<wembro::Form1>();
    std::optional<form::testing::ScriptedDialogs> answers;
    clicks.push_back({"Wembro: ten answers",
                      median(
                          [&] {
                              // The click uses up the queued answers, so every run builds a fresh
                              // ScriptedDialogs with ten answers, outside the timed span.
                              answers.reset();
                              answers.emplace();
                              for (const char* answer : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                                  answers->answer(answer);
                          },
                          [&] { find<Button>(window, "Command1")->click(); })});
}

void timeVjezbe(std::vector<Click>& clicks)
{
    form::Program program(vjezbe::program);
    program.start<vjezbe::Form1>();
    auto& window = program.window<vjezbe::Form2>();
    program.show(window);
    // A task checked with its worked solution, the longest there is: sixteen divisions.
    const vjezbe::Task task = vjezbe::makeTask(vjezbe::ConversionGiven{2, false, 65535});
    const auto newTask = [&] {
        // Each run starts a new practice with the one task and the answer 1, so the timed check
        // repeats from the same state.
        window.begin(vjezbe::Practice(vjezbe::Series{vjezbe::defaultSettings(1), {task}}));
        find<TextBox>(window, "Answer")->setText("1");
    };
    const auto check = [&] { find<Button>(window, "Check")->click(); };
    clicks.push_back({"Vjezbe: wrong answer, 16 divisions", median(newTask, check)});
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The offscreen platform warns on every window raised; the table is all this prints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // With nothing queued here, any prompt during the timings is answered with an empty string and
    // any question with no, so none of them waits for a reply.
    form::testing::ScriptedDialogs noOneAnswers;
    std::vector<Click> clicks;
    timeTavelo(clicks);
    timeVovezuzod(clicks);
    timeQuillet(clicks);
    timeLirof(clicks);
    timeWembro(clicks);
    timeVjezbe(clicks);
    QTextStream out(stdout);
    // Each timer adds at least one row, so clicks is never empty and slowest points at a real row.
    const auto slowest = std::max_element(clicks.begin(), clicks.end(),
                                          [](const Click& a, const Click& b) { return a.milliseconds < b.milliseconds; });
    out << "Median of " << runs << " runs, from the click to the windows painted again (target: under "
        << targetMilliseconds << " ms each)\n";
    // A width of -34 pads the label left-aligned to 34 columns; the time takes 7 columns with 3
    // decimals, as in "  1.234".
    for (const Click& click : clicks)
        out << QString("  %1 %2 ms %3\n")
                   .arg(click.what, -34)
                   .arg(click.milliseconds, 7, 'f', 3)
                   .arg(click.milliseconds < targetMilliseconds ? "holds" : "OVER");
    out << "Slowest: " << slowest->what << ", " << QString::number(slowest->milliseconds, 'f', 3) << " ms\n";
    return 0;
}
