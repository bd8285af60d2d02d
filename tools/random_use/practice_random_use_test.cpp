#include "practice.h"
#include "random_use.h"
#include "scripted_paper.h"
#include "store.h"
#include "vjezbe.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <iostream>

namespace {

// The series finished and the names typed are kept in a folder of the test's own.
class OwnFolders {
public:
    OwnFolders() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.filePath("settings")); }
    ~OwnFolders()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

private:
    QTemporaryDir folder_;
    vjezbe::ScopedRecordStore store_{folder_.filePath(QStringLiteral("data"))};
};

// A pass through a series of five, every third task answered wrongly.
vjezbe::Practice finishedPass(std::uint32_t number)
{
    vjezbe::SeriesSettings settings = vjezbe::defaultSettings(number);
    settings.length = 5;
    vjezbe::Practice practice(*vjezbe::makeSeries(settings));
    for (std::size_t i = 0; !practice.finished(); ++i) {
        std::vector<vjezbe::Answer> answers;
        for (const vjezbe::AnswerField& field : practice.task().fields)
            answers.push_back({i % 3 == 1 ? "0" : field.rightText,
                               field.kind == vjezbe::FieldKind::Bands
                                   ? std::vector<int>{field.picks.first, field.picks.second, field.picks.multiplierRow,
                                                      field.picks.tolerance}
                                   : std::vector<int>{field.picks.tolerance}});
        practice.answer(answers);
        practice.next();
    }
    return practice;
}

} // namespace

TEST(VjezbeRandomUse, NoActionSequenceBreaksThePractice)
{
    // The worksheets' file and print dialogs are answered with Cancel.
    vjezbe::testing::ScriptedPaperDialogs paper;
    OwnFolders folders;
    const auto report = form::testing::useRandomly(vjezbe::program, 2024, 4000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0) << "closing a task window goes back to the start window";
    EXPECT_GT(report.clicks, 1000);
    EXPECT_GT(report.typings, 500);
    EXPECT_GT(report.picks, 300);
    EXPECT_GT(report.reopenings, 20) << "series are left and the start window shown again";
    EXPECT_GT(report.messages, 50) << "refused settings meet the start window's own messages";
}

// The worksheets' window from its start: groups, codes typed anyhow, the key, and the preview,
// the print and the file dialogs (answered with Cancel, then with a file and a printer).
TEST(VjezbeRandomUse, NoActionSequenceBreaksTheWorksheets)
{
    QTemporaryDir folder;
    vjezbe::testing::ScriptedPaperDialogs paper;
    OwnFolders folders;
    form::ProgramInfo fromWorksheets = vjezbe::program;
    fromWorksheets.start = [](form::Program& program) -> form::Form& {
        vjezbe::Form1& start = program.start<vjezbe::Form1>();
        program.window<vjezbe::Form4>().open(vjezbe::defaultSettings(321));
        program.show<vjezbe::Form4>();
        return start;
    };
    const auto cancelled = form::testing::useRandomly(fromWorksheets, 55, 2000);
    std::cout << cancelled << '\n';
    EXPECT_EQ(cancelled.unhandledFailures, 0);
    // How often the dialogs come up varies from run to run, since a series started from the start
    // window behind takes a newly drawn number (not reproducible by design): 19 to 28 in 2,000
    // actions seen; the bound only says that they are reached.
    std::cout << paper.fileDialogs + paper.printDialogs + paper.previews << " paper dialogs\n";
    EXPECT_GT(paper.fileDialogs + paper.printDialogs + paper.previews, 8);
    paper.savePath = folder.filePath(QStringLiteral("listovi.pdf"));
    paper.printPath = folder.filePath(QStringLiteral("stampa.pdf"));
    const auto answered = form::testing::useRandomly(fromWorksheets, 56, 600);
    std::cout << answered << '\n';
    EXPECT_EQ(answered.unhandledFailures, 0);
    EXPECT_TRUE(QFile::exists(paper.savePath) || QFile::exists(paper.printPath));
}

// Random answers seldom finish a series, so a second run starts each time from the summary of
// one answered wrongly throughout: the missed tasks again, a new series, the way out.
TEST(VjezbeRandomUse, NoActionSequenceBreaksTheSummary)
{
    form::ProgramInfo fromSummary = vjezbe::program;
    fromSummary.start = [](form::Program& program) -> form::Form& {
        vjezbe::Form1& start = program.start<vjezbe::Form1>();
        vjezbe::SeriesSettings settings = vjezbe::defaultSettings(99);
        settings.length = 5;
        vjezbe::Practice practice(*vjezbe::makeSeries(settings));
        while (!practice.finished()) {
            practice.answer(std::vector<vjezbe::Answer>(practice.task().fields.size(), {"0", {0, 0, 0, 0}}));
            practice.next();
        }
        program.window<vjezbe::Form3>().showSummary(practice);
        program.show<vjezbe::Form3>();
        start.hide();
        return start;
    };
    vjezbe::testing::ScriptedPaperDialogs paper;
    OwnFolders folders;
    const auto report = form::testing::useRandomly(fromSummary, 777, 3000);
    std::cout << report << '\n';
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_EQ(report.invisibleRuns, 0) << "closing the summary goes back to the start window";
    // About one start in 60 actions: Nova serija goes on to a new series, and leaving a series asks.
    EXPECT_GT(report.starts, 30);
    EXPECT_GT(report.questions, 20) << "leaving a series is asked about, and answered both ways";
}

// Moji rezultati over three kept series: the list, the reports in the preview, the CSV export
// (answered with Cancel, then with a file), the way out.
TEST(VjezbeRandomUse, NoActionSequenceBreaksMyResults)
{
    QTemporaryDir folder;
    vjezbe::testing::ScriptedPaperDialogs paper;
    OwnFolders folders;
    form::ProgramInfo fromResults = vjezbe::program;
    fromResults.start = [](form::Program& program) -> form::Form& {
        vjezbe::Form1& start = program.start<vjezbe::Form1>();
        for (const std::uint32_t number : {5u, 6u, 7u})
            program.window<vjezbe::Form3>().showSummary(finishedPass(number));
        program.window<vjezbe::Form3>().hide();
        program.window<vjezbe::Form5>().open({});
        program.show<vjezbe::Form5>();
        return start;
    };
    const auto cancelled = form::testing::useRandomly(fromResults, 91, 1200);
    std::cout << cancelled << '\n';
    EXPECT_EQ(cancelled.unhandledFailures, 0);
    EXPECT_GT(paper.previews, 5) << "reports were opened";
    paper.savePath = folder.filePath(QStringLiteral("rezultati.csv"));
    const auto answered = form::testing::useRandomly(fromResults, 92, 1200);
    std::cout << answered << '\n';
    EXPECT_EQ(answered.unhandledFailures, 0);
    EXPECT_TRUE(QFile::exists(paper.savePath));
}
