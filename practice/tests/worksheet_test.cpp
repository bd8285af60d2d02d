/*
 * Tests worksheet PDFs written by writeWorksheetPdf, which are read back through poppler's pdfinfo
 * and pdftotext, and the worksheets window driven by keys and button clicks. The helpers turn a
 * PDF into one simplified text per page and normalise task text the same way, so the two can be
 * compared with contains(). WorksheetPdf writes straight to a temporary folder that each test gets
 * for itself. WorksheetWindow builds the whole program with scripted dialogs, so file and print
 * dialogs, previews and message boxes are answered without a user. SetUp must see the start window
 * active before openFor sends any keys.
 */
#include "code.h"
#include "listing.h"
#include "scripted_paper.h"
#include "testing.h"
#include "vjezbe.h"
#include "worksheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vjezbe;

namespace {

// What poppler reads from a PDF: the text of each page as laid out, blanks and line ends as
// single blanks.
QStringList pageTexts(const QString& pdf)
{
    // The page count comes from pdfinfo's "Pages:" line. If the tool is missing or the line is
    // absent, the match captures nothing, toInt gives 0 and the list comes back empty.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const QString pagesLine = QString::fromUtf8(info.readAllStandardOutput());
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pagesLine).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        QProcess text;
        // The same page number for -f and -l extracts one page per call, so each list entry is
        // exactly one page; "-" sends the text to standard output.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        text.waitForFinished();
        // Non-breaking spaces become plain blanks and runs of whitespace collapse, so line ends
        // and layout spacing don't affect comparisons.
        texts << QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0x00A0), u' ').simplified();
    }
    return texts;
}

QString pdfInfo(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
}

// Applies the same normalisation as pageTexts to text from the model, so a task's sentence can be
// searched for in a page.
QString plain(const std::string& text)
{
    return QString::fromStdString(text).replace(QChar(0x00A0), u' ').simplified();
}

// A line of working as the page's text reads it: raised and lowered digits are set as plain
// digits in a smaller size, and blanks depend on the layout, so neither is compared.
QString asSet(const std::string& text)
{
    // For example "R₁ = 2²" becomes "R1=22": script digits turn into plain digits and every blank
    // is dropped.
    QString set;
    for (const QChar c : QString::fromStdString(text)) {
        const char16_t u = c.unicode();
        // Subscript digits run from U+2080 to U+2089 in digit order, so the offset is the digit.
        if (u >= 0x2080 && u <= 0x2089)
            set += QChar(u'0' + (u - 0x2080));
        else if (u == 0x2070 || (u >= 0x2074 && u <= 0x2079))
            set += QChar(u'0' + (u - 0x2070));
        else if (u == 0x00B9 || u == 0x00B2 || u == 0x00B3)
            set += QChar(u == 0x00B9 ? u'1' : u == 0x00B2 ? u'2' : u'3');
        else if (!c.isSpace())
            set += c;
    }
    return set;
}

WorksheetRequest twoGroups(SeriesSettings settings)
{
    // Groups 0 and 1 each get the settings groupSettings derives from the shared settings, and
    // makeSeries's result is dereferenced directly.
    WorksheetRequest request;
    for (std::size_t group = 0; group < 2; ++group)
        request.groups.push_back(*makeSeries(groupSettings(settings, group)));
    return request;
}

class WorksheetPdf : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString& name) const { return folder.filePath(name); }
};

