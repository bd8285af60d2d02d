/*
 * Builds the start window, where the pupil ticks topics, picks a level and a series length, and
 * may type a series number or code. shownSettings reads the controls, and chosenSettings passes
 * the series box text through typedSettings. Start, Worksheets and Results hand the result to the
 * other windows through Program::current(). A typed code pushes its settings into the controls
 * through showSettings, and showingCode_ stops showCode from reacting to those changes; any other
 * change refreshes the note beneath the series box. A language change rebuilds each open window,
 * and this one copies its entries into its replacement through takeOver.
 */
#include "form1.h"

#include "code.h"
#include "drawings.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "practice.h"

#include "dialogs.h"
#include "language.h"
#include "program.h"
#include "translations.h"

#include <QSettings>

namespace vjezbe {

using namespace form;

namespace {

// A topic's check box caption carries the number the teacher's listing takes for it.
QString topicCaption(int topic)
{
    // topic + 1 turns the zero-based index into the number shown, so index 0 gives a caption that
    // starts with "1. " and continues with that topic's text.
    return QStringLiteral("%1. %2").arg(topic + 1).arg(QString::fromStdString(topicText(Topic(topic))));
}

} // namespace

// The start window keeps to its one font: every further size or weight set up costs start-up time.
// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = tr("Vježbe"), .width = 7200, .height = 6180, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .font = arial(9.75), .icon = drawings::windowIcon(), .accessible = tr("Vježbe: zadaci s provjerom i postupkom")})
{
    Intro = make<Label>(this, {.name = "Intro", .place = {240, 120, 6720, 735}, .text = tr("Označite teme, odaberite nivo i broj zadataka, pa pritisnite Počni. Svaki odgovor se provjerava, a uz netačan se prikazuje postupak. Isti broj serije daje svima iste zadatke.")});
    Topics = make<Frame>(this, {.name = "Topics", .place = {240, 1080, 3960, 3240}, .text = tr("Teme")});
    Topic[0] = make<CheckBox>(Topics, {.name = "Topic1", .place = {180, 360, 3660, 345}, .text = topicCaption(0)});
    Topic[1] = make<CheckBox>(Topics, {.name = "Topic2", .place = {180, 750, 3660, 345}, .text = topicCaption(1)});
    Topic[2] = make<CheckBox>(Topics, {.name = "Topic3", .place = {180, 1140, 3660, 345}, .text = topicCaption(2)});
    Topic[3] = make<CheckBox>(Topics, {.name = "Topic4", .place = {180, 1530, 3660, 345}, .text = topicCaption(3)});
    Topic[4] = make<CheckBox>(Topics, {.name = "Topic5", .place = {180, 1920, 3660, 345}, .text = topicCaption(4)});
    Topic[5] = make<CheckBox>(Topics, {.name = "Topic6", .place = {180, 2310, 3660, 345}, .text = topicCaption(5)});
    Topic[6] = make<CheckBox>(Topics, {.name = "Topic7", .place = {180, 2700, 3660, 345}, .text = topicCaption(6)});
    LevelLabel = make<Label>(this, {.name = "LevelLabel", .place = {4440, 1200, 2520, 270}, .text = tr("Nivo:")});
    Level = make<ChoiceList>(this, {.name = "Level", .place = {4440, 1470, 2520, 360}, .accessible = tr("Nivo")});
    LengthLabel = make<Label>(this, {.name = "LengthLabel", .place = {4440, 1980, 2520, 270}, .text = tr("Broj zadataka:")});
    Length = make<ChoiceList>(this, {.name = "Length", .place = {4440, 2250, 2520, 360}, .accessible = tr("Broj zadataka u seriji")});
    SeriesLabel = make<Label>(this, {.name = "SeriesLabel", .place = {4440, 2760, 2520, 270}, .text = tr("Broj ili kod serije:")});
    Series = make<TextBox>(this, {.name = "Series", .place = {4440, 3030, 2520, 360}, .accessible = tr("Broj ili kod serije"), .description = tr("Prazno: nova serija. Isti broj ili kod daje svima iste zadatke."), .typingLimit = 16});
    SeriesNote = make<Label>(this, {.name = "SeriesNote", .place = {4440, 3420, 2520, 300}, .text = tr("Prazno: nova serija."), .shrinksToFit = true, .selectable = true});
    Start = make<Button>(this, {.name = "Start", .place = {4440, 3900, 1200, 420}, .text = tr("Počni"), .accessible = tr("Počni seriju")});
    Exit = make<Button>(this, {.name = "Exit", .place = {5760, 3900, 1200, 420}, .text = tr("Izlaz"), .accessible = tr("Izlaz iz programa")});
    Worksheets = make<Button>(this, {.name = "Worksheets", .place = {4440, 4440, 2520, 420}, .text = tr("Radni listovi…"), .accessible = tr("Radni listovi i rješenja za štampu")});
    PupilNameLabel = make<Label>(this, {.name = "PupilNameLabel", .place = {240, 4560, 1320, 270}, .text = tr("Ime i prezime:"), .shrinksToFit = true});
    PupilName = make<TextBox>(this, {.name = "PupilName", .place = {1560, 4500, 2640, 360}, .accessible = tr("Ime i prezime"), .description = tr("Nije obavezno; ostaje zapamćeno."), .typingLimit = 60});
    PupilClassLabel = make<Label>(this, {.name = "PupilClassLabel", .place = {240, 5040, 1320, 270}, .text = tr("Razred:")});
    PupilClass = make<TextBox>(this, {.name = "PupilClass", .place = {1560, 4980, 1200, 360}, .accessible = tr("Razred"), .description = tr("Nije obavezno; ostaje zapamćeno."), .typingLimit = 20});
    Results = make<Button>(this, {.name = "Results", .place = {4440, 4980, 2520, 420}, .text = tr("Moji rezultati"), .accessible = tr("Moji rezultati: sačuvane serije i napredak")});
    LanguageLabel = make<Label>(this, {.name = "LanguageLabel", .place = {240, 5520, 1320, 270}, .text = tr("Jezik:")});
    Language = make<ChoiceList>(this, {.name = "Language", .place = {1560, 5460, 1800, 360}, .accessible = tr("Jezik"), .description = tr("Izbor vrijedi za sve programe, a drugi ga uzimaju pri sljedećem pokretanju.")});
    // clang-format on

    const SeriesSettings first = defaultSettings(1);
    // The starting ticks, level and length come from defaultSettings(1). Topic and settings.topics
    // are indexed alike, so check box i shows topic i.
    for (std::size_t topic = 0; topic < Topic.size(); ++topic)
        Topic[topic]->setChecked(first.topics[topic]);
    // Entries are added in the enum's order, so a list index is the Level value itself;
    // shownSettings and showSettings cast between the two in both directions.
    for (int level = 0; level < levelCount; ++level)
        Level->addEntry(QString::fromStdString(levelText(vjezbe::Level(level))));
    Level->setListIndex(static_cast<int>(first.level));
    for (const int length : seriesLengths)
        Length->addEntry(QString::number(length));
    // The list holds seriesLengths in order, so the offset that find gives for the default length
    // is the entry to select.
    Length->setListIndex(
        int(std::find(seriesLengths.begin(), seriesLengths.end(), first.length) - seriesLengths.begin()));
    // With auto-default set, Enter presses whichever of these buttons holds the focus.
    for (Button* button : {Start, Exit, Worksheets, Results})
        button->setAutoDefault(true);
    {
        // Reads back the name and class under the same keys that rememberPupil writes; a missing
        // key gives an empty QVariant, and toString turns that into empty text.
        const QSettings remembered(QStringLiteral("ba.razvojnitim"), QStringLiteral("Vjezbe"));
        PupilName->setText(remembered.value(QStringLiteral("pupil/name")).toString());
        PupilClass->setText(remembered.value(QStringLiteral("pupil/class")).toString());
    }

    // Languages are listed in the order of language::all, so Language_Click maps a list index back
    // through the same array.
    for (const language::Language spoken : language::all)
        Language->addEntry(languageName(spoken));
    Language->setListIndex(static_cast<int>(language::current()));

    onClick(Start, &Form1::Start_Click);
    onClick(Exit, &Form1::Exit_Click);
    onClick(Worksheets, &Form1::Worksheets_Click);
    onClick(Results, &Form1::Results_Click);
    // textEdited fires only for the pupil's typing, never for setText, so text written into the
    // box by showCode, Worksheets_Click or takeOver does not start Series_Change again.
    connect(Series, &QLineEdit::textEdited, this, &Form1::Series_Change);
    // The code beneath the box follows every setting.
    for (CheckBox* topic : Topic)
        connect(topic, &QCheckBox::toggled, this, &Form1::showCode);
    // A new level or length changes the code, so it refreshes the note just as a tick does.
    onClick(Level, &Form1::showCode);
    onClick(Length, &Form1::showCode);
    onClick(Language, &Form1::Language_Click);
    // Enter in any of the three text boxes presses Počni.
    pressOnEnter(Series, Start);
    pressOnEnter(PupilName, Start);
    pressOnEnter(PupilClass, Start);
    setTabOrder({Topic[0], Topic[1], Topic[2], Topic[3], Topic[4], Topic[5], Topic[6], Level, Length, Series, Start,
                 Worksheets, Exit, PupilName, PupilClass, Results, Language});
    Topic[0]->setFocus();
}

// Only reads the controls; the number is whatever the caller passes, and chosenSettings passes 0
// so that typedSettings decides it.
SeriesSettings Form1::shownSettings(std::uint32_t number) const
{
    SeriesSettings settings{.number = number};
    for (std::size_t topic = 0; topic < Topic.size(); ++topic)
        settings.topics[topic] = Topic[topic]->isChecked();
    // A list without a pick (the program may leave one so) is a level or length the series refuses.
    settings.level = vjezbe::Level(Level->listIndex());
    const int length = Length->listIndex();
    // A negative index becomes length 0; any other index picks from seriesLengths, so index 1
    // gives the second listed length.
    settings.length = length >= 0 ? seriesLengths[std::size_t(length)] : 0;
    return settings;
}

Outcome<SeriesSettings> Form1::chosenSettings(std::uint32_t drawn) const
{
    // Start and Worksheets pass a freshly drawn number here, while showCode passes 0 because it
    // only previews a box that is already filled.
    return typedSettings(Series->text().toStdString(), shownSettings(0), drawn);
}

void Form1::showSettings(const SeriesSettings& settings)
{
    // The settings change one by one: none of those changes is the pupil's.
    showingCode_ = true;
    for (std::size_t topic = 0; topic < Topic.size(); ++topic)
        Topic[topic]->setChecked(settings.topics[topic]);
    Level->setListIndex(static_cast<int>(settings.level));
    Length->setListIndex(
        int(std::find(seriesLengths.begin(), seriesLengths.end(), settings.length) - seriesLengths.begin()));
    // Cleared afterwards, because Series_Change calls showCode itself once all the settings stand.
    showingCode_ = false;
}

void Form1::showCode()
{
    if (showingCode_)
        return;
    // A setting changed after a code was typed: the code's number stays, with the settings shown.
    const std::string typed = Series->text().toStdString();
    // A code whose settings no longer match the controls is cut down to its number, so the box
    // never holds a code for settings the window does not show. For example, a code carrying one
    // level is replaced by its number when the pupil picks another level.
    if (looksLikeCode(typed))
        if (const Outcome<SeriesSettings> coded = settingsFromCode(typed);
            coded && shownSettings(coded->number) != *coded)
            Series->setText(QString::number(coded->number));
    // An empty or blank box draws a new number when the series starts, so there is no code to show
    // yet.
    if (trimmed(Series->text().toStdString()).empty()) {
        SeriesNote->setCaption(tr("Prazno: nova serija."));
        return;
    }
    const Outcome<SeriesSettings> settings = chosenSettings(0);
    // Settings with no topic ticked count as invalid here too, so the note asks for a check
    // instead of showing a code.
    const bool valid = settings && settings->topics.any();
    SeriesNote->setCaption(valid ? tr("Kod serije: %1").arg(QString::fromStdString(seriesCode(*settings)))
                                 : tr("Provjerite broj ili kod serije."));
}

void Form1::Series_Change()
{
    // A code that decodes first moves the controls to its settings, so the showCode that follows
    // finds them matching and keeps the code in the box.
    if (looksLikeCode(Series->text().toStdString()))
        if (const Outcome<SeriesSettings> coded = settingsFromCode(Series->text().toStdString()))
            showSettings(*coded);
    showCode();
}

void Form1::Start_Click()
{
    // Each press draws a new number, which is used only when the box is empty.
    const Outcome<SeriesSettings> settings = chosenSettings(drawSeriesNumber());
    if (!settings) {
        messageBox(settings.refusal());
        // On refusal the message is shown and the focus goes back to the series box for the pupil
        // to correct it.
        Series->setFocus();
        return;
    }
    // The name and class are saved before the series begins; startSeries hides this window only if
    // the series can be made.
    rememberPupil();
    Form2::startSeries(*settings, *this);
}

PupilEntry Form1::pupil() const { return {PupilName->text().trimmed(), PupilClass->text().trimmed()}; }

void Form1::rememberPupil() const
{
    QSettings remembered(QStringLiteral("ba.razvojnitim"), QStringLiteral("Vjezbe"));
    remembered.setValue(QStringLiteral("pupil/name"), pupil().name);
    remembered.setValue(QStringLiteral("pupil/class"), pupil().className);
}

void Form1::Results_Click()
{
    // Saved first, so the results window opens for the name now typed and the next run starts with
    // it.
    rememberPupil();
    // open comes before show, so the window already holds that pupil's results when it appears.
    Program::current().window<Form5>().open(pupil().name);
    Program::current().show<Form5>();
}

void Form1::Worksheets_Click()
{
    const Outcome<SeriesSettings> settings = chosenSettings(drawSeriesNumber());
    if (!settings) {
        messageBox(settings.refusal());
        Series->setFocus();
        return;
    }
    // The series is built here only to see whether it can be made; Form4 is given the settings,
    // not this series.
    if (const Outcome<vjezbe::Series> series = makeSeries(*settings); !series) {
        messageBox(series.refusal());
        return;
    }
    // A drawn number is written into the box, so the window shows which series the sheets are.
    if (trimmed(Series->text().toStdString()).empty()) {
        // setText fires no textEdited, so showCode is called by hand to put this series' code in
        // the note.
        Series->setText(QString::number(settings->number));
        showCode();
    }
    Program::current().window<Form4>().open(*settings);
    Program::current().show<Form4>();
}

void Form1::Language_Click()
{
    const int picked = Language->listIndex();
    // No pick, or the language already in use, leaves everything as it is.
    if (picked < 0 || language::all[picked] == language::current())
        return;
    rememberLanguage(language::all[picked]);
    // Remembered and taken into use before any window is renewed, so the tr calls in the new
    // windows' constructors give the new language.
    useLanguage(language::all[picked]);
    // Every window is made anew in the language. The task and summary windows are hidden while
    // this one shows; the worksheets and results, which may stand beside it, open again as they were.
    Program& program = Program::current();
    if (program.existing<Form2>())
        program.renew<Form2>();
    if (program.existing<Form3>())
        program.renew<Form3>();
    // The old worksheets window is held by reference across renew so that the new one can copy its
    // state through takeOver.
    if (const Form4* sheets = program.existing<Form4>()) {
        const Form4& old = *sheets;
        program.renew<Form4>().takeOver(old);
    }
    // Visible results reopen for the current pupil; hidden ones are only rebuilt, so they stay
    // hidden.
    if (const Form5* results = program.existing<Form5>(); results && results->isVisible())
        program.renew<Form5>().open(pupil().name);
    else if (results)
        program.renew<Form5>();
    // This window is renewed last, after the others. Its replacement copies this window's choices,
    // and the focus goes back to the language list the pupil just used.
    Form1& renewed = program.renew<Form1>();
    renewed.takeOver(*this);
    renewed.Language->setFocus();
}

void Form1::takeOver(const Form1& old)
{
    for (std::size_t topic = 0; topic < Topic.size(); ++topic)
        Topic[topic]->setChecked(old.Topic[topic]->isChecked());
    Level->setListIndex(old.Level->listIndex());
    Length->setListIndex(old.Length->listIndex());
    // setText fires no textEdited, so showCode is called by hand, which also writes the note in
    // the new language.
    Series->setText(old.Series->text());
    showCode();
    PupilName->setText(old.PupilName->text());
    PupilClass->setText(old.PupilClass->text());
}

// Ending goes through Program rather than closing this window alone.
void Form1::Exit_Click() { Program::current().end(); }

} // namespace vjezbe
