/*
 * The result window for a finished pass. showSummary fills the total, a line per topic, every
 * answer beside the right one and the missed tasks with their working. It builds a SeriesRecord
 * from the pass, the pupil entered in the start window and the current time, and for a whole
 * series it keeps that record in the store. The report buttons read record_, and the repeat and
 * new-series buttons read finished_. Each of them returns at once until showSummary has run.
 * Escape and closing both go back to the start window when one exists.
 */
#include "form3.h"

#include "drawings.h"
#include "form1.h"
#include "form2.h"
#include "paper_dialogs.h"
#include "report.h"
#include "store.h"

#include "dialogs.h"
#include "program.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace vjezbe {

using namespace form;

namespace {

// Joins the texts one per line; an empty vector gives an empty string.
QString lines(const std::vector<std::string>& texts)
{
    QStringList joined;
    for (const std::string& text : texts)
        joined << QString::fromStdString(text);
    return joined.join(u'\n');
}

} // namespace

// clang-format off
Form3::Form3()
    : Form({.name = "Form3", .caption = tr("Vježbe: rezultat serije"), .width = 8400, .height = 9660, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .fitsScreen = true, .font = arial(9.75), .icon = drawings::windowIcon()})
{
    Total = make<Label>(this, {.name = "Total", .place = {240, 120, 4440, 480}, .font = arial(14.25, Bold), .shrinksToFit = true, .selectable = true});
    SeriesNumber = make<Label>(this, {.name = "SeriesNumber", .place = {4800, 210, 3360, 300}, .alignment = Qt::AlignRight | Qt::AlignTop, .shrinksToFit = true});
    TopicsHeading = make<Label>(this, {.name = "TopicsHeading", .place = {240, 720, 7920, 300}, .text = tr("Po temama:"), .font = arial(9.75, Bold)});
    TopicScores = make<Label>(this, {.name = "TopicScores", .place = {480, 1020, 7680, 1860}, .accessible = tr("Rezultat po temama"), .shrinksToFit = true, .selectable = true});
    AnswersHeading = make<Label>(this, {.name = "AnswersHeading", .place = {240, 3000, 7920, 300}, .text = tr("Vaši odgovori:"), .font = arial(9.75, Bold)});
    Answers = make<ReadOnlyText>(this, {.name = "Answers", .place = {240, 3300, 7920, 2400}, .accessible = tr("Vaši odgovori uz tačne odgovore")});
    MissedHeading = make<Label>(this, {.name = "MissedHeading", .place = {240, 5820, 7920, 300}, .text = tr("Netačno odgovoreni zadaci i postupak:"), .font = arial(9.75, Bold)});
    Missed = make<ReadOnlyText>(this, {.name = "Missed", .place = {240, 6120, 7920, 2100}, .accessible = tr("Netačno odgovoreni zadaci s tačnim odgovorima i postupkom")});
    RepeatMissed = make<Button>(this, {.name = "RepeatMissed", .place = {240, 8400, 2520, 480}, .text = tr("Ponovi netačne"), .accessible = tr("Ponovi netačno odgovorene zadatke"), .font = arial(9.75, Bold)});
    NewSeries = make<Button>(this, {.name = "NewSeries", .place = {2940, 8400, 2520, 480}, .text = tr("Nova serija")});
    Exit = make<Button>(this, {.name = "Exit", .place = {5640, 8400, 2520, 480}, .text = tr("Izlaz"), .accessible = tr("Izlaz iz programa")});
    SaveReport = make<Button>(this, {.name = "SaveReport", .place = {240, 9000, 2520, 480}, .text = tr("Sačuvaj izvještaj…"), .accessible = tr("Sačuvaj izvještaj kao PDF")});
    PrintReport = make<Button>(this, {.name = "PrintReport", .place = {2940, 9000, 2520, 480}, .text = tr("Štampaj…"), .accessible = tr("Štampaj izvještaj")});
    // clang-format on

    for (Button* button : {RepeatMissed, NewSeries, Exit, SaveReport, PrintReport})
        button->setAutoDefault(true);
    onClick(SaveReport, &Form3::SaveReport_Click);
    onClick(PrintReport, &Form3::PrintReport_Click);
    onClick(RepeatMissed, &Form3::RepeatMissed_Click);
    onClick(NewSeries, &Form3::NewSeries_Click);
    onClick(Exit, &Form3::Exit_Click);
    // Escape runs Back_Click, the same return to the start window that closeEvent makes.
    onEscape(&Form3::Back_Click);
    // The buttons come first in the tab order, so the keyboard reaches the actions before the
    // read-only texts.
    setTabOrder({RepeatMissed, NewSeries, Exit, SaveReport, PrintReport, Total, TopicScores, Answers, Missed});
}

