/*
 * Tests the form runtime. Windows are built from Form subclasses whose controls are placed in
 * twips, and handlers are wired with onClick and onGotFocus. The tests cover how Program keeps,
 * hides, closes, re-creates and ends windows, how text boxes and lists behave, how failures and
 * dialogs reach the pupil through ScriptedDialogs, and how controls and picture text paint. The
 * FormRuntime fixture's members initialise in declaration order: the dialogs first, then the
 * program, then the main window started from that program. SetUp then waits until that window is
 * active, so each fixture test begins with the window on screen and focused.
 */
#include "random_use.h"
#include "testing.h"
#include "value.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace form;
using form::testing::ScriptedDialogs;

namespace {

// A second window kind that keeps a little state, to see hide, close and re-create.
class Second : public Form {
public:
    // Each construction bumps loads. Label1 starts hidden, so a test can see that OKButton's
    // GotFocus ran, and can see that a re-created window starts hidden again.
    Second()
        : Form({.name = "Second", .caption = "Drugi", .width = 3000, .height = 1500, .kind = WindowKind::Tool})
    {
        // Each place is left, top, width and height in twips; the first test checks that 15 twips
        // make one pixel.
        OKButton = make<Button>(this, {.name = "OKButton", .place = {120, 120, 1215, 375}, .text = "NAZAD"});
        Label1 = make<Label>(this, {.name = "Label1", .place = {120, 600, 2000, 375}, .text = "poruka", .visible = false});
        onClick(OKButton, &Second::OKButton_Click);
        onGotFocus(OKButton, &Second::OKButton_GotFocus);
        // loads is static and so outlives the instance; the re-creation test compares it before
        // and after show<Second>().
        ++loads;
    }
    // hide() keeps the instance and its properties, unlike a close, which lets the program drop
    // it.
    void OKButton_Click() { hide(); }
    void OKButton_GotFocus() { Label1->show(); }

    Button* OKButton;
    Label* Label1;
    // static inline gives one counter for every instance and lets it keep its value after a window
    // is destroyed.
    static inline int loads = 0;
};

class Main : public Form {
public:
    Main()
        : Form({.name = "Form1", .caption = "Probni", .width = 6000, .height = 4500, .font = msSansSerif(12)})
    {
        Text1 = make<TextBox>(this, {.name = "Text1", .place = {120, 120, 1500, 375}, .accessible = "Napon"});
        Combo1 = make<ComboBox>(this, {.name = "Combo1", .place = {120, 600, 1500, 315}, .text = "1. prsten"});
        Command1 = make<Button>(this, {.name = "Command1", .place = {2000, 120, 1200, 375}, .text = "Računaj"});
        Command2 = make<Button>(this, {.name = "Command2", .place = {2000, 600, 1200, 375}, .text = "Drugi"});
        Command3 = make<Button>(this, {.name = "Command3", .place = {2000, 1080, 1200, 375}, .text = "Kraj"});
        Shape1 = make<Shape>(this, {.name = "Shape1", .place = {120, 1500, 1500, 600}});
        onClick(Combo1, &Main::Combo1_Click);
        onClick(Command1, &Main::Command1_Click);
        onClick(Command2, &Main::Command2_Click);
        onClick(Command3, &Main::Command3_Click);
        onGotFocus(Text1, &Main::Text1_GotFocus);
        onGotFocus(Command1, &Main::Command1_GotFocus);
        // Text1 is first in the tab order, so it is the control that gets focus when the window
        // activates; the focus test expects "Text1" as the first log entry.
        setTabOrder({Text1, Combo1, Command1, Command2, Command3});
        for (const char* colour : {"crna", "smeđa", "crvena"})
            Combo1->addEntry(QString::fromUtf8(colour));
        // Setting the caption after filling the list selects no entry: listIndex stays -1 and no
        // click is logged.
        Combo1->setCaption("1. prsten");
    }

    void Form_Load() override { loaded = true; }
    // Logs the index on every click. listClicks is static, so the lifetime test can still read it
    // after deleting the window.
    void Combo1_Click()
    {
        clicks.push_back(Combo1->listIndex());
        ++listClicks;
    }
    void Command1_Click() { action(); }
    void Command2_Click() { Program::current().show<Second>(); }
    void Command3_Click() { Program::current().end(); }
    void Text1_GotFocus() { focusLog << "Text1"; }
    void Command1_GotFocus() { focusLog << "Command1"; }