TEST_F(WorksheetPdf, EachGroupsTasksWholeOnItsPagesAndTheKeyAfterThem)
{
    // Twenty Hard tasks per group is a size from which the checks below expect at least four
    // pages.
    SeriesSettings settings = defaultSettings(4711);
    settings.level = Level::Hard;
    settings.length = 20;
    const WorksheetRequest request = twoGroups(settings);
    const QString file = path(worksheetFileName(request));
    // The suggested name carries the series code of the base settings and one letter per group.
    ASSERT_TRUE(file.endsWith(QStringLiteral("Vjezbe-%1-A-B.pdf").arg(QString::fromStdString(seriesCode(settings)))));
    const form::Outcome<PrintedPages> written = writeWorksheetPdf(file, request);
    ASSERT_FALSE(written.refused()) << written.refusal().message;

    EXPECT_TRUE(pdfInfo(file).contains(QStringLiteral("(A4)"))) << pdfInfo(file).toStdString();
    const QStringList pages = pageTexts(file);
    ASSERT_GE(pages.size(), 4);
    // keyStart counts pages from 1, hence the -1 when it is used as an index into pages.
    EXPECT_EQ(written->count, pages.size());
    EXPECT_TRUE(pages[written->keyStart - 1].contains(QStringLiteral("Rješenja – grupa A")));

    // Each group's sheet: its heading on its first page, then every task of the series its code
    // names, in order, each whole on one page.
    int page = 0;
    for (std::size_t group = 0; group < request.groups.size(); ++group) {
        const Series& series = request.groups[group];
        const QString code = QString::fromStdString(seriesCode(series.settings));
        // A group's code must turn back into exactly that group's settings.
        ASSERT_EQ(*settingsFromCode(code.toStdString()), series.settings);
        ASSERT_LT(page, pages.size());
        SCOPED_TRACE(pages[page].toStdString());
        // The heading is checked on pages[page] without scanning, so each group must begin on the
        // page right after the previous group's last task.
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Grupa %1").arg(groupLetter(group))));
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Kod serije: ") + code));
        for (const QString& line :
             {QStringLiteral("Ime i prezime:"), QStringLiteral("Razred:"), QStringLiteral("Datum:")})
            EXPECT_TRUE(pages[page].contains(line));
        for (std::size_t i = 0; i < series.tasks.size(); ++i) {
            const QString task = QStringLiteral("%1. ").arg(i + 1) + plain(series.tasks[i].sentence);
            // The search moves forward only, which checks order. A task split over two pages
            // matches neither page and so ends the search at the end of the list.
            while (page < pages.size() && !pages[page].contains(task))
                ++page;
            ASSERT_LT(page, pages.size()) << "not whole on any page: " << task.toStdString();
        }
        // The next group, or the key, must start on a fresh page.
        ++page;
    }

    // The key: each group's answers equal the teacher's listing, each with its whole working on one page.
    for (std::size_t group = 0; group < request.groups.size(); ++group) {
        const Series& series = request.groups[group];
        const std::vector<std::string> lines = listing(series);
        ASSERT_LT(page, pages.size());
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Rješenja – grupa %1").arg(groupLetter(group))));
        for (std::size_t i = 0; i < series.tasks.size(); ++i) {
            const QString answer = QStringLiteral("Odgovor: ") + plain(series.tasks[i].rightAnswer);
            // In the teacher's listing, task i's answer is expected at index 3 + 2i + 1, that is
            // index 4 for the first task and 6 for the second.
            EXPECT_EQ(plain(lines[3 + 2 * i + 1]), answer);
            // A page holds a task's answer only if it also has the first and last lines of its
            // working. Those are compared through asSet because the PDF sets script digits as
            // small plain digits. This assumes every working has at least one line.
            const auto onPage = [&](int at) {
                const QString set = asSet(pages[at].toStdString());
                return pages[at].contains(answer) && set.contains(asSet(series.tasks[i].working.front().text)) &&
                       set.contains(asSet(series.tasks[i].working.back().text));
            };
            while (page < pages.size() && !onPage(page))
                ++page;
            ASSERT_LT(page, pages.size()) << "answer with its working not on one page: " << answer.toStdString();
        }
        ++page;
    }
    // Every page must be accounted for: no blank or extra page after the last key.
    EXPECT_EQ(page, pages.size());
}

TEST_F(WorksheetPdf, WithoutTheKeyTheSheetsAlone)
{
    WorksheetRequest request = twoGroups(defaultSettings(12));
    // The request defaults to including the key, so it is switched off here.
    request.withKey = false;
    const QString file = path(QStringLiteral("bez.pdf"));
    ASSERT_FALSE(writeWorksheetPdf(file, request).refused());
    for (const QString& text : pageTexts(file))
        EXPECT_FALSE(text.contains(QStringLiteral("Rješenja")));
}

TEST_F(WorksheetPdf, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft)
{
    const WorksheetRequest request = twoGroups(defaultSettings(1));
    // The subfolder "nema" does not exist in the fresh temporary folder, so the file cannot be
    // created.
    const QString missing = path(QStringLiteral("nema/list.pdf"));
    const form::Outcome<PrintedPages> refused = writeWorksheetPdf(missing, request);
    ASSERT_TRUE(refused.refused());
    EXPECT_TRUE(QString::fromStdString(refused.refusal().message)
                    .startsWith(QStringLiteral("Datoteka %1 nije sačuvana: ").arg(missing)))
        << refused.refusal().message;
    EXPECT_FALSE(QFile::exists(missing));

    // A folder in the file's place: refused, and the folder is left as it was.
    const QString folderInTheWay = path(QStringLiteral("mapa.pdf"));
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    EXPECT_TRUE(writeWorksheetPdf(folderInTheWay, request).refused());
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
    // No stray file, partial or temporary, is left beside the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The worksheets' window, by keyboard alone.

namespace {

using form::testing::find;
using form::testing::typeText;

class WorksheetWindow : public ::testing::Test {
protected:
    QTemporaryDir folder;
    form::testing::ScriptedDialogs dialogs;
    vjezbe::testing::ScriptedPaperDialogs paper;
    // Members are built in declaration order, so both scripted dialog sets exist before the
    // program starts and start can take its window from program.
    form::Program program{vjezbe::program};
    Form1& start = program.start<Form1>();

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&start)); }

    // The start window's series box takes the number, then Tab to "Radni listovi…" and Space.
    Form4& openFor(std::uint32_t number)
    {
        // Two Tabs from the series box must land on the "Worksheets" button, so this depends on
        // the start window's tab order.
        form::TextBox* box = find<form::TextBox>(start, "Series");
        box->setFocus();
        typeText(box, QString::number(number));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Worksheets");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        Form4& window = program.window<Form4>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
};

