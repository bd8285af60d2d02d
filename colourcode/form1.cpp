/*
 * Runs the main window in both directions of conversion. Picking an entry in any of the four band
 * lists runs its Combo*_Click, which stores that band's value in a form-level field and paints the
 * matching band shape. Računaj (Command3) hands the stored fields to readBands and writes the
 * sentence. Command1 brings in the value entry, and Prikaži (Command2) passes the typed text and
 * unit to bandsForValue and then sets the band lists' indexes, which runs the same click handlers,
 * so storing and painting happen in one place. A refusal from either direction goes to a message
 * box before anything changes.
 */
#include "form1.h"

#include "artwork.h"
#include "colour_code.h"
#include "dialog.h"

#include "dialogs.h"
#include "program.h"

#include <QCoreApplication>

namespace vovezuzod {

using namespace form;

namespace {

// Supplies tr() in the vovezuzod context for every text of this window, table entries included.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(vovezuzod)
};

QColor colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// A band shows its colour, and says it in words to a screen reader.
template <class Entry> void paintBand(Shape* band, const Entry& entry)
{
    band->setFillColour(colour(entry.fill));
    // The table text is translated when painted, so a screen reader hears the colour in the
    // current language; in Serbian a ljubičasta band is described in Cyrillic.
    band->setAccessibleDescription(Texts::tr(entry.text));
}

// The entry picked in a list among its first `entries`; none while nothing is picked. An entry
// typed into a list's text field selects nothing, so it changes nothing.
std::optional<int> picked(const ComboBox* list, int entries)
{
    // listIndex is -1 while nothing is chosen; with entries 10, index 9 passes while 10 or -1 give
    // nullopt, so no table is read out of range.
    const int i = list->listIndex();
    return i >= 0 && i < entries ? std::optional(i) : std::nullopt;
}

} // namespace

