#include "form3.h"

#include "drawings.h"
#include "form1.h"
#include "form2.h"

#include "dialogs.h"
#include "program.h"

#include <QCloseEvent>

namespace vjezbe {

using namespace form;

namespace {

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
    : Form({.name = "Form3", .caption = "Vježbe: rezultat serije", .width = 8400, .height = 6900, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .fitsScreen = true, .font = arial(9.75), .icon = drawings::windowIcon()})
{
    Total = make<Label>(this, {.name = "Total", .place = {240, 120, 4440, 480}, .font = arial(14.25, Bold), .shrinksToFit = true, .selectable = true});
    SeriesNumber = make<Label>(this, {.name = "SeriesNumber", .place = {4800, 210, 3360, 300}, .alignment = Qt::AlignRight | Qt::AlignTop, .shrinksToFit = true});
    TopicsHeading = make<Label>(this, {.name = "TopicsHeading", .place = {240, 720, 7920, 300}, .text = "Po temama:", .font = arial(9.75, Bold)});
    TopicScores = make<Label>(this, {.name = "TopicScores", .place = {480, 1020, 7680, 1860}, .accessible = "Rezultat po temama", .shrinksToFit = true, .selectable = true});
    MissedHeading = make<Label>(this, {.name = "MissedHeading", .place = {240, 3000, 7920, 300}, .text = "Netačno odgovoreni zadaci:", .font = arial(9.75, Bold)});
    Missed = make<ReadOnlyText>(this, {.name = "Missed", .place = {240, 3300, 7920, 2700}, .accessible = "Netačno odgovoreni zadaci s tačnim odgovorima"});
    RepeatMissed = make<Button>(this, {.name = "RepeatMissed", .place = {240, 6240, 2520, 480}, .text = "Ponovi netačne", .accessible = "Ponovi netačno odgovorene zadatke", .font = arial(9.75, Bold)});
    NewSeries = make<Button>(this, {.name = "NewSeries", .place = {2940, 6240, 2520, 480}, .text = "Nova serija"});
    Exit = make<Button>(this, {.name = "Exit", .place = {5640, 6240, 2520, 480}, .text = "Izlaz", .accessible = "Izlaz iz programa"});
    // clang-format on

    for (Button* button : {RepeatMissed, NewSeries, Exit})
        button->setAutoDefault(true);
    onClick(RepeatMissed, &Form3::RepeatMissed_Click);
    onClick(NewSeries, &Form3::NewSeries_Click);
    onClick(Exit, &Form3::Exit_Click);
    onEscape(&Form3::Back_Click);
    setTabOrder({RepeatMissed, NewSeries, Exit, Total, TopicScores, Missed});
}

void Form3::showSummary(const Practice& finished)
{
    finished_ = finished;
    const Summary summary = finished.summary();
    Total->setCaption(QString::fromStdString(summary.total));
    SeriesNumber->setCaption(QString::fromStdString(finished.seriesText()));
    TopicScores->setCaption(lines(summary.topics));
    const bool anyMissed = !summary.missed.empty();
    // Blank lines between the tasks: each is a sentence and its answer, often on two lines. Set
    // once, since reading the caption back would turn its no-break spaces into plain blanks.
    Missed->setCaption(anyMissed ? lines(summary.missed).replace(u'\n', QStringLiteral("\n\n"))
                                 : QStringLiteral("Nijedan, svi odgovori su tačni."));
    RepeatMissed->setEnabled(anyMissed);
    (anyMissed ? RepeatMissed : NewSeries)->setFocus();
}

void Form3::RepeatMissed_Click()
{
    if (!finished_)
        return;
    std::optional<Practice> again = finished_->missed();
    if (!again)
        return;
    Program::current().window<Form2>().begin(std::move(*again));
    Program::current().show<Form2>();
    hide();
}

// The same topics, level and length under a new number: the series just done is not repeated.
void Form3::NewSeries_Click()
{
    if (!finished_)
        return;
    SeriesSettings settings = finished_->series().settings;
    const std::uint32_t done = settings.number;
    while (settings.number == done)
        settings.number = drawSeriesNumber();
    Form2::startSeries(settings, *this);
}

void Form3::Back_Click()
{
    if (Form1* start = Program::current().existing<Form1>())
        Program::current().show(*start);
    hide();
}

void Form3::Exit_Click() { Program::current().end(); }

void Form3::closeEvent(QCloseEvent* event)
{
    if (Form1* start = Program::current().existing<Form1>())
        Program::current().show(*start);
    Form::closeEvent(event);
}

} // namespace vjezbe