    TextBox* Text1;
    ComboBox* Combo1;
    Button* Command1;
    Button* Command2;
    Button* Command3;
    Shape* Shape1;
    bool loaded = false;
    std::vector<int> clicks;
    QStringList focusLog;
    // A no-op by default; tests assign their own code to run inside Command1's click, such as a
    // failing division or a message box.
    std::function<void()> action = [] {};
    static inline int listClicks = 0;
};

class FormRuntime : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    // program must stay declared before main, because main is initialised from
    // program.start<Main>().
    Program program{{"Probni", "1.0.0.0"}};
    Main& main = program.start<Main>();

    // Waiting for activation matters: focus, GotFocus and keyboard tests all depend on the window
    // being active first.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); }
};

TEST_F(FormRuntime, StartLoadsShowsAndPlacesControlsInTwips)
{
    EXPECT_TRUE(main.loaded);
    EXPECT_TRUE(main.isVisible());
    // 6000 by 4500 twips at 15 twips a pixel give 400 by 300.
    EXPECT_EQ(main.size(), QSize(400, 300));
    // Command1's place 2000, 120, 1200, 375 becomes 133 (2000 / 15 = 133.3, cut down), 8, 80, 25.
    EXPECT_EQ(main.Command1->geometry(), QRect(133, 8, 80, 25));
    EXPECT_EQ(main.Text1->accessibleName(), "Napon");
    // Command1 has no accessible name of its own, so the name comes from its caption; Text1's
    // comes from its accessible setting.
    EXPECT_EQ(main.Command1->accessibleName(), "Računaj");
    // The form's msSansSerif font reaches its controls as the Liberation Sans family.
    EXPECT_EQ(main.Text1->font().family(), "Liberation Sans");
}

TEST_F(FormRuntime, FirstControlInTabOrderGetsFocusOnActivation)
{
    EXPECT_EQ(main.focusLog, QStringList{"Text1"});
    // Two tabs go Text1, Combo1, Command1. Combo1 has no GotFocus handler, so the log gains only
    // "Command1".
    QTest::keyClick(&main, Qt::Key_Tab);
    QTest::keyClick(&main, Qt::Key_Tab);
    EXPECT_EQ(main.focusLog, (QStringList{"Text1", "Command1"}));
    // Returning from another window is not a new GotFocus of the same control.
    auto& second = program.show<Second>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    second.close();
    // Activating main again must not log Command1 a second time, although focus comes back to it.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.focusLog, (QStringList{"Text1", "Command1"}));
}

TEST_F(FormRuntime, MaximumLengthStopsTypingAndPastingAndCutsAssignedText)
{
    TextBox* box = main.Text1;
    // Seven characters go in freely: a box has no limit before setTypingLimit.
    QTest::keyClicks(box, "1234567");
    EXPECT_EQ(box->text(), "1234567") << "no limit until one is set";
    box->setTypingLimit(5);
    EXPECT_EQ(box->text(), "1234567") << "setting a limit keeps the text";
    QTest::keyClicks(box, "8");
    EXPECT_EQ(box->text(), "1234567");
    // Three backspaces leave "1234", so of "abc" only "a" fits under the limit of 5.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->text(), "1234a");
    // The box is emptied first, so the paste is measured against the full limit of 5.
    box->setText("");
    QApplication::clipboard()->setText("987654321");
    box->paste();
    EXPECT_EQ(box->text(), "98765") << "a paste stops at the limit too";
    box->setText("abcdefgh");
    EXPECT_EQ(box->text(), "abcde");
    // A limit of 0 means no limit: the next assignment keeps all eight characters.
    box->setTypingLimit(0);
    box->setText("abcdefgh");
    EXPECT_EQ(box->text(), "abcdefgh");
}

