#include "vjezbe.h"

#include "code.h"
#include "practice.h"
#include "report.h"
#include "snapshots.h"
#include "store.h"
#include "testing.h"
#include "worksheet.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace vjezbe {

namespace {

using form::testing::find;

// Answers the task shown: right, or with a wrong number in each box and the picks one off.
void answer(Form2& window, const Task& task, bool right)
{
    const bool single = task.fields.size() == 1 || task.fields[1].kind == FieldKind::Tolerance;
    int box = single ? 0 : 1;
    for (const AnswerField& field : task.fields) {
        switch (field.kind) {
        case FieldKind::Value:
        case FieldKind::Digits: {
            const QString name = box == 0 ? QStringLiteral("Answer") : QStringLiteral("Answer%1").arg(box);
            ++box;
            find<form::TextBox>(window, name.toLatin1().constData())
                ->setText(right ? QString::fromStdString(field.rightText) : QStringLiteral("1"));
            break;
        }
        case FieldKind::Tolerance:
            find<form::ComboBox>(window, "Tolerance")->setListIndex(field.picks.tolerance);
            break;
        case FieldKind::Bands: {
            const int picks[] = {field.picks.first, field.picks.second, field.picks.multiplierRow,
                                 field.picks.tolerance};
            for (int band = 0; band < 4; ++band)
                find<form::ComboBox>(window, QStringLiteral("Band%1").arg(band + 1).toLatin1().constData())
                    ->setListIndex(right || band > 0 ? picks[band] : (picks[band] + 1) % 10);
            break;
        }
        }
    }
    find<form::Button>(window, "Check")->click();
}

} // namespace

void snapshots(form::SnapshotSink& sink)
{
    // The series finished here, and the name typed, are kept in folders of the tool's own.
    QTemporaryDir kept;
    ScopedRecordStore store(kept.filePath(QStringLiteral("data")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept.filePath(QStringLiteral("settings")));
    form::Program& program = form::Program::current();
    Form1& start = program.window<Form1>();
    find<form::TextBox>(start, "PupilName")->setText(QStringLiteral("Ana Anić"));
    find<form::TextBox>(start, "PupilClass")->setText(QStringLiteral("3b"));
    sink.take("Form1", start);

    // Series 1 of the middle level visits every topic in its first six tasks.
    find<form::ComboBox>(start, "Level")->setListIndex(1);
    find<form::TextBox>(start, "Series")->setText("1");
    SeriesSettings settings = defaultSettings(1);
    settings.level = Level::Medium;
    const Series series = *makeSeries(settings);
    find<form::Button>(start, "Start")->click();
    Form2& task = program.window<Form2>();
    sink.take("Form2", task);

    // 1: binary to decimal, a malformed answer and then a wrong one.
    find<form::TextBox>(task, "Answer")->setText("6A");
    find<form::Button>(task, "Check")->click();
    sink.take("Form2-hint", task);
    answer(task, series.tasks[0], false);
    sink.take("Form2-expansion", task);
    const auto next = [&] { find<form::Button>(task, "Next")->click(); };

    // 2: value to colours, half picked and checked (the hint beside the third band), then
    // answered with a wrong first band.
    next();
    find<form::ComboBox>(task, "Band1")->setListIndex(1);
    find<form::ComboBox>(task, "Band2")->setListIndex(2);
    find<form::Button>(task, "Check")->click();
    sink.take("Form2-bands", task);
    answer(task, series.tasks[1], false);
    sink.take("Form2-bands-wrong", task);

    // 3: colours to value, right.
    next();
    answer(task, series.tasks[2], true);
    sink.take("Form2-colours-right", task);

    // 4: Kirchhoff's rules, the first current right and the others wrong.
    next();
    find<form::TextBox>(task, "Answer1")->setText(QString::fromStdString(series.tasks[3].fields[0].rightText));
    find<form::TextBox>(task, "Answer2")->setText("470");
    find<form::TextBox>(task, "Answer3")->setText("970");
    find<form::Button>(task, "Check")->click();
    sink.take("Form2-kirchhoff", task);

    // 5: the parallel total, wrong; 6: decimal to hexadecimal, wrong.
    next();
    answer(task, series.tasks[4], false);
    sink.take("Form2-parallel", task);
    next();
    answer(task, series.tasks[5], false);
    sink.take("Form2-division", task);

    for (std::size_t i = 6; i < series.tasks.size(); ++i) {
        next();
        answer(task, series.tasks[i], i % 2 == 0);
    }
    next();
    sink.take("Form3", program.window<Form3>());

    // Moji rezultati over three series: the one just finished and two more.
    for (const std::uint32_t number : {2u, 3u}) {
        SeriesSettings more = defaultSettings(number);
        more.length = 5;
        Practice practice(*makeSeries(more));
        for (std::size_t i = 0; !practice.finished(); ++i) {
            std::vector<Answer> answers;
            for (const AnswerField& field : practice.task().fields)
                answers.push_back({i % 3 == 1 ? "0" : field.rightText,
                                   field.kind == FieldKind::Bands
                                       ? std::vector<int>{field.picks.first, field.picks.second,
                                                          field.picks.multiplierRow, field.picks.tolerance}
                                       : std::vector<int>{field.picks.tolerance}});
            practice.answer(answers);
            practice.next();
        }
        program.window<Form3>().showSummary(practice);
    }
    program.window<Form5>().open(QStringLiteral("Ana Anić"));
    sink.take("Form5", program.window<Form5>());
    // The report of the oldest of them, the series of ten played above.
    const QString report = kept.filePath(QStringLiteral("izvjestaj.pdf"));
    if (const form::Outcome<int> pages = writeReportPdf(report, program.window<Form5>().shown().back()))
        sink.takePdf(QStringLiteral("report"), report, {1});

    // The longest working there is: sixteen binary digits each way.
    Series longest{settings, {makeTask(ConversionGiven{2, false, 65535}), makeTask(ConversionGiven{2, true, 65535})}};
    task.begin(Practice(longest));
    program.show(task);
    find<form::TextBox>(task, "Answer")->setText(QStringLiteral("1111111111111110"));
    find<form::Button>(task, "Check")->click();
    sink.take("Form2-longest-division", task);
    next();
    answer(task, longest.tasks[1], false);
    sink.take("Form2-longest-expansion", task);

    // The start window with a teacher's code typed: the settings it carries are shown; then the
    // worksheets' window for them.
    Form1& again = program.window<Form1>();
    program.show(again);
    form::TextBox* box = find<form::TextBox>(again, "Series");
    box->clear();
    SeriesSettings coded = defaultSettings(4711);
    coded.level = Level::Hard;
    coded.length = 20;
    coded.topics.reset();
    coded.topics.set(std::size_t(Topic::Parallel)).set(std::size_t(Topic::Kirchhoff));
    form::testing::typeText(box, QString::fromStdString(seriesCode(coded)));
    sink.take("Form1-code", again);
    find<form::Button>(again, "Worksheets")->click();
    sink.take("Form4", program.window<Form4>());

    // Paper: groups A and B of a hard series of twenty with their key; the first worksheet page
    // and the first page of the key.
    SeriesSettings paper = defaultSettings(4711);
    paper.level = Level::Hard;
    paper.length = 20;
    WorksheetRequest request;
    for (std::size_t group = 0; group < 2; ++group)
        request.groups.push_back(*makeSeries(groupSettings(paper, group)));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(worksheetFileName(request));
    if (const form::Outcome<PrintedPages> printed = writeWorksheetPdf(pdf, request))
        sink.takePdf(QStringLiteral("worksheet"), pdf, {1, printed->keyStart});
}

} // namespace vjezbe
