/*
 * Drives the real windows through keys, clicks and list picks and checks what they show. The
 * MainWindow fixture starts a Program with Form1 under ScriptedDialogs, whose boxes hold the
 * message boxes raised, and waits until the window is active before each test. FormLevelValues, a
 * friend of Form1, exposes the stored band values by reference, so tests read them and plant ones
 * no list offers. The Serbian and exit tests build Programs of their own.
 */
#include "colour_code.h"
#include "dialog.h"
#include "form1.h"
#include "testing.h"
#include "translations.h"
#include "vovezuzod.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

using namespace form;
using namespace vovezuzod;
using form::testing::click;
using form::testing::find;
using form::testing::pick;
using form::testing::ScriptedDialogs;

namespace vovezuzod {
// The window's form-level values, which no control shows: tests read them, and plant values no
// band list can give.
struct FormLevelValues {
    Form1& window;
    // Each accessor returns a reference, so an assignment such as stored.firstDigit() = 32767
    // changes the window's field.
    std::int16_t& firstDigit() const { return window.FirstDigit; }
    std::int16_t& secondDigit() const { return window.SecondDigit; }
    double& multiplier() const { return window.Multiplier; }
    std::int16_t& tolerancePercent() const { return window.TolerancePercent; }
};
} // namespace vovezuzod

namespace {

// Same order as bandColours, so an enumerator is both a list index and a table row.
enum Row { crna, smeda, crvena, narandzasta, zuta, zelena, plava, ljubicasta, siva, bijela, zlatna, srebrna };
// Combo4 and Combo6 order: gold 5 %, silver 10 %, none 20 %.
enum Tolerance { gold, silver, none };
// Combo5 order, the unit index bandsForValue takes.
enum Unit { om, kiloom, megaom };

// Expected body colour, the fill of the body and of every band not yet chosen.
const QColor body(255, 255, 128);
// The too-large message, expected as both the box text and its title.
const QString tooLarge = "nemojte pretjerivati, takvi otpornici se ne proizvode";

QColor rowColour(int row)
{
    const Rgb rgb = bandColours[std::size_t(row)].fill;
    return {rgb.red, rgb.green, rgb.blue};
}

// Clicks the button of that name, for tests that drive a window of their own.
void press(Form& window, const char* name) { click(find<Button>(window, name)); }

// Members are set up in declaration order: dialogs, then the Program, then main from
// program.start, then stored from main; moving one above what it uses would read an unbuilt
// member. Destruction runs the other way.
class MainWindow : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    Program program{vovezuzod::program};
    Form1& main = program.start<Form1>();
    FormLevelValues stored{main};

    // Focus and keyboard checks need the window active first.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); }
    void TearDown() override { EXPECT_EQ(program.unhandledFailures(), 0) << "every failure has the program's own words"; }

    ComboBox* list(const char* name) const { return find<ComboBox>(main, name); }
    Button* button(const char* name) const { return find<Button>(main, name); }
    Label* label(const char* name) const { return find<Label>(main, name); }
    Shape* shape(const char* name) const { return find<Shape>(main, name); }
    TextBox* box(const char* name) const { return find<TextBox>(main, name); }

    // Band 4 goes last, since its handler shows Računaj.
    void pickBands(int first, int second, int multiplierRow, int tolerance)
    {
        pick(list("Combo1"), first);
        pick(list("Combo2"), second);
        pick(list("Combo3"), multiplierRow);
        pick(list("Combo4"), tolerance);
    }
    // Clears with select-all and Backspace, then types key by key, so the 12-character limit
    // applies as it does for a pupil.
    void type(const QString& text)
    {
        TextBox* value = box("Text1");
        value->setFocus();
        value->selectAll();
        QTest::keyClick(value, Qt::Key_Backspace);
        QTest::keyClicks(value, text);
    }
    // Opens the value entry from a first result, as a pupil must.
    void enterValueEntry()
    {
        pickBands(smeda, crna, crna, gold);
        click(button("Command3"));
        click(button("Command1"));
    }
    // -1 stands for a list with nothing chosen.
    std::vector<int> selected() const
    {
        std::vector<int> indexes;
        for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo4"})
            indexes.push_back(list(name)->listIndex());
        return indexes;
    }
    std::vector<QColor> bandColoursShown() const
    {
        std::vector<QColor> colours;
        for (const char* name : {"Shape2", "Shape3", "Shape4", "Shape5"})
            colours.push_back(shape(name)->fillColour());
        return colours;
    }
    // The controls that the four modes show and hide.
    QStringList modeControlsShown() const
    {
        QStringList shown;
        for (const char* name : {"Command3", "Label5", "Command1", "Text1", "Combo5", "Label7", "Combo6", "Command2"})
            if (isShown(find<QWidget>(main, name)))
                shown << name;
        return shown;
    }
};