// Places and sizes are divided by 15 on screen: width 8850 and place (1440, 1305) give the
// 590-wide window at (96, 87) that the tests expect.
Form1::Form1()
    : Form({.name = "Form1", .caption = Texts::tr("Vrijednosti otpornika"), .width = 8850, .height = 7095,
            .kind = WindowKind::CloseOnly, .place = QPoint(1440, 1305), .font = msSansSerif(17.25, Bold),
            .icon = artwork::resistorIcon()})
{
    const QFont text = msSansSerif(12, Bold);
    const QFont list = msSansSerif(8.25);
    const QColor blue(0, 0, 255);
    const QColor white(255, 255, 255);
    // One colour fills the body, every band not yet chosen and the two frame lines on the right
    // and bottom.
    const QColor body = colour(bodyColour);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    // One line per control, in the order the window's table lists them.
    // clang-format off
    Label8 = make<Label>(this, {.name = "Label8", .place = {240, 120, 4575, 375}, .text = Texts::tr("Obilježavanje otpornika"), .font = msSansSerif(12, BoldItalic), .foreground = blue});
    Shape6 = make<Shape>(this, {.name = "Shape6", .place = {240, 120, 3375, 375}, .accessible = Texts::tr("Okvir naslova")});
    new Line(this, "Line5", {360, 600}, {3840, 600});
    new Line(this, "Line6", {3720, 240}, {3720, 720});
    Command4 = make<Button>(this, {.name = "Command4", .place = {7320, 120, 1215, 855}, .accessible = Texts::tr("O programu"), .description = Texts::tr("Knjiga: podaci o programu"), .background = white, .tip = Texts::tr("O programu")});
    Label1 = make<Label>(this, {.name = "Label1", .place = {1080, 720, 1455, 375}, .text = Texts::tr("1. cifra"), .font = text, .alignment = centred, .shrinksToFit = true});
    Label2 = make<Label>(this, {.name = "Label2", .place = {2520, 720, 1455, 375}, .text = Texts::tr("2. cifra"), .font = text, .alignment = centred, .shrinksToFit = true});
    Label3 = make<Label>(this, {.name = "Label3", .place = {3960, 600, 1455, 615}, .text = Texts::tr("dekadni faktor"), .font = text, .alignment = centred, .shrinksToFit = true});
    Label4 = make<Label>(this, {.name = "Label4", .place = {5520, 720, 1455, 375}, .text = Texts::tr("tolerancija"), .font = text, .alignment = centred, .shrinksToFit = true});
    // The list's text is what it shows while nothing is chosen, since listIndex stays -1 until a
    // pick.
    Combo1 = make<ComboBox>(this, {.name = "Combo1", .place = {1080, 1320, 1455, 315}, .text = Texts::tr("1. prsten"), .accessible = Texts::tr("Boja prvog prstena"), .font = list, .tip = Texts::tr("Odaberi boju prvog prstena")});
    Combo2 = make<ComboBox>(this, {.name = "Combo2", .place = {2520, 1320, 1575, 315}, .text = Texts::tr("2. prsten"), .accessible = Texts::tr("Boja drugog prstena"), .font = list, .tip = Texts::tr("Odaberi boju drugog prstena")});
    Combo3 = make<ComboBox>(this, {.name = "Combo3", .place = {4080, 1320, 1335, 315}, .text = Texts::tr("3. prsten"), .accessible = Texts::tr("Boja trećeg prstena"), .font = list, .tip = Texts::tr("Odaberi boju trećeg prstena")});
    Combo4 = make<ComboBox>(this, {.name = "Combo4", .place = {5400, 1320, 1455, 315}, .text = Texts::tr("4. prsten"), .accessible = Texts::tr("Boja četvrtog prstena"), .font = list, .tip = Texts::tr("Odaberi boju četvrtog prstena")});
    // Računaj starts hidden; only a band-4 pick shows it.
    Command3 = make<Button>(this, {.name = "Command3", .place = {7320, 1080, 1215, 1095}, .text = Texts::tr("Računaj"), .font = text, .background = white, .visible = false});
    Shape1 = make<Shape>(this, {.name = "Shape1", .place = {1080, 1920, 5895, 1335}, .accessible = Texts::tr("Tijelo otpornika")});
    Shape2 = make<Shape>(this, {.name = "Shape2", .place = {1560, 1920, 375, 1335}, .accessible = Texts::tr("Prvi prsten"), .description = Texts::tr("bez boje")});
    Shape3 = make<Shape>(this, {.name = "Shape3", .place = {3000, 1920, 375, 1335}, .accessible = Texts::tr("Drugi prsten"), .description = Texts::tr("bez boje")});
    Shape4 = make<Shape>(this, {.name = "Shape4", .place = {4320, 1920, 375, 1335}, .accessible = Texts::tr("Treći prsten"), .description = Texts::tr("bez boje")});
    Shape5 = make<Shape>(this, {.name = "Shape5", .place = {5760, 1920, 375, 1335}, .accessible = Texts::tr("Četvrti prsten"), .description = Texts::tr("bez boje")});
    new Line(this, "Line1", {480, 2280}, {1080, 2280}, 3);
    new Line(this, "Line2", {6960, 2280}, {7680, 2280}, 3);
    new Line(this, "Line3", {480, 2280}, {480, 3480}, 3);
    new Line(this, "Line4", {7680, 2280}, {7680, 3480}, 3);
    // The sentence starts hidden and is selectable so it can be copied; Command3_Click writes it
    // and brings it into view only for a non-zero value.
    Label5 = make<Label>(this, {.name = "Label5", .place = {360, 3960, 8295, 1215}, .font = text, .shrinksToFit = true, .selectable = true, .visible = false});
    // Starts at "1"; typing stops at 12 characters, which every number a sentence shows fits.
    Text1 = make<TextBox>(this, {.name = "Text1", .place = {360, 5400, 2295, 420}, .text = "1", .accessible = Texts::tr("Vrijednost otpora"), .font = text, .typingLimit = 12, .tip = Texts::tr("Molim Vas da kao decimalni zarez koristite tačku"), .visible = false});
    Combo5 = make<ComboBox>(this, {.name = "Combo5", .place = {2760, 5400, 1455, 420}, .text = Texts::tr("prefiks"), .accessible = Texts::tr("Jedinica"), .font = text, .visible = false});
    Label7 = make<Label>(this, {.name = "Label7", .place = {360, 6000, 2055, 375}, .text = Texts::tr("Tolerancija "), .font = text, .visible = false});
    Combo6 = make<ComboBox>(this, {.name = "Combo6", .place = {2760, 6000, 1455, 420}, .text = "%", .accessible = Texts::tr("Tolerancija u procentima"), .font = text, .visible = false});
    Command1 = make<Button>(this, {.name = "Command1", .place = {5760, 5280, 2655, 855}, .text = Texts::tr("Kako izgleda otpornik poznate vrijednosti"), .font = text, .visible = false});
    // Made after Command1 at the same place, so it lies on top of it: in entry mode "Prikaži"
    // covers the button that opened the entry.
    Command2 = make<Button>(this, {.name = "Command2", .place = {5760, 5280, 2655, 855}, .text = Texts::tr("Prikaži"), .font = text, .visible = false});
    // Izlaz has no font of its own, so it takes the window's 17.25 bold.
    Command5 = make<Button>(this, {.name = "Command5", .place = {5760, 6240, 2655, 495}, .text = Texts::tr("Izlaz")});
    Label6 = make<Label>(this, {.name = "Label6", .place = {360, 6600, 4335, 375}, .text = Texts::tr("Razvojni tim, decembar 2026"), .font = timesNewRoman(12, BoldItalic), .foreground = blue});
    new Line(this, "Line7", {120, 6960}, {8760, 6960}, 3, body);
    new Line(this, "Line8", {8760, 120}, {8760, 6960}, 3, body);
    // clang-format on

    Shape1->setFillColour(body);
    Shape1->setBorder(3);
    // A band not yet chosen has the body's colour, so the resistor is drawn without bands.
    for (Shape* band : {Shape2, Shape3, Shape4, Shape5}) {
        band->setFillColour(body);
        band->setBorder(0);
    }
    Command4->setPictures(artwork::closedBook(), artwork::openBook());
    Command3->setPictures({}, artwork::banner());
    Command5->setPictures(artwork::arrowRight(), artwork::arrowDown());
    // This order is the unit index bandsForValue takes: 0 Om, 1 Kiloom, 2 Megaom.
    for (const char* unit : unitTexts)
        Combo5->addEntry(Texts::tr(unit));
    // The numbers are not translated; their order matches toleranceBands, so Command2_Click uses a
    // Combo6 index as a Combo4 index.
    for (const char* percent : toleranceTexts)
        Combo6->addEntry(QString::fromUtf8(percent));

    onClick(Combo1, &Form1::Combo1_Click);
    onClick(Combo2, &Form1::Combo2_Click);
    onClick(Combo3, &Form1::Combo3_Click);
    onClick(Combo4, &Form1::Combo4_Click);
    onClick(Command1, &Form1::Command1_Click);
    onClick(Command2, &Form1::Command2_Click);
    onClick(Command3, &Form1::Command3_Click);
    onClick(Command4, &Form1::Command4_Click);
    onClick(Command5, &Form1::Command5_Click);
    // Enter in the value box presses Prikaži without making it the default button, so its look
    // stays.
    pressOnEnter(Text1, Command2);
    // Label5 is in the chain so the shown sentence can be reached and copied; hidden controls are
    // passed over when tabbing.
    setTabOrder({Combo1, Combo2, Combo3, Combo4, Command1, Text1, Command2, Combo5, Combo6, Command3, Label5, Command4, Command5});
    Combo1->setFocus();
}

