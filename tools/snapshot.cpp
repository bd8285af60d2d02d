// Renders every window of every program, in the states each program offers, to PNG files;
// with --icons, only each program's icon (for installing).

#include "lirof.h"
#include "quillet.h"
#include "tavelo.h"
#include "vjezbe.h"
#include "vovezuzod.h"
#include "wembro.h"

#include "snapshots.h"
#include "testing.h"

#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QTextStream>
#include <QWidget>

// Each program's windows in the states worth showing (its snapshots.cpp, which no shipped program
// links).
namespace tavelo {
void snapshots(form::SnapshotSink& sink);
}
namespace vovezuzod {
void snapshots(form::SnapshotSink& sink);
}
namespace quillet {
void snapshots(form::SnapshotSink& sink);
}
namespace lirof {
void snapshots(form::SnapshotSink& sink);
}
namespace wembro {
void snapshots(form::SnapshotSink& sink);
}
namespace vjezbe {
void snapshots(form::SnapshotSink& sink);
}

namespace {

// Writes each window as "<program>-<name>.png", or only each program's icon in icon mode.
class PngSink final : public form::SnapshotSink {
public:
    PngSink(QDir folder, bool iconsOnly)
        : folder_(std::move(folder))
        , iconsOnly_(iconsOnly)
    {
    }
    void setProgram(const QString& program) { program_ = program; }

    void take(const QString& name, QWidget& window) override
    {
        if (iconsOnly_) {
            if (name == QLatin1String("Form1"))
                save(window.windowIcon().pixmap(256, 256), "ba.razvojnitim." + program_ + ".png");
            return;
        }
        window.show();
        QApplication::processEvents();
        save(window.grab(), program_ + "-" + name + ".png");
    }
    void takePdf(const QString& name, const QString& pdf, const QList<int>& pages) override
    {
        if (iconsOnly_)
            return;
        const QString kept = folder_.filePath(program_ + "-" + name + ".pdf");
        QFile::remove(kept);
        if (!QFile::copy(pdf, kept)) {
            failures_ << kept;
            return;
        }
        QTextStream(stdout) << kept << '\n';
        // Each page as poppler renders it for paper, at a screen's resolution.
        for (int page : pages) {
            const QString prefix = folder_.filePath(QStringLiteral("%1-%2-page%3").arg(program_, name).arg(page));
            const int status = QProcess::execute(
                QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                             QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), kept, prefix});
            if (status != 0)
                failures_ << prefix + ".png";
            else
                QTextStream(stdout) << prefix << ".png\n";
        }
    }
    const QStringList& failures() const { return failures_; }

private:
    void save(const QPixmap& picture, const QString& name)
    {
        const QString file = folder_.filePath(name);
        if (picture.isNull() || !picture.save(file))
            failures_ << file;
        else if (!iconsOnly_)
            QTextStream(stdout) << file << '\n';
    }

    QDir folder_;
    bool iconsOnly_;
    QString program_;
    QStringList failures_;
};

void render(PngSink& sink, const form::ProgramInfo& info, void (*snapshots)(form::SnapshotSink&))
{
    form::Program program(info);
    sink.setProgram(info.title);
    snapshots(sink);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const bool iconsOnly = arguments.value(0) == QLatin1String("--icons");
    // --language xx renders the windows in that language (Bosnian by default).
    QStringList rest = arguments.mid(iconsOnly ? 1 : 0);
    if (rest.value(0) == QLatin1String("--language")) {
        const auto chosen = language::fromCode(rest.value(1).toStdString());
        if (!chosen) {
            QTextStream(stderr) << "unknown language " << rest.value(1) << " (bs, hr, sr, en)\n";
            return 2;
        }
        form::useLanguage(*chosen);
        rest = rest.mid(2);
    }
    const QString folder = rest.value(0, QStringLiteral("snapshots"));
    QDir().mkpath(folder);
    // No one is there to answer: a box is passed over and a prompt cancelled.
    form::testing::ScriptedDialogs noOneAnswers;
    PngSink sink(QDir(folder), iconsOnly);
    render(sink, tavelo::program, tavelo::snapshots);
    render(sink, vovezuzod::program, vovezuzod::snapshots);
    render(sink, quillet::program, quillet::snapshots);
    render(sink, lirof::program, lirof::snapshots);
    render(sink, wembro::program, wembro::snapshots);
    render(sink, vjezbe::program, vjezbe::snapshots);
    for (const QString& failure : sink.failures())
        QTextStream(stderr) << "could not write " << failure << '\n';
    return sink.failures().isEmpty() ? 0 : 1;
}
