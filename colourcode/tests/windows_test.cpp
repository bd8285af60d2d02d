#include "colour_code.h"
#include "dialog.h"
#include "form1.h"
#include "testing.h"
#include "vovezuzod.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace form;
using namespace vovezuzod;
using form::testing::click;
using form::testing::pick;
using form::testing::ScriptedDialogs;

namespace {

enum Row { crna, smeda, crvena, narandzasta, zuta, zelena, plava, ljubicasta, siva, bijela, zlatna, srebrna };
enum Tolerance { gold, silver, none };
enum Unit { om, kiloom, megaom };

const QColor body(255, 255, 128);
const QString tooLarge = "nemojte pretjerivati, takvi otpornici se ne proizvode";

QColor rowColour(int row)
{
    const Rgb rgb = bandColours[std::size_t(row)].fill;
    return {rgb.red, rgb.green, rgb.blue};
}

class MainWindow : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    Program program{vovezuzod::program};
    Form1& main = program.start<Form1>();

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); }
    void TearDown() override { EXPECT_EQ(program.unhandledFailures(), 0) << "every failure has the program's own words"; }

    void pickBands(int first, int second, int multiplierRow, int tolerance)
    {
        pick(main.Combo1, first);
        pick(main.Combo2, second);
        pick(main.Combo3, multiplierRow);
        pick(main.Combo4, tolerance);
    }
    void type(const QString& text)
    {
        main.Text1->setFocus();
        main.Text1->selectAll();
        QTest::keyClick(main.Text1, Qt::Key_Backspace);
        QTest::keyClicks(main.Text1, text);
    }
    // Opens the value entry from a first result, as a pupil must.
    void enterValueEntry()
    {
        pickBands(smeda, crna, crna, gold);
        click(main.Command3);
        click(main.Command1);
    }
    std::vector<int> selected() const
    {
        return {main.Combo1->listIndex(), main.Combo2->listIndex(), main.Combo3->listIndex(), main.Combo4->listIndex()};
    }
    std::vector<QColor> bandColoursShown() const
    {
        return {main.Shape2->fillColour(), main.Shape3->fillColour(), main.Shape4->fillColour(),
                main.Shape5->fillColour()};
    }
    // The controls that the four modes show and hide.
    QStringList modeControlsShown() const
    {
        QStringList shown;
        for (QWidget* control : std::initializer_list<QWidget*>{main.Command3, main.Label5, main.Command1, main.Text1,
                                                                main.Combo5, main.Label7, main.Combo6, main.Command2})
            if (isShown(control))
                shown << control->objectName();
        return shown;
    }
};

