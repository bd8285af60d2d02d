#include "random_use.h"

#include "dialogs.h"
#include "testing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <typeindex>

namespace form::testing {
namespace {

using Random = std::mt19937;

int below(Random& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

// What pupils type: digits, signs, points, commas, exponents, letters, blanks and č ć š ž đ.
QString anyText(Random& random)
{
    static const QStringList pieces = {"0", "1", "2", "7", "8", "9", "10", "4,7", "2.5", ".", ",", "-", "+",
                                       "E", "e5", "E+308", "e400", "k", "M", "abc", " ", "č", "ć", "š",
                                       "ž", "đ", "Š", "1e-400", "99999", "0-1", "1111111111111111", "777"};
    QString text;
    const int count = below(random, 7);
    for (int i = 0; i < count; ++i)
        text += pieces[below(random, int(pieces.size()))];
    return text;
}

// A long run of digits, sometimes with a point and an exponent in it.
QString longText(Random& random)
{
    static const QStringList tails = {"", ",5", ".25e308", "E-999", "čćšžđ"};
    return QString(100 + below(random, 400), QLatin1Char("0179"[below(random, 4)])) + tails[below(random, 5)];
}

class RandomDialogs final : public Dialogs {
public:
    RandomDialogs(Random& random, RandomUseReport& report)
        : random_(random)
        , report_(report)
    {
    }
    void message(const QString&, const QString&) override { ++report_.messages; }
    QString prompt(const QString&, const QString&, const QString&) override
    {
        ++report_.prompts;
        if (below(random_, 6) == 0)
            return {}; // Cancel
        return below(random_, 15) == 0 ? longText(random_) : anyText(random_);
    }
    bool question(const QString&, const QString&) override
    {
        ++report_.questions;
        return below(random_, 2) == 0;
    }

private:
    Random& random_;
    RandomUseReport& report_;
};

template <class W> QList<QPointer<W>> visible(const QList<Form*>& windows)
{
    QList<QPointer<W>> found;
    for (Form* window : windows)
        for (W* control : window->findChildren<W*>())
            if (control->isVisible() && control->isEnabled())
                found << control;
    return found;
}

QList<Form*> visibleWindows()
{
    QList<Form*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible())
            windows << form;
    // The application keeps its windows unordered; a fixed order lets a seed replay a run.
    std::sort(windows.begin(), windows.end(), [](Form* a, Form* b) {
        return std::strcmp(typeid(*a).name(), typeid(*b).name()) < 0;
    });
    return windows;
}

enum class Action { Click, KeyPress, Type, Pick, Tab, EnterOrEscape, Close };

// What a pupil does next, and how often in a hundred actions.
constexpr std::pair<Action, int> actionWeights[] = {
    {Action::Click, 35},    // a visible button clicked with the mouse
    {Action::KeyPress, 7},  // a button focused and pressed from the keyboard
    {Action::Type, 20},     // a text box typed or pasted into
    {Action::Pick, 15},     // a list entry picked
    {Action::Tab, 13},      // the focus moved on or back
    {Action::EnterOrEscape, 6},
    {Action::Close, 4},     // a window closed by its close box
};

Action nextAction(Random& random)
{
    int roll = below(random, 100);
    for (const auto& [action, weight] : actionWeights) {
        if (roll < weight)
            return action;
        roll -= weight;
    }
    return Action::Click;
}

} // namespace

RandomUseReport useRandomly(const ProgramInfo& info, std::uint32_t seed, int actions)
{
    Random random(seed);
    RandomUseReport report;
    RandomDialogs dialogs(random, report);
    ScopedDialogs answering(dialogs);

    std::unique_ptr<Program> program;
    // The kinds of window seen on the screen in this run, and those on it now: a kind that comes
    // back after it had gone is a window closed (or hidden) and opened again.
    std::set<std::type_index> seen;
    std::set<std::type_index> onScreen;
    auto noteWindows = [&] {
        std::set<std::type_index> now;
        for (Form* window : visibleWindows())
            now.insert(std::type_index(typeid(*window)));
        for (const std::type_index& kind : now)
            if (!onScreen.contains(kind) && seen.contains(kind))
                ++report.reopenings;
        seen.insert(now.begin(), now.end());
        onScreen = now;
    };
    auto startAgain = [&] {
        program.reset();
        program = std::make_unique<Program>(info);
        info.start(*program);
        ++report.starts;
        seen.clear();
        onScreen.clear();
        noteWindows();
    };
    startAgain();

    for (; report.actions < actions; ++report.actions) {
        if (program->ended()) {
            report.unhandledFailures += program->unhandledFailures();
            startAgain();
        }
        const QList<Form*> windows = visibleWindows();
        if (windows.isEmpty()) {
            // Nothing left on the screen for a pupil to use, though the program runs on.
            ++report.invisibleRuns;
            program->end();
            continue;
        }

        switch (nextAction(random)) {
        case Action::Click: {
            const auto buttons = visible<QAbstractButton>(windows);
            if (!buttons.isEmpty())
                if (QPointer<QAbstractButton> button = buttons[below(random, int(buttons.size()))]) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    ++report.clicks;
                }
            break;
        }
        case Action::KeyPress: {
            // A button reached with the keyboard: focused, then Space (or Enter, which a plain
            // button ignores unless it is a default button).
            const auto buttons = visible<QAbstractButton>(windows);
            if (!buttons.isEmpty())
                if (QPointer<QAbstractButton> button = buttons[below(random, int(buttons.size()))]) {
                    button->setFocus();
                    QTest::keyClick(button, below(random, 3) == 0 ? Qt::Key_Return : Qt::Key_Space);
                    ++report.keys;
                }
            break;
        }
        case Action::Type: {
            const auto boxes = visible<QLineEdit>(windows);
            if (!boxes.isEmpty())
                if (QPointer<QLineEdit> box = boxes[below(random, int(boxes.size()))]) {
                    box->setFocus();
                    if (below(random, 4) == 0)
                        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                    if (below(random, 5) == 0)
                        QTest::keyClick(box, Qt::Key_Backspace);
                    if (below(random, 20) == 0) {
                        // Pasted from elsewhere: far longer than anyone types.
                        QApplication::clipboard()->setText(longText(random));
                        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        typeText(box, anyText(random));
                    }
                    if (box && below(random, 6) == 0)
                        QTest::keyClick(box, Qt::Key_Return);
                    ++report.typings;
                }
            break;
        }
        case Action::Pick: {
            const auto lists = visible<ComboBox>(windows);
            if (!lists.isEmpty())
                if (QPointer<ComboBox> list = lists[below(random, int(lists.size()))]; list && list->count() > 0) {
                    list->setFocus();
                    const int how = below(random, 4);
                    if (how == 0)
                        QTest::keyClick(list, below(random, 2) ? Qt::Key_Down : Qt::Key_Up);
                    else if (how == 1)
                        pick(list, below(random, list->count())); // through the opened list, by mouse
                    else
                        Q_EMIT list->activated(below(random, list->count()));
                    if (list && list->view()->isVisible())
                        list->hidePopup();
                    ++report.picks;
                }
            break;
        }
        case Action::Tab: {
            Form* window = windows[below(random, int(windows.size()))];
            window->activateWindow();
            QTest::keyClick(window, Qt::Key_Tab, below(random, 4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case Action::EnterOrEscape: {
            // Enter or Escape wherever the focus happens to be.
            Form* window = windows[below(random, int(windows.size()))];
            QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(focus, below(random, 2) ? Qt::Key_Escape : Qt::Key_Return);
            ++report.keys;
            break;
        }
        case Action::Close:
            windows[below(random, int(windows.size()))]->close();
            ++report.closes;
            break;
        }
        QCoreApplication::processEvents();
        if (!program->ended())
            noteWindows();
    }
    report.unhandledFailures += program->unhandledFailures();
    return report;
}

} // namespace form::testing
