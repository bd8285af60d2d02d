// What a teacher's largest print costs: six groups of twenty hard tasks with their key, written
// to PDF, held against Qt writing the same texts plainly, line after line, onto as many pages.
// Median wall time of several runs of each, interleaved; a benchmark to run by hand.

#include "code.h"
#include "worksheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace vjezbe;

namespace {

WorksheetRequest largestRequest()
{
    // A fixed seed gives the same tasks on every run, so timings can be compared.
    SeriesSettings settings = defaultSettings(4711);
    settings.level = Level::Hard;
    settings.length = 20;
    WorksheetRequest request;
    for (std::size_t group = 0; group < largestGroupCount; ++group)
        request.groups.push_back(*makeSeries(groupSettings(settings, group)));
    return request;
}

// Every text the worksheets and the key print, each on its own line.
QStringList textsOf(const WorksheetRequest& request)
{
    // The worksheet's texts come first: sentences and the labels of the fields. The key's texts
    // follow: each sentence again, its answer and its working lines.
    QStringList texts;
    for (const Series& series : request.groups)
        for (const Task& task : series.tasks) {
            texts << QString::fromStdString(task.sentence);
            for (const AnswerField& field : task.fields)
                texts << QString::fromStdString(field.label);
        }
    for (const Series& series : request.groups)
        for (const Task& task : series.tasks) {
            texts << QString::fromStdString(task.sentence) << QString::fromStdString(task.rightAnswer);
            for (const WorkedLine& line : task.working)
                texts << QString::fromStdString(line.text);
        }
    return texts;
}

// The same texts written plainly, spread evenly over the same number of pages.
void writePlainly(const QString& path, const QStringList& texts, int pages)
{
    QPdfWriter writer(path);
    // Sets 300 dots per inch, so the page height used below is counted in those dots.
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10.5);
    painter.setFont(font);
    // Ceiling division: 250 texts on 4 pages gives 63 per page, which leaves 61 for the last page.
    const int perPage = int(texts.size() + pages - 1) / pages;
    // The page height is split into one more step than there are lines, so the baselines run from
    // one step down to one step above the bottom.
    const double line = writer.height() / double(perPage + 1);
    for (int i = 0; i < texts.size(); ++i) {
        // A new page starts every perPage texts, but never before the first text.
        if (i > 0 && i % perPage == 0)
            writer.newPage();
        painter.drawText(QPointF(0, line * (i % perPage + 1)), texts[i]);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this takes the upper of the two middle values; nine runs take the fifth.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const WorksheetRequest request = largestRequest();
    const QStringList texts = textsOf(request);
    const QString sheets = folder.filePath(QStringLiteral("sheets.pdf"));
    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));

    // This untimed first run stops the benchmark if the request is refused, and it gives the page
    // count for the plain writing.
    const form::Outcome<PrintedPages> first = writeWorksheetPdf(sheets, request);
    if (!first) {
        QTextStream(stderr) << QString::fromStdString(first.refusal().message) << '\n';
        return 1;
    }
    constexpr int runs = 9;
    std::vector<double> worksheetTimes;
    std::vector<double> plainTimes;
    // The two kinds of writing alternate within each run, so any drift in the machine's speed
    // affects both alike.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        writeWorksheetPdf(sheets, request);
        // Nanoseconds divided by a million give milliseconds.
        worksheetTimes.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        writePlainly(plain, texts, first->count);
        plainTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double worksheets = median(worksheetTimes);
    const double plainly = median(plainTimes);
    // The file size is divided by 1024 in integers, so the KiB figure is rounded down.
    QTextStream(stdout) << "Worksheets: " << request.groups.size() << " groups of 20 tasks with their key, "
                        << first->count << " pages, " << QFileInfo(sheets).size() / 1024 << " KiB\n"
                        << "  laid out and drawn: " << QString::number(worksheets, 'f', 1) << " ms (median of " << runs
                        << ")\n"
                        << "  the same " << texts.size() << " texts written plainly on " << first->count
                        << " pages: " << QString::number(plainly, 'f', 1) << " ms\n"
                        << "  ratio: " << QString::number(worksheets / plainly, 'f', 2) << "\n";
    return 0;
}
