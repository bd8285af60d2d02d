// Renders every window of every program, in the states each program offers, to PNG files.

#include "lirof.h"
#include "quillet.h"
#include "tavelo.h"
#include "vovezuzod.h"
#include "wembro.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

namespace {

class PngSink final : public form::SnapshotSink {
public:
    explicit PngSink(QDir folder)
        : folder_(std::move(folder))
    {
    }
    void setProgram(const QString& program) { program_ = program; }

    void take(const QString& name, QWidget& window) override
    {
        window.show();
        QApplication::processEvents();
        const QString file = folder_.filePath(program_ + "-" + name + ".png");
        if (!window.grab().save(file))
            failures_ << file;
        else
            QTextStream(stdout) << file << '\n';
    }
    const QStringList& failures() const { return failures_; }

private:
    QDir folder_;
    QString program_;
    QStringList failures_;
};

template <class Render> void render(PngSink& sink, const QString& title, const QString& version, form::EndRule rule, Render snapshots)
{
    form::Program program(title, version, rule);
    sink.setProgram(title);
    snapshots(sink);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots");
    QDir().mkpath(folder);
    PngSink sink{QDir(folder)};
    render(sink, tavelo::title, tavelo::version, tavelo::endRule, tavelo::snapshots);
    render(sink, vovezuzod::title, vovezuzod::version, vovezuzod::endRule, vovezuzod::snapshots);
    render(sink, quillet::title, quillet::version, quillet::endRule, quillet::snapshots);
    render(sink, lirof::title, lirof::version, lirof::endRule, lirof::snapshots);
    render(sink, wembro::title, wembro::version, wembro::endRule, wembro::snapshots);
    for (const QString& failure : sink.failures())
        QTextStream(stderr) << "could not write " << failure << '\n';
    return sink.failures().isEmpty() ? 0 : 1;
}
