#include "program.h"

#include "dialogs.h"
#include "first_frame.h"
#include "translations.h"
#include "value.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>

namespace form {
namespace {

Program* currentProgram = nullptr;

// Screen readers announce the programs' windows as windows, not as anonymous panes.
QAccessibleInterface* windowsAsWindows(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<Form*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

Program::Program(const ProgramInfo& info)
    : info_(info)
    , previous_(currentProgram)
    , failuresBefore_(form::unhandledFailures())
{
    currentProgram = this;
    stopEvents(false);
    QApplication::setApplicationName(info.title);
    QApplication::setApplicationDisplayName(info.title);
    QApplication::setApplicationVersion(info.version);
    // The programs decide themselves when they end (hidden windows count).
    QApplication::setQuitOnLastWindowClosed(false);
    static const bool accessible = (QAccessible::installFactory(windowsAsWindows), true);
    Q_UNUSED(accessible);
    // One look everywhere, so face colours show as the windows describe them.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // The windows' own font is everybody's: a control starts out in the default font before it
    // takes its window's, and each font set up costs start-up time.
    QApplication::setFont(WindowProps().font);
}

Program::~Program()
{
    ended_ = true; // the windows go with the program; their going ends nothing further
    stopEvents(true);
    for (auto& [kind, window] : windows_)
        delete window.data();
    currentProgram = previous_;
    stopEvents(previous_ && previous_->ended_);
}

Program& Program::current()
{
    Q_ASSERT(currentProgram);
    return *currentProgram;
}

void Program::show(Form& window)
{
    window.placeOnce();
    window.show();
    window.activateWindow();
}

void Program::end()
{
    if (ended_)
        return;
    ended_ = true;
    stopEvents(true);
    for (auto& [kind, window] : windows_)
        if (window) {
            window->hide();
            window->deleteLater();
        }
    if (running_)
        QCoreApplication::exit(0);
}

void Program::adopt(Form* window)
{
    QObject::connect(window, &QObject::destroyed, window, [this](QObject* gone) { windowGone(gone); });
}

void Program::replace(QWidget& old, Form& made)
{
    if (&old == main_)
        main_ = &made;
    if (old.isVisible()) {
        made.placeOnce();
        made.setGeometry(old.geometry());
        show(made);
    }
    old.hide();
    old.deleteLater();
}

void Program::windowGone(QObject* window)
{
    if (ended_)
        return;
    // It is no longer a Form; forget it before anything else touches the windows.
    for (auto& [kind, slot] : windows_)
        if (slot.data() == window)
            slot.clear();
    if (window == main_) {
        main_ = nullptr;
        if (info_.rule == EndRule::MainWindowClosed) {
            end();
            return;
        }
    }
    for (auto& [kind, slot] : windows_)
        if (slot)
            return;
    end();
}

int Program::run()
{
    Form* first = info_.start ? &info_.start(*this) : nullptr;
    // A start-up measurement asks the program to leave once its first window is painted.
    if (qEnvironmentVariableIsSet("FORM_EXIT_WHEN_SHOWN")) {
        if (first && first->isVisible())
            new LeaveAfterFirstFrame(first);
        else
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    running_ = true;
    const int code = ended_ ? 0 : QApplication::exec();
    running_ = false;
    return code;
}

int runProgram(int argc, char* argv[], const ProgramInfo& info)
{
    QApplication application(argc, argv);
    useLanguage(chosenLanguage());
    Program program(info);
    return program.run();
}

QString todayShortDate() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

} // namespace form