// Positions in the form's units are divided by 15 on screen: 1440, 1305, 8850, 7095 give 96, 87,
// 590, 473.
TEST_F(MainWindow, StartsAsDefined)
{
    EXPECT_EQ(main.windowTitle(), "Vrijednosti otpornika");
    EXPECT_EQ(main.geometry(), QRect(96, 87, 590, 473));
    // CloseOnly: no minimise or maximise button.
    EXPECT_FALSE(main.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(main.windowIcon().isNull());
    EXPECT_EQ(main.font(), msSansSerif(17.25, Bold));
    EXPECT_EQ(button("Command5")->font(), msSansSerif(17.25, Bold)) << "the exit caption takes the window's font";
    EXPECT_EQ(label("Label1")->font(), msSansSerif(12, Bold));
    EXPECT_EQ(list("Combo1")->font(), msSansSerif(8.25));
    EXPECT_EQ(label("Label6")->font(), timesNewRoman(12, BoldItalic));
    EXPECT_EQ(label("Label6")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label("Label8")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label("Label8")->text(), "Obilježavanje otpornika");
    EXPECT_EQ(label("Label3")->text(), "dekadni faktor");
    EXPECT_EQ(label("Label7")->text(), "Tolerancija ");
    // Command1 and Command2 share one place.
    EXPECT_EQ(button("Command1")->geometry(), button("Command2")->geometry());
    EXPECT_EQ(button("Command4")->toolTip(), "O programu");
    EXPECT_EQ(box("Text1")->toolTip(), "Molim Vas da kao decimalni zarez koristite tačku");
    EXPECT_EQ(list("Combo3")->toolTip(), "Odaberi boju trećeg prstena");

    // Nothing chosen: the lists show their starting texts and the resistor has no bands.
    const std::pair<ComboBox*, QString> lists[] = {{list("Combo1"), "1. prsten"}, {list("Combo2"), "2. prsten"},
                                                   {list("Combo3"), "3. prsten"}, {list("Combo4"), "4. prsten"},
                                                   {list("Combo5"), "prefiks"},   {list("Combo6"), "%"}};
    for (const auto& [list, text] : lists) {
        EXPECT_EQ(list->listIndex(), -1) << text.toStdString();
        EXPECT_EQ(list->caption(), text);
    }
    // Unchosen bands and the body share one colour, so the resistor looks bandless.
    EXPECT_EQ(bandColoursShown(), std::vector<QColor>(4, body));
    EXPECT_EQ(shape("Shape1")->fillColour(), body);
    // Bands 1 and 2 list the ten digit colours; band 3 adds Zlatna and srebrna.
    EXPECT_EQ(list("Combo1")->count(), 10);
    EXPECT_EQ(list("Combo2")->itemText(5), "zelena");
    EXPECT_EQ(list("Combo3")->count(), 12);
    EXPECT_EQ(list("Combo3")->itemText(10), "Zlatna");
    EXPECT_EQ(list("Combo3")->itemText(11), "srebrna");
    EXPECT_EQ(list("Combo4")->itemText(0), "Zlatna");
    EXPECT_EQ(list("Combo4")->itemText(2), "bez boje");
    EXPECT_EQ(list("Combo5")->itemText(1), "Kiloom");
    EXPECT_EQ(list("Combo6")->itemText(2), "20");
    EXPECT_EQ(box("Text1")->text(), "1");
    EXPECT_EQ(box("Text1")->typingLimit(), 12);

    // No mode control is shown at start: Računaj needs a band-4 pick, Command1 a result.
    EXPECT_TRUE(modeControlsShown().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), list("Combo1"));
    EXPECT_EQ(stored.firstDigit(), 0);
    EXPECT_EQ(stored.multiplier(), 0.0);
    EXPECT_EQ(program.existing<Dialog>(), nullptr) << "the information window waits for its first use";
}