// Bands 1 and 2 get only the first digitRows rows (10), band 3 every row including Zlatna and
// srebrna (12), and band 4 its own table.
void Form1::Form_Load()
{
    for (int row = 0; row < digitRows; ++row) {
        Combo1->addEntry(Texts::tr(bandColours[row].text));
        Combo2->addEntry(Texts::tr(bandColours[row].text));
    }
    for (const ColourRow& row : bandColours)
        Combo3->addEntry(Texts::tr(row.text));
    for (const ToleranceEntry& entry : toleranceBands)
        Combo4->addEntry(Texts::tr(entry.text));
}

void Form1::Combo1_Click()
{
    // A row index is the digit itself, since row n multiplies by 10^n: row 4 stores 4.
    if (const std::optional<int> row = picked(Combo1, digitRows)) {
        FirstDigit = std::int16_t(*row);
        paintBand(Shape2, bandColours[*row]);
    }
}

void Form1::Combo2_Click()
{
    if (const std::optional<int> row = picked(Combo2, digitRows)) {
        SecondDigit = std::int16_t(*row);
        paintBand(Shape3, bandColours[*row]);
    }
}

void Form1::Combo3_Click()
{
    // Band 3 takes every row, so gold and silver store their multipliers 0.1 and 0.01.
    if (const std::optional<int> row = picked(Combo3, multiplierRows)) {
        Multiplier = bandColours[*row].multiplier;
        paintBand(Shape4, bandColours[*row]);
    }
}

