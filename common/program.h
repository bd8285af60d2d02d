#pragma once

// A running program: its windows, one instance per kind, created on first use; its end.

#include "form.h"

#include <QPointer>

#include <functional>
#include <map>
#include <typeindex>
#include <utility>

namespace form {

enum class EndRule {
    NoWindowLeft,     // the program ends when none of its windows exists, hidden ones included
    MainWindowClosed, // closing the start-up window also ends it while hidden windows exist
};

class Program;

// What a program is, once for its main(), its tests and the tools: title, version, end rule, and
// how it starts (creates, loads and shows its start-up window).
struct ProgramInfo {
    QString title;
    QString version;
    EndRule rule = EndRule::NoWindowLeft;
    std::function<Form&(Program&)> start = {};
};

// The start of a program whose start-up window is Main.
template <class Main> std::function<Form&(Program&)> startingWith();

class Program {
public:
    // Becomes the current program until it is destroyed; its windows go with it.
    explicit Program(const ProgramInfo& info);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static Program& current();
    const QString& title() const { return info_.title; }

    // The one window of kind W: created hidden and loaded on first use, re-created after
    // its close box destroyed it.
    template <class W> W& window()
    {
        QPointer<QWidget>& slot = windows_[std::type_index(typeid(W))];
        if (!slot) {
            auto* created = new W;
            slot = created;
            adopt(created);
            runHandler([created] { created->Form_Load(); });
        }
        return static_cast<W&>(*slot.data());
    }
    // The window of kind W made anew (in a language just chosen, say) in the place of the one
    // there: the old one is hidden and goes once its events are done; the new one takes its part
    // (the start-up window's too) and is shown where the old one was shown.
    template <class W> W& renew()
    {
        const QPointer<QWidget> old = std::exchange(windows_[std::type_index(typeid(W))], nullptr);
        W& made = window<W>();
        if (old)
            replace(*old, made);
        return made;
    }
    template <class W> W* existing() const
    {
        const auto found = windows_.find(std::type_index(typeid(W)));
        return found == windows_.end() ? nullptr : static_cast<W*>(found->second.data());
    }

    // Creates, loads and shows the start-up window.
    template <class Main> Main& start()
    {
        Main& main = window<Main>();
        main_ = &main;
        show(main);
        return main;
    }
    // Starts as its description says and runs until the program ends.
    int run();

    void show(Form& window); // modeless; the first show places the window
    template <class W> W& show()
    {
        W& shown = window<W>();
        show(shown);
        return shown;
    }
    void end(); // every window goes at once; no further events
    bool ended() const { return ended_; }
    // Failures that no handler trapped and the runtime reported in its own words, in its run.
    int unhandledFailures() const { return form::unhandledFailures() - failuresBefore_; }

private:
    void adopt(Form* window);
    void replace(QWidget& old, Form& made);
    void windowGone(QObject* window);

    ProgramInfo info_;
    // Held as plain widgets: a window being destroyed is no longer of its own kind.
    std::map<std::type_index, QPointer<QWidget>> windows_;
    const QObject* main_ = nullptr; // identity only: it may already be gone
    Program* previous_;
    bool ended_ = false;
    bool running_ = false;
    int failuresBefore_ = 0;
};

template <class Main> std::function<Form&(Program&)> startingWith()
{
    return [](Program& program) -> Form& { return program.start<Main>(); };
}

// A program's main(): the application, the program, its run.
int runProgram(int argc, char* argv[], const ProgramInfo& info);

// Today's date in the user's short date form.
QString todayShortDate();

} // namespace form