// Enter in the value box shows the value, as "Prikaži" does; the sentence can be copied;
// Escape hides the information window as its OK does.
TEST_F(MainWindow, EnterShowsTheValueTheSentenceCopiesAndEscapeHidesTheInformation)
{
    press(main, "Command1");
    box("Text1")->selectAll();
    // Typed after select-all, "4,7" replaces the starting "1".
    QTest::keyClicks(box("Text1"), "4,7");
    pick(list("Combo5"), 1); // Kiloom
    pick(list("Combo6"), 0); // 5
    box("Text1")->setFocus();
    // Return in the box presses Prikaži through pressOnEnter.
    QTest::keyClick(box("Text1"), Qt::Key_Return);
    EXPECT_EQ(selected(), (std::vector<int>{zuta, ljubicasta, crvena, gold}));
    EXPECT_FALSE(button("Command2")->isDefault()) << "the button keeps its look";

    // Reads the bands Prikaži set: 4.7 kilo with 5 %.
    press(main, "Command3");
    form::Label* sentence = label("Label5");
    const QString text = "Otpornik na slici ima vrijednost od 4.7 kiloom(a) uz toleranciju od 5 procenata";
    ASSERT_EQ(sentence->text(), text);
    // The sentence, shrunk to fit, shows "4.7" whole.
    EXPECT_TRUE(form::testing::showsWhole(sentence, "4.7"));
    // Cleared first, so the copied text can only come from the label.
    QApplication::clipboard()->clear();
    sentence->setFocus();
    // The label is selectable: Ctrl+A then Ctrl+C copies the whole sentence.
    QTest::keyClick(sentence, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sentence, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), text);

    press(main, "Command4");
    auto& information = program.window<Dialog>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&information));
    // Escape runs OKButton_Click through onEscape.
    QTest::keyClick(&information, Qt::Key_Escape);
    EXPECT_FALSE(information.isVisible());
}

TEST_F(MainWindow, TabOrderFollowsTheBandsThenTheConversions)
{
    QStringList chain;
    QWidget* control = list("Combo1");
    do {
        // Only tab-reachable direct children of the window count, so widgets inside the lists,
        // such as their text fields, are left out.
        if (control->focusPolicy() & Qt::TabFocus && control->parentWidget() == &main)
            chain << control->objectName();
        control = control->nextInFocusChain();
    } while (control != list("Combo1"));
    // The sentence, once shown, is reached too, to select and copy it.
    EXPECT_EQ(chain, (QStringList{"Combo1", "Combo2", "Combo3", "Combo4", "Command1", "Text1", "Command2", "Combo5",
                                  "Combo6", "Command3", "Label5", "Command4", "Command5"}));
}