TEST_F(MainWindow, StartsAsDefined)
{
    EXPECT_EQ(main.windowTitle(), "Vrijednosti otpornika");
    EXPECT_EQ(main.geometry(), QRect(96, 87, 590, 473));
    EXPECT_FALSE(main.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(main.windowIcon().isNull());
    EXPECT_EQ(main.font(), msSansSerif(17.25, Bold));
    EXPECT_EQ(main.Command5->font(), msSansSerif(17.25, Bold)) << "the exit caption takes the window's font";
    EXPECT_EQ(main.Label1->font(), msSansSerif(12, Bold));
    EXPECT_EQ(main.Combo1->font(), msSansSerif(8.25));
    EXPECT_EQ(main.Label6->font(), timesNewRoman(12, BoldItalic));
    EXPECT_EQ(main.Label6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(main.Label8->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(main.Label8->text(), "Obilježavanje otpornika");
    EXPECT_EQ(main.Label3->text(), "dekadni faktor");
    EXPECT_EQ(main.Label7->text(), "Tolerancija ");
    EXPECT_EQ(main.Command1->geometry(), main.Command2->geometry());
    EXPECT_EQ(main.Command4->toolTip(), "O programu");
    EXPECT_EQ(main.Text1->toolTip(), "Molim Vas da kao decimalni zarez koristite tačku");
    EXPECT_EQ(main.Combo3->toolTip(), "Odaberi boju trećeg prstena");

    // Nothing chosen: the lists show their starting texts and the resistor has no bands.
    const std::pair<ComboBox*, QString> lists[] = {{main.Combo1, "1. prsten"}, {main.Combo2, "2. prsten"},
                                                   {main.Combo3, "3. prsten"}, {main.Combo4, "4. prsten"},
                                                   {main.Combo5, "prefiks"},   {main.Combo6, "%"}};
    for (const auto& [list, text] : lists) {
        EXPECT_EQ(list->listIndex(), -1) << text.toStdString();
        EXPECT_EQ(list->caption(), text);
    }
    EXPECT_EQ(bandColoursShown(), std::vector<QColor>(4, body));
    EXPECT_EQ(main.Shape1->fillColour(), body);
    EXPECT_EQ(main.Combo1->count(), 10);
    EXPECT_EQ(main.Combo2->itemText(5), "zelena");
    EXPECT_EQ(main.Combo3->count(), 12);
    EXPECT_EQ(main.Combo3->itemText(10), "Zlatna");
    EXPECT_EQ(main.Combo3->itemText(11), "srebrna");
    EXPECT_EQ(main.Combo4->itemText(0), "Zlatna");
    EXPECT_EQ(main.Combo4->itemText(2), "bez boje");
    EXPECT_EQ(main.Combo5->itemText(1), "Kiloom");
    EXPECT_EQ(main.Combo6->itemText(2), "20");
    EXPECT_EQ(main.Text1->text(), "1");
    EXPECT_EQ(main.Text1->typingLimit(), 12);

    EXPECT_TRUE(modeControlsShown().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), main.Combo1);
    EXPECT_EQ(main.FirstDigit, 0);
    EXPECT_EQ(main.Multiplier, 0.0);
    EXPECT_EQ(program.existing<Dialog>(), nullptr) << "the information window waits for its first use";
}

TEST_F(MainWindow, TabOrderFollowsTheBandsThenTheConversions)
{
    QStringList chain;
    QWidget* control = main.Combo1;
    do {
        if (control->focusPolicy() & Qt::TabFocus && control->parentWidget() == &main)
            chain << control->objectName();
        control = control->nextInFocusChain();
    } while (control != main.Combo1);
    EXPECT_EQ(chain, (QStringList{"Combo1", "Combo2", "Combo3", "Combo4", "Command1", "Text1", "Command2", "Combo5",
                                  "Combo6", "Command3", "Command4", "Command5"}));
}

TEST_F(MainWindow, BandPicksInAnyOrderStoreTheirValuesAndPaint)
{
    pick(main.Combo3, srebrna);
    EXPECT_EQ(main.Multiplier, 0.01);
    EXPECT_EQ(main.FirstDigit, 0) << "bands never chosen keep zero";
    pick(main.Combo2, ljubicasta);
    pick(main.Combo1, zuta);
    EXPECT_FALSE(isShown(main.Command3)) << "no tolerance yet";
    pick(main.Combo4, silver);
    EXPECT_EQ((std::vector<int>{main.FirstDigit, main.SecondDigit, main.TolerancePercent}), (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(bandColoursShown(),
              (std::vector<QColor>{rowColour(zuta), rowColour(ljubicasta), rowColour(srebrna), rowColour(srebrna)}));
    EXPECT_TRUE(isShown(main.Command3));

    // Picking again, the same entry or another, stores and paints again; Računaj stays.
    pick(main.Combo3, zlatna);
    EXPECT_EQ(main.Multiplier, 0.1);
    EXPECT_EQ(main.Shape4->fillColour(), QColor(192, 192, 0));
    pick(main.Combo4, none);
    EXPECT_EQ(main.TolerancePercent, 20);
    EXPECT_EQ(main.Shape5->fillColour(), body) << "no colour disappears into the body";
    EXPECT_TRUE(isShown(main.Command3));
    EXPECT_EQ(main.Shape5->accessibleDescription(), "bez boje");

    // Typing into a list's text field selects nothing, so nothing changes.
    main.Combo1->lineEdit()->selectAll();
    QTest::keyClicks(main.Combo1->lineEdit(), "plava");
    EXPECT_EQ(main.Combo1->listIndex(), -1);
    EXPECT_EQ(main.FirstDigit, 4);
    EXPECT_EQ(main.Shape2->fillColour(), rowColour(zuta));
}

struct ComputeCase {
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
        pickBands(c.first, c.second, c.row, c.tolerance);
        click(main.Command3);
        EXPECT_EQ(main.Label5->text(), c.sentence) << c.guards;
        EXPECT_EQ(modeControlsShown(), (QStringList{"Command3", "Label5", "Command1"})) << c.guards;
    }
    click(main.Command3);
    EXPECT_EQ(main.Label5->text(), cases[std::size(cases) - 1].sentence) << "pressing again writes the same";
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindow, ZeroWritesTheSentenceWithoutBringingItIntoView)
{
    pick(main.Combo4, gold);
    click(main.Command3);
    EXPECT_EQ(main.Label5->text(), "Otpornik na slici ima vrijednost od 0 om(a) uz toleranciju od 5 procenata");
    EXPECT_EQ(modeControlsShown(), (QStringList{"Command3", "Command1"})) << "band 3 never chosen is zero";

    pickBands(smeda, crna, crna, gold);
    click(main.Command3);
    ASSERT_TRUE(isShown(main.Label5));
    pickBands(crna, crna, bijela, silver);
    click(main.Command3);
    EXPECT_EQ(main.Label5->text(), "Otpornik na slici ima vrijednost od 0 om(a) uz toleranciju od 10 procenata");
    EXPECT_TRUE(isShown(main.Label5)) << "a shown sentence stays shown";
}

TEST_F(MainWindow, StoredValuesNoCodeCanReachAreRefusedInTheProgramsWords)
{
    pick(main.Combo4, gold);
    main.FirstDigit = 32767; // beyond any list entry: the two-digit number overflows
    click(main.Command3);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "");
    EXPECT_EQ(dialogs.boxes[0].title, tooLarge);
    EXPECT_FALSE(isShown(main.Command1));
}

TEST_F(MainWindow, ValueEntryOpensKeepingWhatWasTyped)
{
    enterValueEntry();
    EXPECT_EQ(modeControlsShown(), (QStringList{"Command1", "Text1", "Combo5", "Label7", "Combo6", "Command2"}));
    EXPECT_EQ(main.Text1->text(), "1");
    EXPECT_EQ(main.Combo5->caption(), "prefiks");
    EXPECT_EQ(main.Command2, main.childAt(main.Command2->geometry().center())) << "Prikaži lies over Command1";

    type("330");
    pick(main.Combo5, om);
    pick(main.Combo4, silver);
    click(main.Command3);
    EXPECT_EQ(modeControlsShown(), (QStringList{"Command3", "Label5", "Command1"}));
    click(main.Command1);
    EXPECT_EQ(main.Text1->text(), "330");
    EXPECT_EQ(main.Combo5->listIndex(), om);
}

struct ValueCase {
    const char* typed;
    int unit;
    int tolerance; // -1: none chosen
    std::vector<int> bands;
};

TEST_F(MainWindow, PrikaziSelectsAndPaintsTheBandsOfATypedValue)
{
    const ValueCase cases[] = {
        {"4.7", kiloom, gold, {zuta, ljubicasta, crvena, gold}},
        {"2.2", megaom, silver, {crvena, crvena, zelena, silver}},
        {"0.47", om, none, {zuta, ljubicasta, srebrna, none}},
        {"330", om, gold, {narandzasta, narandzasta, smeda, gold}},
        {"1", om, gold, {smeda, crna, zlatna, gold}},
        {"8.2", om, gold, {siva, crvena, zlatna, gold}},
        {"0.29", om, silver, {crvena, bijela, srebrna, silver}},
        {"4.78", kiloom, gold, {zuta, ljubicasta, crvena, gold}},
        {"4,7", kiloom, gold, {zuta, crna, crvena, gold}},
        {"99", megaom, gold, {bijela, bijela, plava, gold}},
        {"99000", megaom, gold, {bijela, bijela, bijela, gold}},
        {"99000", megaom, gold, {bijela, bijela, bijela, gold}}, // the same again: the same bands
    };
    enterValueEntry();
    for (const ValueCase& c : cases) {
        type(QString::fromUtf8(c.typed));
        pick(main.Combo5, c.unit);
        pick(main.Combo6, c.tolerance);
        click(main.Command2);
        EXPECT_EQ(selected(), c.bands) << c.typed;
        EXPECT_EQ(bandColoursShown()[0], rowColour(c.bands[0])) << c.typed;
        EXPECT_EQ(bandColoursShown()[2], rowColour(c.bands[2])) << c.typed;
        EXPECT_EQ((std::vector<int>{main.FirstDigit, main.SecondDigit}), (std::vector<int>{c.bands[0], c.bands[1]}));
        EXPECT_EQ(main.Multiplier, bandColours[std::size_t(c.bands[2])].multiplier) << c.typed;
        EXPECT_EQ(main.TolerancePercent, toleranceBands[std::size_t(c.bands[3])].percent) << c.typed;
        EXPECT_EQ(modeControlsShown(), (QStringList{"Command1", "Text1", "Combo5", "Label7", "Combo6", "Command2"}))
            << c.typed << ": the sentence and Računaj are hidden";
    }
    EXPECT_TRUE(dialogs.boxes.empty());

    // A band-4 pick brings Računaj back, and it states the bands now chosen.
    pick(main.Combo4, silver);
    click(main.Command3);
    EXPECT_EQ(main.Label5->text(), "Otpornik na slici ima vrijednost od 99000 Megaom(a) uz toleranciju od 10 procenata");
}

TEST_F(MainWindow, ZeroOrNoToleranceChangeOnlyWhatTheyState)
{
    enterValueEntry(); // bands smeđa, crna, crna, Zlatna
    type("4.7");
    pick(main.Combo5, kiloom);
    click(main.Command2);
    EXPECT_EQ(selected(), (std::vector<int>{zuta, ljubicasta, crvena, gold})) << "no tolerance chosen: band 4 stays";

    pick(main.Combo4, none); // Računaj shows again
    for (const char* zero : {"", "0", "abc"}) {
        type(zero);
        click(main.Command2);
        EXPECT_EQ(selected(), (std::vector<int>{crna, crna, crvena, none})) << "'" << zero << "': the multiplier stays";
        EXPECT_FALSE(isShown(main.Command3));
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindow, PrikaziWithoutAUnitAsksForOneAndChangesNothing)
{
    enterValueEntry();
    type("4.7");
    pick(main.Combo6, silver);
    const std::vector<int> before = selected();
    click(main.Command2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Odaberite jedinicu: Om, Kiloom ili Megaom.");
    EXPECT_EQ(dialogs.boxes[0].title, "Vrijednosti otpornika");
    EXPECT_EQ(selected(), before);
    EXPECT_EQ(main.TolerancePercent, 5);

    // A unit typed into the list's text field is not a choice.
    main.Combo5->lineEdit()->selectAll();
    QTest::keyClicks(main.Combo5->lineEdit(), "Om");
    click(main.Command2);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(selected(), before);
}

TEST_F(MainWindow, ValuesNoCodeCanStateAreDeclinedLeavingEverything)
{
    const std::pair<const char*, int> cases[] = {
        {"-4.7", om}, {"0.047", om}, {"100000", megaom}, {"1e308", megaom}, {"1e400", om}, {"100000000000", om},
    };
    enterValueEntry();
    pick(main.Combo4, silver); // Računaj shown: declining leaves it too
    for (const auto& [typed, unit] : cases) {
        dialogs.boxes.clear();
        type(typed);
        pick(main.Combo5, unit);
        pick(main.Combo6, none);
        click(main.Command2);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << typed;
        EXPECT_EQ(dialogs.boxes[0].text, "");
        EXPECT_EQ(dialogs.boxes[0].title, tooLarge);
        EXPECT_EQ(selected(), (std::vector<int>{smeda, crna, crna, silver})) << typed;
        EXPECT_EQ(bandColoursShown()[0], rowColour(smeda)) << typed;
        EXPECT_EQ((std::vector<double>{double(main.FirstDigit), double(main.SecondDigit), main.Multiplier,
                                       double(main.TolerancePercent)}),
                  (std::vector<double>{1, 0, 1, 10}))
            << typed;
        EXPECT_TRUE(isShown(main.Command3));
    }
}

TEST_F(MainWindow, TypingStopsAtTwelveCharacters)
{
    enterValueEntry();
    type("12345678901234");
    EXPECT_EQ(main.Text1->text(), "123456789012");
}

// Every road with the keyboard alone: arrows pick colours, Tab moves on, Space presses.
TEST_F(MainWindow, KeyboardAloneReachesEveryRoad)
{
    auto key = [](Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), k);
    };
    ASSERT_EQ(QApplication::focusWidget(), main.Combo1);
    key(Qt::Key_Down, 5); // žuta
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 8); // ljubičasta
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 3); // crvena
    key(Qt::Key_Tab);
    key(Qt::Key_Down); // Zlatna
    EXPECT_EQ(selected(), (std::vector<int>{zuta, ljubicasta, crvena, gold}));
    key(Qt::Key_Tab); // Command1 is hidden, so Računaj is next
    ASSERT_EQ(QApplication::focusWidget(), main.Command3);
    key(Qt::Key_Space);
    EXPECT_EQ(main.Label5->text(), "Otpornik na slici ima vrijednost od 4.7 kiloom(a) uz toleranciju od 5 procenata");

    main.Combo4->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main.Command1);
    key(Qt::Key_Space);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main.Text1);
    main.Text1->selectAll();
    QTest::keyClicks(main.Text1, "2.2");
    key(Qt::Key_Tab, 2); // past Prikaži to the unit
    ASSERT_EQ(QApplication::focusWidget(), main.Combo5);
    key(Qt::Key_Down, 3); // Megaom
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 2); // 10
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), main.Command2);
    key(Qt::Key_Space);
    EXPECT_EQ(selected(), (std::vector<int>{crvena, crvena, zelena, silver}));

    key(Qt::Key_Tab, 3); // unit, tolerance, then past the hidden Računaj to the book
    ASSERT_EQ(QApplication::focusWidget(), main.Command4);
    key(Qt::Key_Space);
    Dialog* dialog = program.existing<Dialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog->OKButton);
    key(Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.Command4->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main.Command5);
    key(Qt::Key_Space);
    EXPECT_TRUE(program.ended());
}