// The typing limit is one rule, whichever road the text takes into the box.
TEST_F(FormRuntime, TypingLimitIsTheSameOnEveryRoadToTheText)
{
    // Each road names a way text reaches the box, paired with the code that takes it; the loop
    // below runs them all against one limit.
    const struct {
        const char* road;
        std::function<void(TextBox*)> enter;
    } roads[] = {
        {"assigned by the program", [](TextBox* box) { box->setCaption("abcdefgh"); }},
        {"set through a QLineEdit", [](TextBox* box) { static_cast<QLineEdit*>(box)->setText("abcdefgh"); }},
        {"set through the text property", [](TextBox* box) { box->setProperty("text", "abcdefgh"); }},
        {"set through the accessibility interface",
         [](TextBox* box) {
             QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
             ASSERT_NE(accessible, nullptr);
             accessible->setText(QAccessible::Value, "abcdefgh");
         }},
        {"typed", [](TextBox* box) { QTest::keyClicks(box, "abcdefgh"); }},
        {"pasted",
         [](TextBox* box) {
             QApplication::clipboard()->setText("abcdefgh");
             box->paste();
         }},
    };
    for (const auto& road : roads) {
        TextBox* box = main.Text1;
        // Each road starts from an empty box with no limit. The limit of 5 is then set through the
        // "typingLimit" property, so the property route is exercised as well.
        box->setTypingLimit(0);
        box->setText({});
        box->setProperty("typingLimit", 5);
        road.enter(box);
        EXPECT_EQ(box->text(), "abcde") << road.road;
        // The limit itself must survive every road; no setter may reset or change it.
        EXPECT_EQ(box->typingLimit(), 5) << road.road;
    }
}

// A number too long for its label or box is drawn smaller, never broken or cut; one that fits
// keeps the control's own font.
TEST_F(FormRuntime, TextsThatShrinkToFitShowTheirNumbersWhole)
{
    // clang-format off
    auto* oneLine = make<Label>(&main, {.name = "Label9", .place = {240, 2400, 3015, 495}, .font = arial(15.75, BoldItalic), .shrinksToFit = true});
    // Two lines of small text: the long number in the sentence must stay on one line, not be split
    // at the wrap.
    auto* twoLines = make<Label>(&main, {.name = "Label8", .place = {240, 3000, 3015, 495}, .font = msSansSerif(8.25), .shrinksToFit = true});
    auto* box = make<TextBox>(&main, {.name = "Text9", .place = {3600, 2400, 2400, 375}, .font = msSansSerif(13.5), .shrinksToFit = true});
    // clang-format on
    const QFont own = oneLine->font();
    const QFont boxOwn = box->font();
    // Fifteen digits fit in 3015 twips at this font, so the label keeps its own font.
    oneLine->setCaption("0.666666666666667");
    EXPECT_EQ(oneLine->font(), own) << "a text that fits is not touched";
    // The mantissas and exponents here make texts too wide for the label, so each must force a
    // smaller font.
    for (const QString number : {"1.23456699999848E-07", "-1.23456789012346E+300"}) {
        oneLine->setCaption(number);
        EXPECT_LT(oneLine->font().pointSizeF(), own.pointSizeF()) << number.toStdString();
        EXPECT_TRUE(form::testing::showsWhole(oneLine, number)) << number.toStdString();
        const QString sentence = "Otpornik na slici ima vrijednost od " + number + " oma, tolerancija 5 procenata";
        twoLines->setCaption(sentence);
        EXPECT_TRUE(form::testing::showsWhole(twoLines, number)) << sentence.toStdString();
        box->setText(number);
        EXPECT_TRUE(form::testing::showsWhole(box, number)) << number.toStdString();
    }
    // After a shrink, a short caption brings back the exact font the label was made with, not
    // merely a larger one.
    oneLine->setCaption("2");
    EXPECT_EQ(oneLine->font(), own) << "a short text again has the label's own font";
    oneLine->setCaption("-1.23456789012346E+300");
    oneLine->setCaption({});
    EXPECT_EQ(oneLine->font(), own) << "so has an emptied label";
    box->clear();
    EXPECT_EQ(box->font(), boxOwn) << "and an emptied box";
}

TEST_F(FormRuntime, ListClickOnUserPickAndOnEveryIndexTheProgramSets)
{
    ComboBox* list = main.Combo1;
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(list->caption(), "1. prsten");

    // A user pick of entry 2, then two program sets of index 1, log three clicks: setting the same
    // index again still clicks.
    form::testing::pick(list, 2);
    list->setListIndex(1);
    list->setListIndex(1);
    EXPECT_EQ(main.clicks, (std::vector<int>{2, 1, 1}));
    // The caption follows the selected entry: index 1 is the second entry added.
    EXPECT_EQ(list->caption(), "smeđa");

    // Typing into the text field leaves no entry selected and clicks nothing.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), "plava");
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(list->caption(), "plava");
    EXPECT_EQ(main.clicks.size(), 3u);

    try {
        // The list holds indices 0 to 2, so 3 is past the end and must throw an Error with
        // Failure::IndexOutOfRange.
        list->setListIndex(3);
        ADD_FAILURE() << "index past the list was taken";
    } catch (const Error& error) {
        EXPECT_EQ(error.failure(), Failure::IndexOutOfRange);
    }
}