void Form1::Combo4_Click()
{
    // The entry's percent is stored: 5 for gold, 10 for silver, 20 for no colour.
    if (const std::optional<int> entry = picked(Combo4, toleranceEntries)) {
        TolerancePercent = toleranceBands[*entry].percent;
        paintBand(Shape5, toleranceBands[*entry]);
    }
    // Shown even when nothing was picked; Command2_Click hides it again, because its own Combo4
    // change runs this handler.
    Command3->show();
}

// Opens the value entry; what was typed and chosen there before stays.
void Form1::Command1_Click()
{
    // The sentence and Računaj go away while the box, unit and tolerance appear; Command1 stays
    // shown but covered.
    Label5->hide();
    Text1->show();
    Combo5->show();
    Command2->show();
    Command3->hide();
    Combo6->show();
    Label7->show();
    // The button pressed is now covered by "Prikaži": the value is typed next.
    Text1->setFocus();
}

void Form1::Command2_Click()
{
    // The text goes as typed, comma or point, and the unit as the raw list index, -1 when none is
    // chosen, which the converter refuses.
    const Outcome<Bands> bands = bandsForValue(Text1->text().toStdString(), Combo5->listIndex());
    // Declined before anything changes, so the drawn resistor never states another value.
    if (!bands) {
        messageBox(said("vovezuzod", bands.refusal()));
        return;
    }
    Label5->hide();
    // A value that reads as zero has no multiplier row, so band 3 keeps its colour while bands 1
    // and 2 turn black.
    if (bands->multiplierRow)
        Combo3->setListIndex(*bands->multiplierRow);
    // Setting an index runs the list's click handler, so the stored fields and band colours follow
    // the lists just as after a pick.
    Combo1->setListIndex(bands->firstDigit);
    Combo2->setListIndex(bands->secondDigit);
    // Only a chosen Combo6 entry moves band 4: entry 1 (10) selects silver. With none chosen, band
    // 4 stays as it was.
    if (const std::optional<int> tolerance = picked(Combo6, toleranceEntries))
        Combo4->setListIndex(*tolerance);
    // Hidden last, after the Combo4 change above has shown it; Računaj comes back with the next
    // band-4 pick.
    Command3->hide();
}

void Form1::Command3_Click()
{
    // Reads the stored fields, not the lists; a two-digit number beyond 16 bits or a product
    // beyond the double range comes back refused.
    const Outcome<Reading> reading = readBands(FirstDigit, SecondDigit, Multiplier, TolerancePercent);
    if (!reading) {
        messageBox(said("vovezuzod", reading.refusal()));
        return;
    }
    // A zero value does not bring the sentence into view.
    if (reading->shown != 0)
        Label5->show();
    // Written even for zero, so a sentence already in view now states 0, while a hidden one stays
    // hidden.
    Label5->setCaption(QString::fromStdString(reading->sentence));
    // Result mode: Command1 offers the value entry and the entry controls go; Računaj stays.
    Command1->show();
    Command2->hide();
    Text1->hide();
    Label7->hide();
    Combo5->hide();
    Combo6->hide();
}

// The first press creates the information window; later presses show that same one. It is not
// modal, so this window keeps working.
void Form1::Command4_Click() { Program::current().show<Dialog>(); }

// Ends the program from any mode; the main and information windows both go away.
void Form1::Command5_Click() { Program::current().end(); }

} // namespace vovezuzod
