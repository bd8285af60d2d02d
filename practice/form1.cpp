#include "form1.h"

#include "drawings.h"
#include "form2.h"
#include "practice.h"

#include "dialogs.h"
#include "program.h"

namespace vjezbe {

using namespace form;

namespace {

// A topic's check box caption carries the number the teacher's listing takes for it.
QString topicCaption(int topic)
{
    return QStringLiteral("%1. %2").arg(topic + 1).arg(QString::fromUtf8(topicNames[std::size_t(topic)]));
}

} // namespace

// The start window keeps to its one font: every further size or weight set up costs start-up time.
// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = "Vježbe", .width = 7200, .height = 4560, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .font = arial(9.75), .icon = drawings::windowIcon(), .accessible = "Vježbe: zadaci s provjerom i postupkom"})
{
    Intro = make<Label>(this, {.name = "Intro", .place = {240, 120, 6720, 735}, .text = "Označite teme, odaberite nivo i broj zadataka, pa pritisnite Počni. Svaki odgovor se provjerava, a uz netačan se prikazuje postupak. Isti broj serije daje svima iste zadatke."});
    Topics = make<Frame>(this, {.name = "Topics", .place = {240, 1080, 3960, 3240}, .text = "Teme"});
    Topic[0] = make<CheckBox>(Topics, {.name = "Topic1", .place = {180, 360, 3660, 345}, .text = topicCaption(0)});
    Topic[1] = make<CheckBox>(Topics, {.name = "Topic2", .place = {180, 750, 3660, 345}, .text = topicCaption(1)});
    Topic[2] = make<CheckBox>(Topics, {.name = "Topic3", .place = {180, 1140, 3660, 345}, .text = topicCaption(2)});
    Topic[3] = make<CheckBox>(Topics, {.name = "Topic4", .place = {180, 1530, 3660, 345}, .text = topicCaption(3)});
    Topic[4] = make<CheckBox>(Topics, {.name = "Topic5", .place = {180, 1920, 3660, 345}, .text = topicCaption(4)});
    Topic[5] = make<CheckBox>(Topics, {.name = "Topic6", .place = {180, 2310, 3660, 345}, .text = topicCaption(5)});
    Topic[6] = make<CheckBox>(Topics, {.name = "Topic7", .place = {180, 2700, 3660, 345}, .text = topicCaption(6)});
    LevelLabel = make<Label>(this, {.name = "LevelLabel", .place = {4440, 1200, 2520, 270}, .text = "Nivo:"});
    Level = make<ChoiceList>(this, {.name = "Level", .place = {4440, 1470, 2520, 360}, .accessible = "Nivo"});
    LengthLabel = make<Label>(this, {.name = "LengthLabel", .place = {4440, 1980, 2520, 270}, .text = "Broj zadataka:"});
    Length = make<ChoiceList>(this, {.name = "Length", .place = {4440, 2250, 2520, 360}, .accessible = "Broj zadataka u seriji"});
    SeriesLabel = make<Label>(this, {.name = "SeriesLabel", .place = {4440, 2760, 2520, 270}, .text = "Broj serije:"});
    Series = make<TextBox>(this, {.name = "Series", .place = {4440, 3030, 2520, 360}, .accessible = "Broj serije", .description = "Prazno: nova serija. Isti broj daje svima iste zadatke.", .typingLimit = 12});
    SeriesNote = make<Label>(this, {.name = "SeriesNote", .place = {4440, 3420, 2520, 300}, .text = "Prazno: nova serija."});
    Start = make<Button>(this, {.name = "Start", .place = {4440, 3900, 1200, 420}, .text = "Počni", .accessible = "Počni seriju"});
    Exit = make<Button>(this, {.name = "Exit", .place = {5760, 3900, 1200, 420}, .text = "Izlaz", .accessible = "Izlaz iz programa"});
    // clang-format on

    const SeriesSettings first = defaultSettings(1);
    for (std::size_t topic = 0; topic < Topic.size(); ++topic)
        Topic[topic]->setChecked(first.topics[topic]);
    for (const char* level : levelNames)
        Level->addEntry(QString::fromUtf8(level));
    Level->setListIndex(static_cast<int>(first.level));
    for (const int length : seriesLengths)
        Length->addEntry(QString::number(length));
    Length->setListIndex(
        int(std::find(seriesLengths.begin(), seriesLengths.end(), first.length) - seriesLengths.begin()));
    Start->setAutoDefault(true);
    Exit->setAutoDefault(true);

    onClick(Start, &Form1::Start_Click);
    onClick(Exit, &Form1::Exit_Click);
    pressOnEnter(Series, Start);
    setTabOrder(
        {Topic[0], Topic[1], Topic[2], Topic[3], Topic[4], Topic[5], Topic[6], Level, Length, Series, Start, Exit});
    Topic[0]->setFocus();
}

void Form1::Start_Click()
{
    SeriesSettings settings;
    for (std::size_t topic = 0; topic < Topic.size(); ++topic)
        settings.topics[topic] = Topic[topic]->isChecked();
    // A list without a pick (the program may leave one so) is a level or length the series refuses.
    settings.level = vjezbe::Level(Level->listIndex());
    const int length = Length->listIndex();
    settings.length = length >= 0 ? seriesLengths[std::size_t(length)] : 0;
    const Outcome<std::uint32_t> number = chooseSeriesNumber(Series->text().toStdString(), drawSeriesNumber());
    if (!number) {
        messageBox(number.refusal());
        Series->setFocus();
        return;
    }
    settings.number = *number;
    const Outcome<vjezbe::Series> series = makeSeries(settings);
    if (!series) {
        messageBox(series.refusal());
        return;
    }
    Program::current().window<Form2>().begin(Practice(*series));
    Program::current().show<Form2>();
    hide();
}

void Form1::Exit_Click() { Program::current().end(); }

} // namespace vjezbe
