// Renders every window of every program, in the states each program offers, to PNG files;
// with --icons, only each program's icon (for installing). With --language, in that language
// (bs, hr, sr, en, or "pseudo", which marks every translated text); with --check, writes nothing
// and fails naming each text not seen whole in its control (in pseudo, each text not translated).
//   snapshot [--icons] [--language L] [--check] [folder]

#include "lirof.h"
#include "quillet.h"
#include "tavelo.h"
#include "vjezbe.h"
#include "vovezuzod.h"
#include "wembro.h"

#include "snapshots.h"
#include "testing.h"

#include "text_checks.h"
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

class ProgramSink : public form::SnapshotSink {
public:
    void setProgram(const QString& program) { program_ = program; }
    const QStringList& failures() const { return failures_; }

protected:
    QString program_;
    QStringList failures_;
};

// Writes each window as "<program>-<name>.png", or only each program's icon in icon mode.
class PngSink final : public ProgramSink {
public:
    PngSink(QDir folder, bool iconsOnly)
        : folder_(std::move(folder))
        , iconsOnly_(iconsOnly)
    {
    }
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
};

// Checks each window's texts as it is shown: whole in their controls, or marked as translated.
class CheckSink final : public ProgramSink {
public:
    explicit CheckSink(bool marking)
        : marking_(marking)
    {
    }
    void take(const QString& name, QWidget& window) override
    {
        window.show();
        QApplication::processEvents();
        for (const QString& text : marking_ ? checks::unmarkedTexts(window) : checks::unfitTexts(window))
            failures_ << program_ + "-" + name + " " + text;
    }
    void takePdf(const QString&, const QString&, const QList<int>&) override {}

private:
    bool marking_;
};

void render(ProgramSink& sink, const form::ProgramInfo& info, void (*snapshots)(form::SnapshotSink&))
{
    form::Program program(info);
    sink.setProgram(info.title);
    snapshots(sink);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const auto option = [&](const QString& name) { return arguments.removeAll(name) > 0; };
    const bool iconsOnly = option(QStringLiteral("--icons"));
    const bool checking = option(QStringLiteral("--check"));
    bool marking = false;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language")); at >= 0) {
        const QString chosen = arguments.value(at + 1);
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
        marking = chosen == QLatin1String("pseudo");
        if (marking) {
            checks::installMarking();
        } else if (const auto language = language::fromCode(chosen.toStdString())) {
            form::useLanguage(*language);
        } else {
            QTextStream(stderr) << "unknown language " << chosen << " (bs, hr, sr, en, pseudo)\n";
            return 2;
        }
    }
    const QString folder = arguments.value(0, QStringLiteral("snapshots"));
    // No one is there to answer: a box is passed over and a prompt cancelled.
    form::testing::ScriptedDialogs noOneAnswers;
    std::unique_ptr<ProgramSink> sink;
    if (checking) {
        sink = std::make_unique<CheckSink>(marking);
    } else {
        QDir().mkpath(folder);
        sink = std::make_unique<PngSink>(QDir(folder), iconsOnly);
    }
    render(*sink, tavelo::program, tavelo::snapshots);
    render(*sink, vovezuzod::program, vovezuzod::snapshots);
    render(*sink, quillet::program, quillet::snapshots);
    render(*sink, lirof::program, lirof::snapshots);
    render(*sink, wembro::program, wembro::snapshots);
    render(*sink, vjezbe::program, vjezbe::snapshots);
    for (const QString& failure : sink->failures())
        QTextStream(stderr) << (checking ? "" : "could not write ") << failure << '\n';
    return sink->failures().isEmpty() ? 0 : 1;
}
