#include "program.h"

#include "dialogs.h"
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

QString failureText(Failure failure)
{
    switch (failure) {
    case Failure::DivisionByZero: return QStringLiteral("Dijeljenje nulom.");
    case Failure::Overflow: return QStringLiteral("Prekoračenje: broj je prevelik.");
    case Failure::TypeMismatch: return QStringLiteral("Neodgovarajući tip podatka.");
    case Failure::IndexOutOfRange: return QStringLiteral("Indeks je izvan dozvoljenog opsega.");
    }
    return {};
}

void reportUnhandled(const QString& what)
{
    Program& program = Program::current();
    program.countUnhandledFailure();
    messageBox(QStringLiteral("Greška u radu programa: %1\nProgram nastavlja s radom.").arg(what), program.title());
}

// Screen readers announce the programs' windows as windows, not as anonymous panes.
QAccessibleInterface* windowsAsWindows(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<Form*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void runHandler(const std::function<void()>& handler)
{
    if (currentProgram && currentProgram->ended())
        return;
    try {
        handler();
    } catch (const Error& error) {
        reportUnhandled(failureText(error.failure()));
    } catch (const std::exception&) {
        reportUnhandled(QStringLiteral("neočekivana greška."));
    }
}

Program::Program(const QString& title, const QString& version, EndRule rule)
    : title_(title)
    , rule_(rule)
    , previous_(currentProgram)
{
    currentProgram = this;
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setApplicationVersion(version);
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
    for (auto& [kind, window] : windows_)
        delete window.data();
    currentProgram = previous_;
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
        if (rule_ == EndRule::MainWindowClosed) {
            end();
            return;
        }
    }
    for (auto& [kind, slot] : windows_)
        if (slot)
            return;
    end();
}

int Program::exec()
{
    // A start-up measurement asks the program to leave as soon as its first window is up.
    if (qEnvironmentVariableIsSet("FORM_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    running_ = true;
    const int code = ended_ ? 0 : QApplication::exec();
    running_ = false;
    return code;
}

QString todayShortDate() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

} // namespace form