TEST_F(MainWindow, BandPicksInAnyOrderStoreTheirValuesAndPaint)
{
    // Band 3 picked first: only its value is stored, silver's 0.01.
    pick(list("Combo3"), srebrna);
    EXPECT_EQ(stored.multiplier(), 0.01);
    EXPECT_EQ(stored.firstDigit(), 0) << "bands never chosen keep zero";
    pick(list("Combo2"), ljubicasta);
    pick(list("Combo1"), zuta);
    EXPECT_FALSE(isShown(button("Command3"))) << "no tolerance yet";
    pick(list("Combo4"), silver);
    // Rows 4 and 7 picked, and 10 the silver percent.
    EXPECT_EQ((std::vector<int>{stored.firstDigit(), stored.secondDigit(), stored.tolerancePercent()}),
              (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(bandColoursShown(),
              (std::vector<QColor>{rowColour(zuta), rowColour(ljubicasta), rowColour(srebrna), rowColour(srebrna)}));
    EXPECT_TRUE(isShown(button("Command3")));

    // Picking again, the same entry or another, stores and paints again; Računaj stays.
    pick(list("Combo3"), zlatna);
    EXPECT_EQ(stored.multiplier(), 0.1);
    EXPECT_EQ(shape("Shape4")->fillColour(), QColor(192, 192, 0));
    pick(list("Combo4"), none);
    EXPECT_EQ(stored.tolerancePercent(), 20);
    EXPECT_EQ(shape("Shape5")->fillColour(), body) << "no colour disappears into the body";
    EXPECT_TRUE(isShown(button("Command3")));
    // The no-colour entry describes itself as bez boje to a screen reader, as an unchosen band
    // does.
    EXPECT_EQ(shape("Shape5")->accessibleDescription(), "bez boje");

    // Typing into a list's text field selects nothing, so nothing changes.
    list("Combo1")->lineEdit()->selectAll();
    // Typed text leaves listIndex at -1, so picked gives nothing and the handler changes nothing.
    QTest::keyClicks(list("Combo1")->lineEdit(), "plava");
    EXPECT_EQ(list("Combo1")->listIndex(), -1);
    EXPECT_EQ(stored.firstDigit(), 4);
    EXPECT_EQ(shape("Shape2")->fillColour(), rowColour(zuta));
}

struct ComputeCase {
    // guards labels each case in failure output.
    const char* guards;
    int first, second, row, tolerance;
    QString sentence;
};

TEST_F(MainWindow, RacunajWritesTheSentenceAndShowsTheResultMode)
{
    const ComputeCase cases[] = {
        {"kilo", zuta, ljubicasta, crvena, gold, "Otpornik na slici ima vrijednost od 4.7 kiloom(a) uz toleranciju od 5 procenata"},
        {"Mega", crvena, crvena, zelena, silver, "Otpornik na slici ima vrijednost od 2.2 Megaom(a) uz toleranciju od 10 procenata"},
        {"fraction of an ohm", zuta, ljubicasta, srebrna, none, "Otpornik na slici ima vrijednost od 0.47 om(a) uz toleranciju od 20 procenata"},
        {"no prefix", smeda, crna, crna, gold, "Otpornik na slici ima vrijednost od 10 om(a) uz toleranciju od 5 procenata"},
        {"largest", bijela, bijela, bijela, gold, "Otpornik na slici ima vrijednost od 99000 Megaom(a) uz toleranciju od 5 procenata"},
        {"exactly 1000 ohms", smeda, crna, crvena, gold, "Otpornik na slici ima vrijednost od 1 kiloom(a) uz toleranciju od 5 procenata"},
        {"exactly 1000000 ohms", smeda, crna, zelena, gold, "Otpornik na slici ima vrijednost od 1 Megaom(a) uz toleranciju od 5 procenata"},
    };
    for (const ComputeCase& c : cases) {
        // Every case picks all four lists again; each pick stores and paints, and the band-4 pick
        // shows Računaj.
        pickBands(c.first, c.second, c.row, c.tolerance);
        click(button("Command3"));
        EXPECT_EQ(label("Label5")->text(), c.sentence) << c.guards;
        // Result mode: Računaj stays, and the sentence and Command1 appear.
        EXPECT_EQ(modeControlsShown(), (QStringList{"Command3", "Label5", "Command1"})) << c.guards;
    }
    click(button("Command3"));
    EXPECT_EQ(label("Label5")->text(), cases[std::size(cases) - 1].sentence) << "pressing again writes the same";
    // No case is refused.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindow, ZeroWritesTheSentenceWithoutBringingItIntoView)
{
    // Only band 4 picked: digits 0 and multiplier 0, so the value is 0 and the sentence is written
    // but left out of view.
    pick(list("Combo4"), gold);
    click(button("Command3"));
    EXPECT_EQ(label("Label5")->text(), "Otpornik na slici ima vrijednost od 0 om(a) uz toleranciju od 5 procenata");
    EXPECT_EQ(modeControlsShown(), (QStringList{"Command3", "Command1"})) << "band 3 never chosen is zero";

    // A first non-zero result brings the sentence into view.
    pickBands(smeda, crna, crna, gold);
    click(button("Command3"));
    ASSERT_TRUE(isShown(label("Label5")));
    // 00 × 10^9 is zero again.
    pickBands(crna, crna, bijela, silver);
    click(button("Command3"));
    EXPECT_EQ(label("Label5")->text(), "Otpornik na slici ima vrijednost od 0 om(a) uz toleranciju od 10 procenata");
    EXPECT_TRUE(isShown(label("Label5"))) << "a shown sentence stays shown";
}

TEST_F(MainWindow, StoredValuesNoCodeCanReachAreRefusedInTheProgramsWords)
{
    pick(list("Combo4"), gold);
    // 32767 × 10 + 0 no longer fits 16 bits, so readBands refuses.
    stored.firstDigit() = 32767; // beyond any list entry: the two-digit number overflows
    click(button("Command3"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, tooLarge) << "said in the body too, not cut as the title is";
    EXPECT_EQ(dialogs.boxes[0].title, tooLarge);
    // Command3_Click returned before result mode, so Command1 stays hidden.
    EXPECT_FALSE(isShown(button("Command1")));
}

TEST_F(MainWindow, ValueEntryOpensKeepingWhatWasTyped)
{
    enterValueEntry();
    // Entry mode: the sentence and Računaj go, and Command1 stays but lies under Prikaži.
    EXPECT_EQ(modeControlsShown(), (QStringList{"Command1", "Text1", "Combo5", "Label7", "Combo6", "Command2"}));
    // The box still holds its starting 1, and no unit is chosen yet.
    EXPECT_EQ(box("Text1")->text(), "1");
    EXPECT_EQ(list("Combo5")->caption(), "prefiks");
    // childAt finds the topmost widget at that point, which must be Command2.
    EXPECT_EQ(button("Command2"), main.childAt(button("Command2")->geometry().center()))
        << "Prikaži lies over Command1";

    // What is typed and chosen in the entry must survive a trip through result mode.
    type("330");
    pick(list("Combo5"), om);
    pick(list("Combo4"), silver);
    // Band 4 silver shows Računaj; pressing it switches to result mode and hides the entry.
    click(button("Command3"));
    EXPECT_EQ(modeControlsShown(), (QStringList{"Command3", "Label5", "Command1"}));
    click(button("Command1"));
    EXPECT_EQ(box("Text1")->text(), "330");
    EXPECT_EQ(list("Combo5")->listIndex(), om);
}

struct ValueCase {
    const char* typed;
    int unit;
    int tolerance; // -1: none chosen
    std::vector<int> bands;
};

TEST_F(MainWindow, PrikaziSelectsAndPaintsTheBandsOfATypedValue)
{
    // E.g. 330 ohm is 33 × 10^1, orange, orange, brown; the tolerance index picks the same band-4
    // index.
    const ValueCase cases[] = {
        {"4.7", kiloom, gold, {zuta, ljubicasta, crvena, gold}},
        {"2.2", megaom, silver, {crvena, crvena, zelena, silver}},
        {"0.47", om, none, {zuta, ljubicasta, srebrna, none}},
        {"330", om, gold, {narandzasta, narandzasta, smeda, gold}},
        {"1", om, gold, {smeda, crna, zlatna, gold}},
        {"8.2", om, gold, {siva, crvena, zlatna, gold}},
        {"0.29", om, silver, {crvena, bijela, srebrna, silver}},
        {"4.78", kiloom, gold, {zuta, ljubicasta, crvena, gold}},
        {"4,7", kiloom, gold, {zuta, ljubicasta, crvena, gold}}, // the decimal comma pupils write
        {"99", megaom, gold, {bijela, bijela, plava, gold}},
        {"99000", megaom, gold, {bijela, bijela, bijela, gold}},
        {"99000", megaom, gold, {bijela, bijela, bijela, gold}}, // the same again: the same bands
    };
    // Entered once; each case types over the previous value and picks unit and tolerance anew.
    enterValueEntry();
    for (const ValueCase& c : cases) {
        type(QString::fromUtf8(c.typed));
        pick(list("Combo5"), c.unit);
        pick(list("Combo6"), c.tolerance);
        click(button("Command2"));
        EXPECT_EQ(selected(), c.bands) << c.typed;
        // Colours of bands 1 and 3 confirm the handlers ran, not just that the indexes moved.
        EXPECT_EQ(bandColoursShown()[0], rowColour(c.bands[0])) << c.typed;
        EXPECT_EQ(bandColoursShown()[2], rowColour(c.bands[2])) << c.typed;
        EXPECT_EQ((std::vector<int>{stored.firstDigit(), stored.secondDigit()}),
                  (std::vector<int>{c.bands[0], c.bands[1]}));
        // The stored fields follow the lists, since setting an index runs its click handler.
        EXPECT_EQ(stored.multiplier(), bandColours[std::size_t(c.bands[2])].multiplier) << c.typed;
        EXPECT_EQ(stored.tolerancePercent(), toleranceBands[std::size_t(c.bands[3])].percent) << c.typed;
        EXPECT_EQ(modeControlsShown(), (QStringList{"Command1", "Text1", "Combo5", "Label7", "Combo6", "Command2"}))
            << c.typed << ": the sentence and Računaj are hidden";
    }
    EXPECT_TRUE(dialogs.boxes.empty());

    // A band-4 pick brings Računaj back, and it states the bands now chosen.
    pick(list("Combo4"), silver);
    click(button("Command3"));
    EXPECT_EQ(label("Label5")->text(),
              "Otpornik na slici ima vrijednost od 99000 Megaom(a) uz toleranciju od 10 procenata");
}

TEST_F(MainWindow, ZeroOrNoToleranceChangeOnlyWhatTheyState)
{
    enterValueEntry(); // bands smeđa, crna, crna, Zlatna
    type("4.7");
    pick(list("Combo5"), kiloom);
    // No Combo6 pick: band 4 stays gold while bands 1 to 3 become 4.7 kilo.
    click(button("Command2"));
    EXPECT_EQ(selected(), (std::vector<int>{zuta, ljubicasta, crvena, gold})) << "no tolerance chosen: band 4 stays";

    pick(list("Combo4"), none); // Računaj shows again
    for (const char* zero : {"", "0", "abc"}) {
        type(zero);
        click(button("Command2"));
        // Each zero-reading text gives black, black; band 3 keeps the red of 4.7 kilo and band 4
        // keeps none.
        EXPECT_EQ(selected(), (std::vector<int>{crna, crna, crvena, none})) << "'" << zero << "': the multiplier stays";
        // Prikaži hides Računaj each time, though the band-4 pick showed it.
        EXPECT_FALSE(isShown(button("Command3")));
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindow, PrikaziWithoutAUnitAsksForOneAndChangesNothing)
{
    enterValueEntry();
    type("4.7");
    pick(list("Combo6"), silver);
    const std::vector<int> before = selected();
    // Without a unit Prikaži refuses, titled with the window caption, and even the silver
    // tolerance is not carried over: the stored tolerance stays gold's 5.
    click(button("Command2"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Odaberite jedinicu: Om, Kiloom ili Megaom.");
    EXPECT_EQ(dialogs.boxes[0].title, "Vrijednosti otpornika");
    EXPECT_EQ(selected(), before);
    EXPECT_EQ(stored.tolerancePercent(), 5);

    // A unit typed into the list's text field is not a choice.
    list("Combo5")->lineEdit()->selectAll();
    // Typed "Om" leaves listIndex at -1, so the unit refusal comes again.
    QTest::keyClicks(list("Combo5")->lineEdit(), "Om");
    click(button("Command2"));
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(selected(), before);
}

TEST_F(MainWindow, ValuesNoCodeCanStateAreDeclinedLeavingEverything)
{
    // "100000000000" is twelve characters, just within the box limit, and means 10^11 ohms.
    const std::pair<const char*, int> cases[] = {
        {"-4.7", om}, {"0.047", om}, {"100000", megaom}, {"1e308", megaom}, {"1e400", om}, {"100000000000", om},
    };
    enterValueEntry();
    pick(list("Combo4"), silver); // Računaj shown: declining leaves it too
    for (const auto& [typed, unit] : cases) {
        dialogs.boxes.clear();
        type(typed);
        pick(list("Combo5"), unit);
        // The none pick would move band 4, but the refusal comes first.
        pick(list("Combo6"), none);
        click(button("Command2"));
        ASSERT_EQ(dialogs.boxes.size(), 1u) << typed;
        EXPECT_EQ(dialogs.boxes[0].text, tooLarge) << typed;
        EXPECT_EQ(dialogs.boxes[0].title, tooLarge);
        EXPECT_EQ(selected(), (std::vector<int>{smeda, crna, crna, silver})) << typed;
        EXPECT_EQ(bandColoursShown()[0], rowColour(smeda)) << typed;
        // The stored values stay those of 10 ohms with silver: 1, 0, 1, 10.
        EXPECT_EQ((std::vector<double>{double(stored.firstDigit()), double(stored.secondDigit()), stored.multiplier(),
                                       double(stored.tolerancePercent())}),
                  (std::vector<double>{1, 0, 1, 10}))
            << typed;
        EXPECT_TRUE(isShown(button("Command3")));
    }
}

TEST_F(MainWindow, TypingStopsAtTwelveCharacters)
{
    enterValueEntry();
    type("12345678901234");
    // Keys past the twelfth are dropped.
    EXPECT_EQ(box("Text1")->text(), "123456789012");
}

// Every road with the keyboard alone: arrows pick colours, Tab moves on, Space presses.
TEST_F(MainWindow, KeyboardAloneReachesEveryRoad)
{
    // Sends one key a number of times to whatever holds the focus, following the focus as it
    // moves.
    auto key = [](Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), k);
    };
    ASSERT_EQ(QApplication::focusWidget(), list("Combo1"));
    // From nothing chosen, the first Down picks row 0, so five reach row 4.
    key(Qt::Key_Down, 5); // žuta
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 8); // ljubičasta
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 3); // crvena
    key(Qt::Key_Tab);
    key(Qt::Key_Down); // Zlatna
    EXPECT_EQ(selected(), (std::vector<int>{zuta, ljubicasta, crvena, gold}));
    key(Qt::Key_Tab); // Command1 is hidden, so Računaj is next
    ASSERT_EQ(QApplication::focusWidget(), button("Command3"));
    // Space presses the focused button.
    key(Qt::Key_Space);
    EXPECT_EQ(label("Label5")->text(),
              "Otpornik na slici ima vrijednost od 4.7 kiloom(a) uz toleranciju od 5 procenata");

    // Command1 is shown now, so Tab from band 4 reaches it.
    list("Combo4")->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1"));
    key(Qt::Key_Space);
    // The pressed button is covered now; the focus waits in the value box, and Tab never
    // comes back to the covered button.
    ASSERT_EQ(QApplication::focusWidget(), box("Text1"));
    // Seven Tabs forward, then seven back with Shift.
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, i < 7 ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), button("Command1")) << "Tab " << i;
    }
    box("Text1")->setFocus();
    box("Text1")->selectAll();
    QTest::keyClicks(box("Text1"), "2.2");
    key(Qt::Key_Tab, 2); // past Prikaži to the unit
    ASSERT_EQ(QApplication::focusWidget(), list("Combo5"));
    // From nothing chosen, three Downs reach index 2.
    key(Qt::Key_Down, 3); // Megaom
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 2); // 10
    // Back from the tolerance to the unit, then to Prikaži.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), button("Command2"));
    key(Qt::Key_Space);
    // 2.2 Megaom with 10 % gives red, red, green, silver.
    EXPECT_EQ(selected(), (std::vector<int>{crvena, crvena, zelena, silver}));

    key(Qt::Key_Tab, 3); // unit, tolerance, then past the hidden Računaj to the book
    ASSERT_EQ(QApplication::focusWidget(), button("Command4"));
    key(Qt::Key_Space);
    Dialog* dialog = program.existing<Dialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // OK is the information window's only tab stop, so it takes the focus.
    EXPECT_EQ(QApplication::focusWidget(), find<Button>(*dialog, "OKButton"));
    key(Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());

    // The main window must be active again before its keys reach it.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    button("Command4")->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("Command5"));
    key(Qt::Key_Space);
    EXPECT_TRUE(program.ended());
}