TEST_F(MainWindow, InformationWindowIsOneInstanceShownHiddenAndShownAgain)
{
    click(main.Command4);
    Dialog* dialog = program.existing<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), QRect(696, 65, 313, 459));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->windowTitle(), "O programu");
    EXPECT_TRUE(dialog->Label1->text().startsWith("Kako se otpornici rade u visokoserijskoj"));
    EXPECT_TRUE(dialog->Label1->text().contains("otpora su  označene"));
    EXPECT_TRUE(dialog->Label1->text().endsWith("cifru ( tri umjesto dvije)."));
    EXPECT_EQ(dialog->Label1->geometry(), QRect(0, 0, 313, 489));
    EXPECT_EQ(dialog->OKButton->geometry(), QRect(104, 416, 81, 25));
    EXPECT_EQ(dialog->OKButton, dialog->childAt(dialog->OKButton->geometry().center())) << "OK lies over the text";

    // Not modal: the main window still works while the text is shown.
    pick(main.Combo1, zelena);
    EXPECT_EQ(main.FirstDigit, 5);
    click(main.Command4);
    EXPECT_EQ(program.existing<Dialog>(), dialog) << "pressing twice shows one window";

    click(dialog->OKButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(program.existing<Dialog>(), dialog) << "hiding keeps it";
    click(main.Command4);
    EXPECT_EQ(program.existing<Dialog>(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), QRect(696, 65, 313, 459)) << "at the same place";
    EXPECT_FALSE(program.ended());
}

// Izlaz ends the program from every mode of the window, the information window shown or not.
TEST(Exit, IzlazEndsTheProgramInEveryMode)
{
    const std::function<void(Form1&)> modes[] = {
        [](Form1&) {},
        [](Form1& main) { pick(main.Combo4, gold); },
        [](Form1& main) { pick(main.Combo4, gold); click(main.Command3); },
        [](Form1& main) { pick(main.Combo4, gold); click(main.Command3); click(main.Command1); },
        [](Form1& main) { click(main.Command4); },
        [](Form1& main) { click(main.Command4); click(Program::current().existing<Dialog>()->OKButton); },
    };
    int mode = 0;
    for (const auto& reach : modes) {
        ScriptedDialogs dialogs;
        Program program{vovezuzod::program};
        Form1& main = program.start<Form1>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        reach(main);
        QPointer<Form> mainWindow = &main;
        QPointer<Form> dialog = program.existing<Dialog>();
        click(main.Command5);
        EXPECT_TRUE(program.ended()) << "mode " << mode;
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
    click(main.Command4);
    click(program.existing<Dialog>()->OKButton);
    main.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }));
}

} // namespace
