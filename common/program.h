#pragma once

// A running program: its windows, one instance per kind, created on first use; its end.

#include "form.h"

#include <QPointer>

#include <map>
#include <typeindex>

namespace form {

enum class EndRule {
    NoWindowLeft,     // the program ends when none of its windows exists, hidden ones included
    MainWindowClosed, // closing the start-up window also ends it while hidden windows exist
};

class Program {
public:
    // Becomes the current program until it is destroyed; its windows go with it.
    Program(const QString& title, const QString& version, EndRule rule = EndRule::NoWindowLeft);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static Program& current();
    const QString& title() const { return title_; }

    // The one window of kind W: created hidden and loaded on first use, re-created after
    // its close box destroyed it.
    template <class W> W& window()
    {
        QPointer<Form>& slot = windows_[std::type_index(typeid(W))];
        if (!slot) {
            auto* created = new W;
            slot = created;
            adopt(created);
            runHandler([created] { created->Form_Load(); });
        }
        return static_cast<W&>(*slot);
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
    // Starts and runs until the program ends.
    template <class Main> int run()
    {
        start<Main>();
        return exec();
    }

    void show(Form& window); // modeless; the first show places the window
    template <class W> W& show()
    {
        W& shown = window<W>();
        show(shown);
        return shown;
    }
    void end();              // every window goes at once; no further events
    bool ended() const { return ended_; }
    // Failures that no handler trapped and the runtime reported in its own words.
    int unhandledFailures() const { return unhandledFailures_; }
    void countUnhandledFailure() { ++unhandledFailures_; }

private:
    void adopt(Form* window);
    void windowGone(std::type_index kind, QObject* window);
    int exec();

    QString title_;
    EndRule rule_;
    std::map<std::type_index, QPointer<Form>> windows_;
    const QObject* main_ = nullptr; // identity only: it may already be gone
    Program* previous_;
    bool ended_ = false;
    bool running_ = false;
    int unhandledFailures_ = 0;
};

// Today's date in the user's short date form.
QString todayShortDate();

} // namespace form