TEST_F(FormRuntime, PickReachesAnEntryBelowTheOpenedListsFold)
{
    // This brings the list to 30 entries, 0 to 29, so entry 29 lies below the rows the opened
    // popup shows first.
    for (int i = 3; i < 30; ++i)
        main.Combo1->addEntry(QString::number(i));
    form::testing::pick(main.Combo1, 29);
    EXPECT_EQ(main.Combo1->listIndex(), 29);
}

// The popup is made only when the list first opens: it must still show the list's own font, and
// follow a font set after it exists.
TEST(ListPopup, ShowsTheListsFontSetBeforeOrAfterItWasMade)
{
    QWidget window;
    // The parent's large bold font differs from the list's own, so a popup that inherited from its
    // parent would fail the check.
    window.setFont(msSansSerif(17.25, Bold));
    auto* list = make<ComboBox>(&window, {.name = "Combo1", .place = {120, 120, 1500, 315}, .font = msSansSerif(8.25)});
    for (const char* colour : {"crna", "smeđa", "crvena"})
        list->addEntry(QString::fromUtf8(colour));
    window.show();
    const auto popupShows = [list](const QFont& font) {
        list->showPopup();
        EXPECT_EQ(list->view()->font(), font) << font.toString().toStdString();
        // Row height at least the font's line height: a row sized for another font would cut the
        // text.
        EXPECT_GE(list->view()->visualRect(list->model()->index(0, 0)).height(), QFontMetrics(font).height());
        list->hidePopup();
    };
    popupShows(msSansSerif(8.25));
    // The font changes after the first showPopup has already made the popup, so the popup must
    // follow it.
    list->setFont(msSansSerif(12, Italic));
    popupShows(msSansSerif(12, Italic));
}

TEST_F(FormRuntime, KeyboardPickInAListIsAClick)
{
    main.Combo1->setFocus();
    // Setting index 0 logs the first click; the Down key must then select index 1 and log a second
    // one.
    main.Combo1->setListIndex(0);
    QTest::keyClick(main.Combo1, Qt::Key_Down);
    EXPECT_EQ(main.Combo1->listIndex(), 1);
    EXPECT_EQ(main.clicks, (std::vector<int>{0, 1}));
}

TEST_F(FormRuntime, SecondWindowIsOneInstanceHiddenKeptClosedRecreated)
{
    // Command2's handler calls Program::current().show<Second>().
    form::testing::click(main.Command2);
    Second* first = program.existing<Second>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    // Activation gives OKButton, Second's first control, focus; its GotFocus handler shows Label1.
    EXPECT_TRUE(isShown(first->Label1)) << "GotFocus of the first control on activation";
    form::testing::click(main.Command2);
    // A second show of the same window kind returns the instance that already exists.
    EXPECT_EQ(program.existing<Second>(), first);

    // OKButton's handler only hides, so existing<Second>() must still find it afterwards.
    form::testing::click(first->OKButton);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(program.existing<Second>(), first) << "hiding keeps the window";
    form::testing::click(main.Command2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(isShown(first->Label1)) << "hiding keeps every property";

    const int loadsBefore = Second::loads;
    first->close();
    // The closed instance leaves the program's keeping only once events are processed, hence the
    // wait instead of a direct check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.existing<Second>() == nullptr; }));
    Second& again = program.show<Second>();
    // Showing after the close builds a fresh instance, so the constructor runs once more.
    EXPECT_EQ(Second::loads, loadsBefore + 1);
    EXPECT_FALSE(isShown(again.Label1)) << "re-created from its definition";
    // main stays open, so closing Second does not end the program.
    EXPECT_FALSE(program.ended());
}

TEST_F(FormRuntime, EndClosesEveryWindowAndStopsEvents)
{
    Second& second = program.show<Second>();
    // A hidden window must still be closed by the end.
    second.hide();
    // QPointer becomes null when the window is destroyed, which lets the test see both windows go
    // after the end.
    QPointer<Form> mainWindow = &main;
    QPointer<Form> secondWindow = &second;
    form::testing::click(main.Command3);
    EXPECT_TRUE(program.ended());
    EXPECT_FALSE(main.isVisible());
    int ran = 0;
    main.action = [&] { ++ran; };
    // A direct click after the end must not reach the handler.
    main.Command1->click();
    EXPECT_EQ(ran, 0) << "no further events";
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow.isNull() && secondWindow.isNull(); }));
}