void Form3::showSummary(const Practice& finished)
{
    // The pass is copied here so RepeatMissed_Click and NewSeries_Click can still use it after the
    // caller's Practice is gone.
    finished_ = finished;
    const Summary summary = finished.summary();
    Total->setCaption(QString::fromStdString(summary.total));
    SeriesNumber->setCaption(QString::fromStdString(finished.seriesText()));
    TopicScores->setCaption(lines(summary.topics));
    const bool anyMissed = !summary.missed.empty();
    // The name and class are read from the start window as it stands now, so the record carries
    // whoever is entered there.
    const PupilEntry pupil = Program::current().window<Form1>().pupil();
    // The time is stamped to the minute, as year-month-day hours:minutes.
    record_ = recordOf(finished, pupil.name.toStdString(), pupil.className.toStdString(),
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString());
    QStringList answers;
    for (const TaskRecord& task : record_->tasks)
        answers << QString::fromStdString(answerLine(task));
    Answers->setCaption(answers.join(u'\n'));
    // Blank lines between the tasks: each is a sentence and its answer, often on two lines, then
    // its working. Set once, since reading the caption back would turn its no-break spaces into
    // plain blanks.
    QStringList missed;
    // Indexes summary.missed and advances only on a missed task, so that list must hold one entry
    // per missed task, in task order. Example: with tasks 0 to 4 and tasks 1 and 3 missed, task 1
    // takes missed[0] and task 3 takes missed[1].
    std::size_t line = 0;
    for (std::size_t i = 0; i < finished.series().tasks.size(); ++i)
        if (!finished.verdict(i) || !finished.verdict(i)->right) {
            QString text = QString::fromStdString(summary.missed[line++]);
            // Each working line goes on its own line under its task, indented by four spaces.
            for (const WorkedLine& worked : finished.series().tasks[i].working)
                text += QStringLiteral("\n    ") + QString::fromStdString(worked.text);
            missed << text;
        }
    // With nothing missed, one sentence replaces the list.
    Missed->setCaption(anyMissed ? missed.join(QStringLiteral("\n\n"))
                                 : tr("Nijedan, svi odgovori su tačni."));
    // Repeating is offered only when something was missed. The focus goes to the first button that
    // has something to do.
    RepeatMissed->setEnabled(anyMissed);
    (anyMissed ? RepeatMissed : NewSeries)->setFocus();

    // A whole series is kept as it ends; the missed tasks again are practice on it, not a new one.
    // The store never stops practice: what went wrong is said, and the summary stays.
    if (!finished.repeat()) {
        // keep returns the stored id and a note. A non-empty note is shown to the pupil, but the
        // summary stays either way.
        const RecordStore::Kept kept = recordStore().keep(*record_);
        // The id goes into the record that record() returns and that the report is made from.
        record_->id = kept.id;
        if (!kept.note.isEmpty())
            messageBox(kept.note, tr("Vježbe"));
    }
}

void Form3::SaveReport_Click()
{
    // Before showSummary there is no record to write.
    if (!record_)
        return;
    // The dialog proposes the Documents folder and a name from reportFileName. An empty path means
    // it was cancelled.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = paperDialogs().savePdfName(this, QDir(folder).filePath(reportFileName(*record_)));
    if (path.isEmpty())
        return;
    // A refused write is shown in a message box; the window stays as it was.
    if (const Outcome<int> written = writeReportPdf(path, *record_); !written)
        messageBox(written.refusal());
}

void Form3::PrintReport_Click()
{
    // The callback reads record_ when it paints, and reports success by whether paintReport gave a
    // value.
    if (record_)
        paperDialogs().print(this, tr("izvještaj"),
                             [this](QPagedPaintDevice& device) { return paintReport(device, *record_).has_value(); });
}

void Form3::RepeatMissed_Click()
{
    if (!finished_)
        return;
    // missed() may give no pass. In that case nothing happens and this window stays.
    std::optional<Practice> again = finished_->missed();
    if (!again)
        return;
    // begin runs before show, so Form2 appears already on the first task of the new pass.
    Program::current().window<Form2>().begin(std::move(*again));
    Program::current().show<Form2>();
    hide();
}

// The same topics, level and length under a new number: the series just done is not repeated.
void Form3::NewSeries_Click()
{
    if (!finished_)
        return;
    // This window is passed as the one to leave. Where the settings are refused, startSeries shows
    // its message and this window stays.
    Form2::startSeries(withNewNumber(finished_->series().settings), *this);
}

void Form3::Back_Click()
{
    // With no start window in existence, this window only hides.
    if (Form1* start = Program::current().existing<Form1>())
        Program::current().show(*start);
    hide();
}

// Izlaz ends the whole program.
void Form3::Exit_Click() { Program::current().end(); }

void Form3::closeEvent(QCloseEvent* event)
{
    // Returns to the start window as Back_Click does, then lets the base class close the window.
    if (Form1* start = Program::current().existing<Form1>())
        Program::current().show(*start);
    Form::closeEvent(event);
}

} // namespace vjezbe
