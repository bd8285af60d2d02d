/*
 * Drives the practice program's windows by keyboard and clicks to check how a pupil's name, class
 * and finished series are kept, shown and exported. Each test gets its own temporary record store
 * and its own user-scope settings folder, so records and the chosen language never leak between
 * tests or into the real profile. A test calls start() to open the first window, plays a series in
 * code with played(), then hands the result to finish(), which shows the summary window where the
 * record is saved. Reports and CSV files are written through the scripted paper dialogs and read
 * back by pdftotext and Python's csv module. Restarts are simulated by resetting the program and
 * calling start() again.
 */
#include "report.h"
#include "scripted_paper.h"
#include "store.h"
#include "testing.h"
#include "topic_chart.h"
#include "translations.h"
#include "vjezbe.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace form;
using namespace vjezbe;
using form::testing::find;
using form::testing::ScriptedDialogs;
using form::testing::typeText;

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Without the no-break spaces that keep a number with its unit, which text read back turns plain.
QString plain(const QString& text) { return QString(text).replace(QChar(0x00A0), u' ').simplified(); }

// Starts the program, waits for it to end and returns only its standard output decoded as UTF-8;
// standard error is dropped, and a program that cannot start yields an empty string.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text as poppler reads it, blanks and line ends as single blanks.
QString pdfText(const QString& pdf)
{
    // The "-" output argument makes pdftotext write the text to standard output, which run()
    // captures.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .replace(QChar(0x00A0), u' ')
        .simplified();
}

// A finished pass of five binary and parallel tasks: 2 and 4 answered "0", the others rightly.
Practice played(std::uint32_t number)
{
    // With only the binary and parallel bits set, the five tasks are drawn from those two topics
    // alone.
    SeriesSettings settings{.number = number, .level = Level::Easy, .length = 5};
    settings.topics.set(std::size_t(Topic::Binary));
    settings.topics.set(std::size_t(Topic::Parallel));
    Practice practice(*makeSeries(settings));
    // i counts tasks from 0, so indexes 1 and 3 are tasks 2 and 4; every other task gets each
    // field's right text, which gives the "3 od 5" the tests expect.
    for (std::size_t i = 0; !practice.finished(); ++i) {
        std::vector<Answer> answers;
        for (const AnswerField& field : practice.task().fields)
            answers.push_back({i == 1 || i == 3 ? "0" : field.rightText, {}});
        // The answer must be given before next() moves on; the loop ends once the last task has
        // been passed.
        practice.answer(answers);
        practice.next();
    }
    return practice;
}

// Settings and kept series in folders of the test's own.
class PupilRecord : public ::testing::Test {
protected:
    // Members are built in declaration order: folder must exist before store takes a path inside
    // it, and settingsFolder before settingsSet uses it.
    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    ScriptedDialogs dialogs;
    vjezbe::testing::ScriptedPaperDialogs paper;
    // The "data" subfolder is not created here; the first test checks that it does not exist until
    // something is saved.
    ScopedRecordStore store{folder.filePath(QStringLiteral("data"))};
    // Runs during construction, before any test body, so every QSettings in the test reads and
    // writes the temporary folder; the int itself is unused.
    int settingsSet = [this] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        return 0;
    }();
    // Optional so a test can destroy the program and start a new one, simulating a restart against
    // the same store and settings.
    std::optional<Program> program;

    void TearDown() override
    {
        // Checked only when a program was started.
        if (program)
            EXPECT_EQ(program->unhandledFailures(), 0);
        // The windows go first, then the language and the settings path are put back for the tests
        // that follow.
        program.reset();
        useLanguage(language::Language::bs);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    Form1& start()
    {
        // Emplacing again replaces any running program.
        program.emplace(vjezbe::program);
        Form1& window = program->start<Form1>();
        // Keyboard events sent before the window is active could go elsewhere, so each test waits
        // here first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // The summary of a played pass, as the task window hands it on.
    Form3& finish(const Practice& practice)
    {
        // Skips the task window: the summary is filled straight from the given practice and shown,
        // which is the point where the record is written to the store.
        Form3& summary = program->window<Form3>();
        summary.showSummary(practice);
        program->show<Form3>();
        return summary;
    }
};

} // namespace