TEST_F(MainWindow, InformationWindowIsOneInstanceShownHiddenAndShownAgain)
{
    click(button("Command4"));
    Dialog* dialog = program.existing<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // 10440, 975, 4695 and 6885 divided by 15.
    EXPECT_EQ(dialog->geometry(), QRect(696, 65, 313, 459));
    // The Borderless kind gives a frameless window.
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->windowTitle(), "O programu");
    const Label* paragraph = find<Label>(*dialog, "Label1");
    Button* ok = find<Button>(*dialog, "OKButton");
    EXPECT_TRUE(paragraph->text().startsWith("Kako se otpornici rade u visokoserijskoj"));
    // The paragraph's double space is kept as written.
    EXPECT_TRUE(paragraph->text().contains("otpora su  označene"));
    EXPECT_TRUE(paragraph->text().endsWith("cifru ( tri umjesto dvije)."));
    // 4695 × 7335 divided by 15.
    EXPECT_EQ(paragraph->geometry(), QRect(0, 0, 313, 489));
    // 1560, 6240, 1215 and 375 divided by 15.
    EXPECT_EQ(ok->geometry(), QRect(104, 416, 81, 25));
    EXPECT_EQ(ok, dialog->childAt(ok->geometry().center())) << "OK lies over the text";

    // Not modal: the main window still works while the text is shown.
    pick(list("Combo1"), zelena);
    // zelena is row 5.
    EXPECT_EQ(stored.firstDigit(), 5);
    click(button("Command4"));
    EXPECT_EQ(program.existing<Dialog>(), dialog) << "pressing twice shows one window";

    click(ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(program.existing<Dialog>(), dialog) << "hiding keeps it";
    click(button("Command4"));
    EXPECT_EQ(program.existing<Dialog>(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), QRect(696, 65, 313, 459)) << "at the same place";
    EXPECT_FALSE(program.ended());
}