TEST_F(FormRuntime, ProgramEndsWhenNoWindowIsLeftHiddenOnesCounting)
{
    program.show<Second>().hide();
    main.close();
    // qWait(0) lets the queued effects of the close run before the program's state is checked.
    QTest::qWait(0);
    EXPECT_FALSE(program.ended()) << "the hidden window keeps the program";
    // Closing the last kept window, though it was hidden, is what ends the program.
    program.existing<Second>()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }));
}

TEST(WindowLifetime, NoHandlerRunsWhileAWindowIsDestroyed)
{
    // No fixture here, because the test deletes the main window itself.
    Program program{{"Probni", "1.0.0.0"}};
    Main& main = program.start<Main>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // An entry's text typed into a list: leaving the field would select that entry.
    main.Combo1->setFocus();
    main.Combo1->setListIndex(0);
    main.Combo1->lineEdit()->selectAll();
    // The typed text equals entry 2. The test checks that deleting the window, with this text
    // still in the field, runs no list click.
    QTest::keyClicks(main.Combo1->lineEdit(), "crvena");
    const int before = Main::listClicks;
    delete &main;
    // listClicks is static, so it can still be read after main is gone.
    EXPECT_EQ(Main::listClicks, before);
}

TEST(EndRule, ClosingTheMainWindowCanEndTheProgram)
{
    // Under MainWindowClosed, the hidden Second does not keep the program alive once main closes.
    Program program{{"Probni", "1.0.0.0", EndRule::MainWindowClosed}};
    Main& main = program.start<Main>();
    program.show<Second>().hide();
    main.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended(); }));
}

TEST_F(FormRuntime, UntrappedFailureBecomesAMessageAndTheProgramGoesOn)
{
    // divide(1, 0) throws inside the click handler. The runtime catches it and shows a box titled
    // with the program's title, then counts it.
    main.action = [] { divide(1, 0); };
    form::testing::click(main.Command1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Probni");
    EXPECT_TRUE(dialogs.boxes[0].text.contains("Dijeljenje nulom")) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(program.unhandledFailures(), 1);
    // messageBox takes the text first and the title second, as the next two checks show.
    main.action = [] { messageBox("Poruka", "greska"); };
    form::testing::click(main.Command1);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "Poruka");
    EXPECT_EQ(dialogs.boxes[1].title, "greska");
}

TEST_F(FormRuntime, InputPromptAnswersFromTheScriptWithTheProgramTitle)
{
    // Two scripted replies, one answer and then one cancel, serve the first two prompts.
    dialogs.answer("10k").cancel();
    EXPECT_EQ(inputBox("otpornost"), "10k");
    // A cancelled prompt returns an empty text, even though it offered a default of "5".
    EXPECT_EQ(inputBox("otpornost", "naslov", "5"), "");
    // The third prompt is past the script: it is answered as cancelled and counted in
    // unscriptedPrompts.
    EXPECT_EQ(inputBox("otpornost"), "") << "past the script, prompts are cancelled";
    ASSERT_EQ(dialogs.prompts.size(), 3u);
    EXPECT_EQ(dialogs.prompts[0].title, "Probni");
    EXPECT_EQ(dialogs.prompts[1].title, "naslov");
    EXPECT_EQ(dialogs.prompts[1].defaultText, "5");
    EXPECT_EQ(dialogs.unscriptedPrompts, 1);
}

TEST_F(FormRuntime, PrintWritesItemsAndLinesAndClsClears)
{
    main.print({8.0, " + "}, LineEnd::Stay);
    main.print({4.0, " + "}, LineEnd::Stay);
    main.print({1.0, " = ", 13.0});
    main.print({-5.0, " : 2 = ", -2.0, " ( ", -1.0, " )"});
    // Numbers print as blank-or-minus, digits, blank: 8 becomes " 8 ", which next to " + " gives "
    // 8  + ". LineEnd::Stay keeps the next print on the same line.
    EXPECT_EQ(main.printedLines(), (QStringList{" 8  +  4  +  1  =  13 ", "-5  : 2 = -2  ( -1  )"}));
    // The printed lines are also put into the accessible description of a child widget named
    // "printedText".
    auto* surface = main.findChild<QWidget*>("printedText");
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->accessibleDescription().contains(" 8  +  4"));
    main.cls();
    // cls() empties the lines, and the next print starts a fresh first line.
    EXPECT_TRUE(main.printedLines().isEmpty());
    main.print({"x"});
    EXPECT_EQ(main.printedLines(), QStringList{"x"});
}