TEST_F(PupilRecord, TheNameIsRememberedAndTheSeriesKeptAcrossARestart)
{
    Form1& first = start();
    // Nothing has been saved yet, so the store's folder must still be absent.
    EXPECT_FALSE(QFileInfo::exists(recordStore().folder())) << "the store is not touched at start";
    TextBox* name = find<TextBox>(first, "PupilName");
    EXPECT_EQ(name->text(), QString()) << "nobody before";
    name->setFocus();
    typeText(name, QStringLiteral("Ana Anić"));
    // Tab leaves the name box, so the class is typed into a box of its own focus.
    QTest::keyClick(name, Qt::Key_Tab);
    typeText(find<TextBox>(first, "PupilClass"), QStringLiteral("3b"));
    find<TextBox>(first, "Series")->setText(QStringLiteral("4711"));
    // Enter in the class box, not a click on Start, opens the task window.
    QTest::keyClick(find<TextBox>(first, "PupilClass"), Qt::Key_Return);
    ASSERT_TRUE(program->window<Form2>().isVisible()) << "Enter in the class box starts the series";

    // Played in code with the same number as the one typed, so the kept record matches the series
    // the window would give.
    const Practice practice = played(4711);
    Form3& summary = finish(practice);
    // No message box means the save succeeded.
    EXPECT_TRUE(dialogs.boxes.empty());
    const SeriesRecord record = *summary.record();
    EXPECT_EQ(record.name, "Ana Anić");
    EXPECT_EQ(record.className, "3b");
    EXPECT_GT(record.id, 0);
    // Every task with the answer given beside the right one, marked.
    const QString answers = plain(find<ReadOnlyText>(summary, "Answers")->toPlainText());
    // Both sides pass through plain(), so the no-break spaces in the shown text do not break the
    // match.
    for (const TaskRecord& task : record.tasks)
        EXPECT_TRUE(answers.contains(
            plain(QStringLiteral("%1. %2 – %3. Tačan odgovor: %4")
                      .arg(task.number)
                      .arg(qt(task.answer), task.right ? "✓ tačno" : "✗ netačno", qt(task.rightAnswer)))))
            << task.number;
    const QString missed = find<ReadOnlyText>(summary, "Missed")->toPlainText();
    // Task 2, at index 1, was answered "0" by played(), so its first working step must appear
    // among the missed ones.
    EXPECT_TRUE(missed.contains(qt(practice.series().tasks[1].working.front().text))) << "the working of a missed one";

    // The missed ones again are not a series of their own.
    find<Button>(summary, "RepeatMissed")->click();
    // Finishing the repeat of the missed tasks must not add a record; the single kept record below
    // depends on this.
    finish(*practice.missed());
    // Destroys the windows; the store and settings folders survive as fixture members.
    program.reset();

    Form1& again = start();
    EXPECT_EQ(find<TextBox>(again, "PupilName")->text(), "Ana Anić");
    EXPECT_EQ(find<TextBox>(again, "PupilClass")->text(), "3b");
    const form::Outcome<std::vector<SeriesRecord>> kept = recordStore().records();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 1u);
    // The record read back after the restart equals the one the summary saved, field for field.
    EXPECT_EQ(kept->front(), record);
}