// In Serbian the window, its lists, the bands a screen reader hears, the sentence and the
// refusals speak Cyrillic; the value keeps its decimal point.
TEST(InSerbian, WordsAreTranslatedAndTheValueKeepsItsForm)
{
    // Switches the language for the test's life; the destructor restores bs even when an ASSERT
    // returns early. Declared first, so the Program is built in Serbian and destroyed before the
    // switch back.
    struct Serbian {
        Serbian() { form::useLanguage(language::Language::sr); }
        ~Serbian() { form::useLanguage(language::Language::bs); }
    } serbian;
    ScriptedDialogs dialogs;
    Program program{vovezuzod::program};
    Form1& main = program.start<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const auto list = [&main](const char* name) { return find<ComboBox>(main, name); };

    EXPECT_EQ(main.windowTitle(), "Вриједности отпорника");
    EXPECT_EQ(find<Label>(main, "Label3")->text(), "множилац");
    EXPECT_EQ(list("Combo1")->accessibleName(), "Боја прве траке");
    EXPECT_EQ(list("Combo3")->itemText(zlatna), "златна");
    EXPECT_EQ(list("Combo4")->itemText(none), "без боје");
    EXPECT_EQ(find<Shape>(main, "Shape2")->accessibleDescription(), "без боје");

    pick(list("Combo1"), zuta);
    pick(list("Combo2"), ljubicasta);
    pick(list("Combo3"), crvena);
    pick(list("Combo4"), gold);
    // A band's screen-reader description follows the current language.
    EXPECT_EQ(find<Shape>(main, "Shape3")->accessibleDescription(), "љубичаста");
    press(main, "Command3");
    EXPECT_EQ(find<Label>(main, "Label5")->text(),
              "Отпорник на слици има вриједност од 4.7 килоом(а) уз толеранцију од 5 процената");

    press(main, "Command1");
    // Prikaži pressed with no unit chosen.
    press(main, "Command2"); // no unit chosen
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Одаберите јединицу: Ом, Килоом или Мегаом.");
    EXPECT_EQ(dialogs.boxes[0].title, "Вриједности отпорника");

    press(main, "Command4");
    ASSERT_NE(program.existing<Dialog>(), nullptr);
    EXPECT_EQ(find<Button>(*program.existing<Dialog>(), "OKButton")->text(), "У реду");
}