TEST_F(FormRuntime, ShapeFillColourAndTodaysDate)
{
    main.Shape1->setFillColour(QColor(255, 255, 128));
    EXPECT_EQ(main.Shape1->fillColour(), QColor(255, 255, 128));
    // The date must follow the system locale's short format.
    EXPECT_EQ(todayShortDate(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(todayShortDate().isEmpty());
}

// Screen readers read a label's name: what a label shows now must reach them either way.
TEST(LabelForScreenReaders, NameFollowsTheCaptionOrTheDescriptionCarriesIt)
{
    Form window({.name = "Form1", .caption = "Probni", .width = 3000, .height = 2000});
    // heading has no accessible name, so its name follows the caption. result has one, so its
    // shown text goes to the description.
    Label* heading = make<Label>(&window, {.name = "Label1", .place = {0, 0, 1500, 300}, .text = "Naslov"});
    Label* result =
        make<Label>(&window, {.name = "Label2", .place = {0, 400, 1500, 300}, .accessible = "Dekadna vrijednost"});

    heading->setCaption("Novi naslov");
    result->setCaption("43");
    EXPECT_EQ(heading->accessibleName(), "Novi naslov");
    EXPECT_EQ(result->accessibleName(), "Dekadna vrijednost");
    EXPECT_EQ(result->accessibleDescription(), "43");

    result->setCaption({});
    // An empty caption clears the description but leaves the fixed name alone.
    EXPECT_EQ(result->accessibleName(), "Dekadna vrijednost") << "an empty result keeps its name";
    EXPECT_EQ(result->accessibleDescription(), "");
}

} // namespace

namespace {

TEST(RandomUse, DrivesTheWindowsAndStartsAgainAfterTheEnd)
{
    // The last argument is the number of actions; the report's actions count must equal it.
    const auto report = form::testing::useRandomly(
        {"Probni", "1.0.0.0", EndRule::NoWindowLeft, form::startingWith<Main>()}, 7, 1500);
    EXPECT_EQ(report.actions, 1500);
    // starts above 1 shows that the random use restarted the program after some action ended it.
    EXPECT_GT(report.starts, 1) << "the end button and the close box end the program, and it starts again";
    EXPECT_EQ(report.unhandledFailures, 0);
    EXPECT_GT(report.clicks, 300);
    EXPECT_GT(report.typings, 200);
    EXPECT_GT(report.picks, 100);
    EXPECT_GT(report.keys, 100);
    EXPECT_GT(report.closes, 10);
    EXPECT_GT(report.reopenings, 0) << "the second window, closed, is shown again by its button";
    std::cout << report << '\n';
}

// The box around the pixels of one colour in a rendered control.
QRect pixelsOf(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    // Starts as a null QRect, so an image with no wanted pixel gives an invalid box; tests check
    // isValid before measuring.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

Picture redSquare()
{
    // Fills the whole rectangle it is given, so the red box measured in the grab equals the size
    // the button drew it at.
    return {QSizeF(18, 18), [](QPainter& painter, const QRectF& into) { painter.fillRect(into, QColor(255, 0, 0)); }};
}

// Loose thresholds let anti-aliased edge pixels count or drop out, so sizes are compared within a
// pixel.
bool isRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool isInk(QColor c) { return c.lightness() < 60; }

TEST(ButtonPainting, PictureGoesBesideACaptionThatLeavesNoRoomAboveIt)
{
    Button button;
    // At this bold font the caption's height fills the 33-pixel button, leaving no room above it
    // for the picture.
    button.setFont(msSansSerif(17.25, Bold));
    button.setText("Izlaz");
    button.resize(177, 33);
    button.setPictures(redSquare());
    const QImage image = button.grab().toImage();
    const QRect red = pixelsOf(image, isRed);
    ASSERT_TRUE(red.isValid());
    EXPECT_NEAR(red.width(), 18, 1) << "drawn at its own size, not squeezed";
    EXPECT_NEAR(red.height(), 18, 1);
    // Looks for dark pixels only to the right of the red box's last column.
    const QRect ink = pixelsOf(image.copy(red.right() + 1, 0, image.width() - red.right() - 1, image.height()), isInk);
    EXPECT_TRUE(ink.isValid()) << "the caption stands right of the picture";

    button.resize(120, 80); // room enough above the caption
    const QRect above = pixelsOf(button.grab().toImage(), isRed);
    // At 120 by 80 there is room above the caption, so the picture's bottom must lie above the
    // caption's line height from the bottom edge.
    EXPECT_LT(above.bottom(), 80 - QFontMetrics(button.font()).height());
}

TEST(ButtonPainting, LongCaptionWrapsAtItsBlanks)
{
    Button button;
    button.setFont(msSansSerif(12, Bold));
    // At 177 pixels wide this caption cannot fit on one line, so it must break at a blank.
    button.setText("Kako izgleda otpornik poznate vrijednosti");
    button.resize(177, 57);
    const QRect ink = pixelsOf(button.grab().toImage(), isInk);
    ASSERT_TRUE(ink.isValid());
    EXPECT_GT(ink.height(), QFontMetrics(button.font()).height()) << "two lines";
    // A left margin of at least 4 pixels shows the wrapped lines are not shifted out of the
    // button.
    EXPECT_GE(ink.left(), 4) << "nothing cut at the left edge";
}

// Picture text comes from one reference size scaled: it must land where and as large as asked.
TEST(PictureText, DrawnAtTheSizeAndPlaceAskedFor)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    const auto inkOf = [&image](const std::function<void(QPainter&)>& draw) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        draw(painter);
        painter.end();
        return pixelsOf(image, isInk);
    };
    // Both fonts share one reference font; the second argument is the size drawn, 20 and 60.
    const PictureFont small(timesNewRoman(12), 20), large(timesNewRoman(12), 60);
    const QRect h20 = inkOf([&](QPainter& p) { small.draw(p, QPointF(10, 80), "H"); });
    const QRect h60 = inkOf([&](QPainter& p) { large.draw(p, QPointF(10, 80), "H"); });
    for (const QRect& h : {h20, h60}) {
        // The baseline is at y = 80, so the lowest ink row of an "H" is 79.
        EXPECT_NEAR(h.bottom(), 79, 1) << "standing on the baseline";
        EXPECT_NEAR(h.left(), 10, 2);
    }
    // Letter height scales with the size: 60 is three times 20, so within 3 pixels of three times
    // the height.
    EXPECT_NEAR(h60.height(), 3 * h20.height(), 3) << "three times the size, three times the letter";
    EXPECT_NEAR(large.advance("Računaj"), 3 * small.advance("Računaj"), 1e-9);
    // Line height is about 1.15 times the size: 60 × 1.15 = 69, give or take 6.
    EXPECT_NEAR(large.ascent() + large.descent(), 60 * 1.15, 60 * 0.1);

    const QRect centred = inkOf([&](QPainter& p) { large.draw(p, QRectF(0, 0, 200, 100), Qt::AlignCenter, "H"); });
    EXPECT_NEAR(centred.center().x(), 100, 2);
    // Vertical centring gets a wider tolerance than horizontal, since the ink of "H" need not be
    // centred in the font's line box.
    EXPECT_NEAR(centred.center().y(), 50, 6);

    const QRectF outline = large.path(QPointF(10, 80), "H").boundingRect();
    EXPECT_NEAR(outline.left(), h60.left(), 1.5);
    // The outline's bottom is the baseline coordinate 80, while the lowest ink pixel is row 79,
    // hence the + 1.
    EXPECT_NEAR(outline.bottom(), h60.bottom() + 1, 1.5);
    EXPECT_NEAR(outline.height(), h60.height(), 2);
}

TEST(FrameCaption, DrawnInItsOwnColourWhateverTheStyle)
{
    Frame frame;
    frame.setCaption("CRVENI NASLOV");
    frame.setFont(msSansSerif(12, Bold));
    frame.resize(300, 100);
    frame.setCaptionColour(QColor(255, 0, 0));
    const QImage image = frame.grab().toImage();
    bool red = false;
    // Only the top 30 rows are searched, where the caption is drawn; the loops stop at the first
    // red pixel.
    for (int y = 0; y < 30 && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red = pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
    EXPECT_TRUE(red) << "no red in the caption's row";
}

} // namespace