TEST_F(PupilRecord, MyResultsByKeyboard)
{
    Form1& first = start();
    find<TextBox>(first, "PupilName")->setText(QStringLiteral("Ana Anić"));
    finish(played(11));
    finish(played(12));
    find<TextBox>(first, "PupilName")->setText(QStringLiteral("Berin"));
    // Saved under another name; the results window must leave it out.
    finish(played(13)); // another pupil's, not shown to Ana
    // Lower case: the results are expected to match the name case-insensitively, while the heading
    // shows it as typed.
    find<TextBox>(first, "PupilName")->setText(QStringLiteral("ana anić"));

    Button* results = find<Button>(first, "Results");
    results->setFocus();
    // Space activates the focused button.
    QTest::keyClick(results, Qt::Key_Space);
    Form5& window = program->window<Form5>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(find<Label>(window, "Heading")->caption(), "Rezultati: ana anić");

    // Newest first, as kept.
    auto* list = find<QTreeWidget>(window, "SeriesList");
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const std::vector<SeriesRecord>& shown = window.shown();
    ASSERT_EQ(shown.size(), 2u);
    // Regenerating from the same number gives the same settings and so the same code; 12 comes
    // before 11 because newer records are listed first.
    EXPECT_EQ(list->topLevelItem(0)->text(1), qt(seriesCode(played(12).series().settings)));
    EXPECT_EQ(list->topLevelItem(1)->text(1), qt(seriesCode(played(11).series().settings)));
    EXPECT_EQ(list->topLevelItem(0)->text(2), "Tačno 3 od 5");

    // The chart's numbers are the kept records' own.
    const std::array<TopicShare, topicCount> expected = topicShares(shown);
    const auto* chart = find<TopicChart>(window, "Chart");
    int asked = 0;
    for (std::size_t topic = 0; topic < std::size_t(topicCount); ++topic) {
        EXPECT_EQ(chart->shares()[topic].right, expected[topic].right);
        EXPECT_EQ(chart->shares()[topic].asked, expected[topic].asked);
        asked += chart->shares()[topic].asked;
        EXPECT_TRUE(chart->accessibleDescription().contains(TopicChart::rowText(Topic(topic), expected[topic])));
    }
    // Two series of five tasks each.
    EXPECT_EQ(asked, 10);
    EXPECT_TRUE(chart->accessibleDescription().contains(QStringLiteral("Binarni brojevi: ")));

    // Down to the older series, Enter: its report in the preview.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(paper.previews, 1);
    EXPECT_EQ(paper.document, "izvještaj");
    EXPECT_TRUE(paper.previewPainted);

    // Tab to Izvezi CSV…: the file a CSV parser reads back as the records.
    paper.savePath = folder.filePath(QStringLiteral("rezultati.csv"));
    QTest::keyClick(list, Qt::Key_Tab);
    // Two Tabs from the list must land on the export button; the next line checks it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), find<Button>(window, "ExportCsv"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // utf-8-sig drops a byte order mark if the file starts with one, and the rows are printed as a
    // JSON array for QJsonDocument to read.
    const QString parsed = run(QStringLiteral("python3"),
                               {QStringLiteral("-c"),
                                QStringLiteral("import csv, json, sys\n"
                                               "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                               "    print(json.dumps(list(csv.reader(f))))")
                                    .toUtf8()
                                    .constData(),
                                paper.savePath});
    const QJsonArray rows = QJsonDocument::fromJson(parsed.toUtf8()).array();
    // Each played series covers the binary and parallel topics, so each gives two rows.
    ASSERT_EQ(rows.size(), 1 + 4) << parsed.toStdString() << "a header, two series of two topics each";
    EXPECT_EQ(rows[0].toArray()[0].toString(), "Datum");
    // Rows are expected in the order shown and, within a series, in the order of topicLines.
    int row = 1;
    for (const SeriesRecord& record : shown)
        for (const std::string& line : topicLines(record)) {
            const QJsonArray cells = rows[row++].toArray();
            ASSERT_EQ(cells.size(), 9);
            EXPECT_EQ(cells[0].toString(), qt(record.when));
            EXPECT_EQ(cells[1].toString(), "Ana Anić");
            EXPECT_EQ(cells[3].toString(), qt(record.code));
            // Cells 5 to 7 rebuild the topic line "name: right od asked", e.g. "Binarni brojevi: 2
            // od 3".
            EXPECT_EQ(QStringLiteral("%1: %2 od %3").arg(cells[5].toString(), cells[6].toString(), cells[7].toString()),
                      qt(line));
            // Cell 8 repeats the series' total right count on every row.
            EXPECT_EQ(cells[8].toString().toInt(), record.rightCount());
        }
    EXPECT_TRUE(find<Label>(window, "Status")->caption().startsWith(QStringLiteral("Sačuvano u ")));

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PupilRecord, TheReportShowsThePupilsAnswers)
{
    Form1& first = start();
    // The name box stays empty; the report is expected to show the placeholder checked below.
    find<TextBox>(first, "PupilClass")->setText(QStringLiteral("3b"));
    const Practice practice = played(4711);
    Form3& summary = finish(practice);
    const SeriesRecord record = *summary.record();

    // Makes savePdfName answer this path instead of Cancel.
    paper.savePath = folder.filePath(QStringLiteral("izvjestaj.pdf"));
    find<Button>(summary, "SaveReport")->click();
    // The file dialog is opened on a suggested path ending in the record's report file name.
    EXPECT_TRUE(paper.suggested.endsWith(reportFileName(record)));
    const QString text = pdfText(paper.savePath);
    EXPECT_TRUE(text.contains(QStringLiteral("Ime i prezime: bez imena"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Razred: 3b")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kod serije: %1").arg(qt(record.code))));
    EXPECT_TRUE(text.contains(QStringLiteral("Rezultat: Tačno 3 od 5")));
    for (const TaskRecord& task : record.tasks) {
        EXPECT_TRUE(text.contains(
            plain(QStringLiteral("Vaš odgovor: %1 – %2").arg(qt(task.answer), task.right ? "tačno" : "netačno"))))
            << task.answer;
        EXPECT_TRUE(text.contains(plain(QStringLiteral("Tačan odgovor: %1").arg(qt(task.rightAnswer)))));
    }

    // A non-empty printPath makes the scripted print dialog render into this PDF instead of
    // cancelling.
    paper.printPath = folder.filePath(QStringLiteral("stampa.pdf"));
    find<Button>(summary, "PrintReport")->click();
    EXPECT_EQ(paper.printDialogs, 1);
    EXPECT_EQ(paper.document, "izvještaj");
    const QString printed = pdfText(paper.printPath);
    for (const TaskRecord& task : record.tasks)
        EXPECT_TRUE(printed.contains(
            plain(QStringLiteral("Vaš odgovor: %1 – %2").arg(qt(task.answer), task.right ? "tačno" : "netačno"))));
}

// A store that cannot be written: one message in the run, and practice goes on.
TEST_F(PupilRecord, AStoreThatFailsNeverStopsPractice)
{
    // A plain file named "file" means no folder can be created at "file/data", so every save
    // through this store fails.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedRecordStore broken(folder.filePath(QStringLiteral("file/data")));
    start();
    Form3& summary = finish(played(1));
    // The failure is reported once, as a message box, and the summary still appears.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith(QStringLiteral("Rezultat ove serije nije sačuvan")));
    EXPECT_TRUE(summary.isVisible());
    EXPECT_EQ(find<Label>(summary, "Total")->text(), "Tačnih odgovora: 3 od 5");

    find<Button>(summary, "NewSeries")->click();
    EXPECT_TRUE(program->window<Form2>().isVisible()) << "the next series starts";
    // A second failed save in the same run adds no second message.
    finish(played(2));
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "said once";
}

// Jezik, by keyboard: each step down the list is remembered for the suite and spoken at once by
// every window, with what was typed and chosen kept, the worksheets' codes too.
TEST_F(PupilRecord, TheLanguageChosenIsRememberedAndSpokenAtOnce)
{
    Form1& first = start();
    // The chooser lists the languages in a fixed order, the source language first.
    auto* chooser = find<ComboBox>(first, "Language");
    QStringList names;
    for (int i = 0; i < chooser->count(); ++i)
        names << chooser->itemText(i);
    EXPECT_EQ(names, (QStringList{"Bosanski", "Hrvatski", "Српски", "English"}));
    EXPECT_EQ(chooser->currentText(), "Bosanski");
    EXPECT_EQ(chooser->accessibleName(), "Jezik");
    find<TextBox>(first, "PupilName")->setText(QStringLiteral("Ana Anić"));
    find<TextBox>(first, "PupilClass")->setText(QStringLiteral("3b"));
    // Settings changed before switching language, to check that the new windows keep them.
    find<CheckBox>(first, "Topic2")->setChecked(false);
    find<ComboBox>(first, "Length")->setListIndex(0);
    typeText(find<TextBox>(first, "Series"), QStringLiteral("4711"));
    find<Button>(first, "Worksheets")->click();
    Form4& sheets = program->window<Form4>();
    ASSERT_TRUE(sheets.isVisible());
    find<TextBox>(sheets, "Code2")->setText(QStringLiteral("EJ43GYAF"));
    // The series code is the last space-separated word of the note, taken before switching so it
    // can be compared with the English note.
    const QString code = find<Label>(first, "SeriesNote")->text().section(u' ', -1);

    // The values stored after each Down, in list order.
    const QString remembered[] = {"hr", "sr", "en"};
    for (const QString& expected : remembered) {
        // Looked up again each time: a language change gives new windows, so a reference from
        // before would be stale.
        QWidget* chooserNow = find<ComboBox>(program->window<Form1>(), "Language");
        chooserNow->activateWindow();
        chooserNow->setFocus();
        QTest::keyClick(chooserNow, Qt::Key_Down);
        // Deletes the old windows queued with deleteLater before the next lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Read through a fresh QSettings with the program's own organisation and application
        // names.
        EXPECT_EQ(QSettings(QStringLiteral("ba.razvojnitim"), QStringLiteral("jezik")).value("language"), expected);
    }
    EXPECT_EQ(chosenLanguage(), language::Language::en);

    Form1& english = program->window<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&english));
    EXPECT_EQ(english.windowTitle(), "Practice");
    EXPECT_EQ(find<Label>(english, "LanguageLabel")->text(), "Language:");
    EXPECT_EQ(find<Button>(english, "Start")->text(), "Start");
    EXPECT_EQ(find<ComboBox>(english, "Language")->accessibleName(), "Language");
    EXPECT_EQ(find<ComboBox>(english, "Language")->currentText(), "English");
    // Focus returns to the chooser in the new window, so keyboard use can go on.
    EXPECT_EQ(QApplication::focusWidget(), find<ComboBox>(english, "Language"));
    EXPECT_EQ(find<TextBox>(english, "PupilName")->text(), "Ana Anić");
    EXPECT_EQ(find<TextBox>(english, "PupilClass")->text(), "3b");
    EXPECT_EQ(find<TextBox>(english, "Series")->text(), "4711");
    EXPECT_FALSE(find<CheckBox>(english, "Topic2")->isChecked());
    EXPECT_EQ(find<ComboBox>(english, "Length")->listIndex(), 0);
    EXPECT_EQ(find<Label>(english, "SeriesNote")->text(), "Series code: " + code);

    Form4& englishSheets = program->window<Form4>();
    // The worksheet window is a new object, yet it keeps the code typed into it.
    EXPECT_NE(&englishSheets, &sheets);
    EXPECT_TRUE(englishSheets.isVisible());
    EXPECT_EQ(englishSheets.windowTitle(), "Practice: worksheets");
    EXPECT_EQ(find<TextBox>(englishSheets, "Code2")->text(), "EJ43GYAF");
    EXPECT_TRUE(find<TextBox>(englishSheets, "Code2")->isVisible());

    // Home goes back to the first, the source language.
    QTest::keyClick(find<ComboBox>(english, "Language"), Qt::Key_Home);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program->window<Form1>().windowTitle(), "Vježbe");
    EXPECT_EQ(chosenLanguage(), language::Language::bs);
    EXPECT_EQ(language::current(), language::Language::bs);
}