// Izlaz ends the program from every mode of the window, the information window shown or not.
TEST(Exit, IzlazEndsTheProgramInEveryMode)
{
    // Each entry reaches one mode: start, Računaj offered, result, value entry, information shown,
    // information hidden.
    const std::function<void(Form1&)> modes[] = {
        [](Form1&) {},
        [](Form1& main) { pick(find<ComboBox>(main, "Combo4"), gold); },
        [](Form1& main) {
            pick(find<ComboBox>(main, "Combo4"), gold);
            press(main, "Command3");
        },
        [](Form1& main) {
            pick(find<ComboBox>(main, "Combo4"), gold);
            press(main, "Command3");
            press(main, "Command1");
        },
        [](Form1& main) { press(main, "Command4"); },
        [](Form1& main) {
            press(main, "Command4");
            press(*Program::current().existing<Dialog>(), "OKButton");
        },
    };
    int mode = 0;
    for (const auto& reach : modes) {
        ScriptedDialogs dialogs;
        // A fresh Program for each mode, since Izlaz ends the previous one.
        Program program{vovezuzod::program};
        Form1& main = program.start<Form1>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        reach(main);
        QPointer<Form> mainWindow = &main;
        // Null from the start when no Dialog was made, so the wait below holds for modes without
        // one too.
        QPointer<Form> dialog = program.existing<Dialog>();
        press(main, "Command5");
        EXPECT_TRUE(program.ended()) << "mode " << mode;
        // A QPointer turns null once its window is deleted; qWaitFor lets the event loop carry out
        // that deletion.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow.isNull() && dialog.isNull(); })) << "mode " << mode;
        EXPECT_TRUE(dialogs.boxes.empty());
        ++mode;
    }
}

TEST(Exit, ClosingTheMainWindowEndsTheProgramWhileTheInformationIsHidden)
{
    ScriptedDialogs dialogs;
    Program program{vovezuzod::program};
    Form1& main = program.start<Form1>();
    press(main, "Command4");
    press(*program.existing<Dialog>(), "OKButton");
    // Closing the main window, rather than Izlaz, ends the program too, while the hidden Dialog
    // still exists.
    main.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }));
}

} // namespace