TEST_F(WorksheetWindow, ThreeGroupsWithoutTheKeySavedByKeyboard)
{
    Form4& window = openFor(4711);
    auto* groups = find<form::ComboBox>(window, "Groups");
    // Opening the window puts focus on the group count.
    ASSERT_EQ(QApplication::focusWidget(), groups);
    QTest::keyClick(groups, Qt::Key_Down); // 2 → 3 groups
    EXPECT_EQ(groups->currentText(), "3");
    EXPECT_TRUE(find<form::TextBox>(window, "Code3")->isVisible());
    EXPECT_FALSE(find<form::TextBox>(window, "Code4")->isVisible());
    for (std::size_t group = 0; group < 3; ++group)
        EXPECT_EQ(find<form::TextBox>(window, ("Code" + std::to_string(group + 1)).c_str())->text(),
                  QString::fromStdString(seriesCode(groupSettings(defaultSettings(4711), group))));

    QTest::keyClick(groups, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "WithKey");
    // Space turns the key off, so the box starts checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(find<form::CheckBox>(window, "WithKey")->isChecked());

    // Enter in a code box saves: the file dialog is answered with a path.
    paper.savePath = folder.filePath(QStringLiteral("test.pdf"));
    // Return in any code box starts saving, and the scripted file dialog answers with savePath.
    QTest::keyClick(find<form::TextBox>(window, "Code1"), Qt::Key_Return);
    EXPECT_EQ(paper.fileDialogs, 1);
    // The suggested name gains one letter per group: A-B-C for three groups.
    EXPECT_TRUE(paper.suggested.endsWith(
        QStringLiteral("Vjezbe-%1-A-B-C.pdf").arg(QString::fromStdString(seriesCode(defaultSettings(4711))))));
    const QStringList pages = pageTexts(paper.savePath);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(u' ');
    for (const char* group : {"Grupa A", "Grupa B", "Grupa C"})
        EXPECT_TRUE(all.contains(QLatin1String(group))) << group;
    EXPECT_FALSE(all.contains(QStringLiteral("Rješenja")));
    EXPECT_TRUE(find<form::Label>(window, "Status")->text().startsWith(QStringLiteral("Sačuvano u ")));
    // A successful save shows no message box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(WorksheetWindow, AnEditedCodeIsTakenAndAMistypedOneRefused)
{
    Form4& window = openFor(12);
    SeriesSettings chosen = defaultSettings(999);
    chosen.level = Level::Medium;
    form::TextBox* second = find<form::TextBox>(window, "Code2");
    second->setFocus();
    second->selectAll();
    // Group B gets a code of a different seed and level, which the print must use instead of its
    // generated code.
    typeText(second, QString::fromStdString(seriesCode(chosen)));
    paper.printPath = folder.filePath(QStringLiteral("printer.pdf"));
    find<form::Button>(window, "Print")->click();
    EXPECT_EQ(paper.printDialogs, 1);
    const QString printed = pageTexts(paper.printPath).join(u' ');
    EXPECT_TRUE(printed.contains(QStringLiteral("Kod serije: ") + QString::fromStdString(seriesCode(chosen))));
    // The key is on by default, so the printout also has group B's solutions.
    EXPECT_TRUE(printed.contains(QStringLiteral("Rješenja – grupa B")));

    second->selectAll();
    // This text is not a valid series code; the window must refuse it before asking for a file.
    typeText(second, QStringLiteral("K7M4QX2B"));
    find<form::Button>(window, "SavePdf")->click();
    EXPECT_EQ(paper.fileDialogs, 0) << "nothing is asked for a code that is not one";
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith(QStringLiteral("Grupa B: Kod serije nije ispravan")));
    // After the refusal, focus goes back to the box that holds the bad code.
    EXPECT_EQ(QApplication::focusWidget(), second);

    // The preview paints the pages; Cancel in the file dialog writes nothing.
    second->selectAll();
    typeText(second, QString::fromStdString(seriesCode(chosen)));
    find<form::Button>(window, "Preview")->click();
    EXPECT_EQ(paper.previews, 1);
    EXPECT_TRUE(paper.previewPainted);
    // savePath is still empty here, so the scripted file dialog answers as if cancelled.
    find<form::Button>(window, "SavePdf")->click();
    EXPECT_EQ(paper.fileDialogs, 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("printer.pdf")});

    // Escape closes the window; the start window stays.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(start.isVisible());
}

} // namespace
