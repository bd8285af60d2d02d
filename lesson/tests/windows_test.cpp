/*
 * Drives the lesson's windows through the form runtime and Qt's test tools. The Lesson fixture
 * starts the program at Form1 with scripted dialogs and waits for it to become active. After each
 * test it requires no unhandled failures and no message box. Tests click buttons by their runtime
 * names and reach windows through program.existing, window and show. They check captions, sizes,
 * bold highlights, hiding and reopening, closing, keyboard order, and picture sizes and words.
 * Speaking switches the language for its lifetime and restores Bosnian, which lets LessonInEnglish
 * and the language tests build windows in other languages.
 */
#include "drawings.h"
#include "lirof.h"
#include "sheets.h"
#include "testing.h"
#include "translations.h"
#include "windows.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace lirof;
using form::Button;
using form::isShown;
using form::Program;
using form::testing::click;
using form::testing::find;

namespace {

// A window's controls, reached by the names the runtime gives them.
Button* button(QWidget& window, const char* name) { return find<Button>(window, name); }
form::Label* label(QWidget& window, const char* name) { return find<form::Label>(window, name); }
form::PicturePanel* panel(QWidget& window, const char* name) { return find<form::PicturePanel>(window, name); }

// Members initialise in declaration order. The scripted dialogs exist before the program, and the
// program exists before Form1 is started from it.
class Lesson : public ::testing::Test {
protected:
    form::testing::ScriptedDialogs dialogs;
    Program program{lirof::program};
    Form1& form1 = program.start<Form1>();

    // Waiting for Form1 to become active gives focus and keyboard tests a settled start.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&form1)); }
    void TearDown() override
    {
        // Each test must end with no unhandled failure counted by the program and no message box
        // seen by the scripted dialogs.
        EXPECT_EQ(program.unhandledFailures(), 0);
        EXPECT_TRUE(dialogs.boxes.empty()) << "the lesson shows no message box";
    }

    // Opens the menu out of decimal through its button on the start page.
    Dialog2& menu()
    {
        // Command4 on Form1 opens Dialog2, and existing returns it. The dereference relies on the
        // click having created it.
        click(button(form1, "Command4"));
        return *program.existing<Dialog2>();
    }

    // The worked example of a lesson window already opened.
    template <class W> form::PicturePanel* example() { return panel(*program.existing<W>(), "Picture1"); }

    // The menu and the six lessons, each opened by its own button.
    Dialog2& openEveryLesson()
    {
        // Form1's Command1 to Command3 open MDIForm1, Dialog and Dialog1. Dialog2's OKButton,
        // Command1 and Command2 open Form2, Dialog3 and Dialog4. Dialog2's Command2 is clicked
        // last, so it stays highlighted.
        Dialog2& dialog2 = menu();
        for (const char* opener : {"Command1", "Command2", "Command3"})
            click(button(form1, opener));
        for (const char* opener : {"OKButton", "Command1", "Command2"})
            click(button(dialog2, opener));
        return dialog2;
    }
};

// Bold marks the button whose lesson was opened last. Flags come back in the order the names are
// given, so a whole vector can be compared.
std::vector<bool> boldFlags(QWidget& window, std::initializer_list<const char*> buttons)
{
    std::vector<bool> flags;
    for (const char* name : buttons)
        flags.push_back(button(window, name)->isBold());
    return flags;
}

// tool means the Qt::Tool flag and a fixed size. icon is expected only on the start page.
struct Frame {
    QString caption;
    QSize client;                  // pixels
    std::optional<QPoint> place;   // pixels; none: the window system's choice
    bool tool;
    bool icon = false;
};

template <class W> void expectFrame(Program& program, const Frame& expected)
{
    W& window = program.show<W>();
    SCOPED_TRACE(window.objectName().toStdString());
    EXPECT_EQ(window.windowTitle(), expected.caption);
    EXPECT_EQ(window.size(), expected.client);
    if (expected.place)
        EXPECT_EQ(window.geometry().topLeft(), *expected.place);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::Tool), expected.tool);
    // A window counts as fixed when its minimum and maximum sizes are equal.
    const bool fixed = window.minimumSize() == window.maximumSize();
    EXPECT_EQ(fixed, expected.tool) << "tool windows are fixed, the others sizable";
    EXPECT_EQ(!window.windowIcon().isNull(), expected.icon) << "only the start page carries an icon";
}

TEST_F(Lesson, EveryWindowOpensAtItsPlaceWithItsSizeKindAndCaption)
{
    // Form1 and Form2 give no place, so only their caption, size, kind and icon are checked.
    expectFrame<Form1>(program, {"Lirof", {502, 312}, {}, false, true});
    expectFrame<MDIForm1>(program, {"binarni => dekadni", {463, 185}, QPoint(133, 230), false});
    expectFrame<Dialog>(program, {"OKTALNI => DEKADNI", {402, 213}, QPoint(184, 242), true});
    expectFrame<Dialog1>(program, {"HEKSADECIMALNI => DEKADNI", {402, 213}, QPoint(189, 221), true});
    expectFrame<Dialog2>(program, {"       IZ DEKADNOG U OSTALE", {402, 102}, QPoint(184, 242), true});
    expectFrame<Form2>(program, {"DEKADNI => BINARNI", {297, 332}, {}, true});
    expectFrame<Dialog3>(program, {"   DEKADNI U OKTALNI", {225, 251}, QPoint(184, 242), true});
    expectFrame<Dialog4>(program, {"   DEKADNI U HEKSADECIMALNI", {402, 305}, QPoint(184, 242), true});
}

// Dialog4 must cover the whole menu. Dialog3 must overlap the menu's first lesson button but leave
// its Command3 uncovered. Button rectangles are mapped to screen coordinates to compare them with
// window geometry.
TEST_F(Lesson, LessonWindowsFromTheMenuLieOverIt)
{
    Dialog2& dialog2 = menu();
    click(button(dialog2, "Command2"));
    const QRect menuArea = dialog2.geometry();
    EXPECT_TRUE(program.existing<Dialog4>()->geometry().contains(menuArea)) << "covers the menu entirely";
    click(button(dialog2, "Command1"));
    const QRect octal = program.existing<Dialog3>()->geometry();
    const auto onScreen = [&](const char* name) {
        Button* control = button(dialog2, name);
        return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    };
    const QRect back = onScreen("Command3");
    const QRect firstLesson = onScreen("OKButton");
    EXPECT_FALSE(octal.intersects(back)) << "the menu's NAZAD stays in view";
    EXPECT_TRUE(octal.intersects(firstLesson));
}

// A second click on Command1 reuses the same MDIForm1. Bold moves to the button clicked last among
// Command1 to Command3, while Command4 changes no highlight. Hiding Dialog1 with its own OK button
// leaves Command3 bold.
TEST_F(Lesson, Form1MarksTheIntoDecimalLessonOpenedLastAndOpensEachOnce)
{
    const QRect place = button(form1, "Command1")->geometry();
    click(button(form1, "Command1"));
    MDIForm1* binary = program.existing<MDIForm1>();
    ASSERT_NE(binary, nullptr);
    click(button(form1, "Command1"));
    EXPECT_EQ(program.existing<MDIForm1>(), binary) << "one window, not two";
    EXPECT_TRUE(binary->isVisible());
    EXPECT_EQ(boldFlags(form1, {"Command1", "Command2", "Command3"}), (std::vector{true, false, false}));
    EXPECT_EQ(button(form1, "Command1")->geometry(), place);
    EXPECT_EQ(button(form1, "Command1")->text(), "binarni u dekadni");

    click(button(form1, "Command2"));
    EXPECT_TRUE(binary->isVisible() && program.existing<Dialog>()->isVisible()) << "side by side";
    EXPECT_EQ(boldFlags(form1, {"Command1", "Command2", "Command3"}), (std::vector{false, true, false}));

    click(button(form1, "Command4"));
    EXPECT_TRUE(program.existing<Dialog2>()->isVisible());
    EXPECT_EQ(boldFlags(form1, {"Command1", "Command2", "Command3"}), (std::vector{false, true, false}))
        << "the menu button changes no highlight";

    click(button(form1, "Command3"));
    EXPECT_TRUE(program.existing<Dialog1>()->isVisible());
    EXPECT_EQ(boldFlags(form1, {"Command1", "Command2", "Command3"}), (std::vector{false, false, true}));

    // Hiding a lesson keeps its highlight.
    click(button(*program.existing<Dialog1>(), "OKButton"));
    EXPECT_TRUE(button(form1, "Command3")->isBold());
}

// The tab order runs Picture1, Picture2, Command1 to Command5 and wraps back to Picture1. Two more
// tabs then move focus to Command1, and Space presses it.
TEST_F(Lesson, TheKeyboardAloneWalksThePicturesAndButtonsInTheirOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), panel(form1, "Picture1")) << "the formula is first in the tab order";
    for (const char* name : {"Picture2", "Command1", "Command2", "Command3", "Command4", "Command5", "Picture1"}) {
        QWidget* next = find<QWidget>(form1, name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(button(form1, "Command1"), Qt::Key_Space);
    ASSERT_NE(program.existing<MDIForm1>(), nullptr);
    EXPECT_TRUE(program.existing<MDIForm1>()->isVisible());
    EXPECT_TRUE(button(form1, "Command1")->isBold());
}

// Cases run in order, and each click moves Dialog2's highlight to that button. Form1's buttons
// stay unbolded because its lessons were never opened here.
TEST_F(Lesson, Dialog2MarksTheOutOfDecimalLessonOpenedLast)
{
    Dialog2& dialog2 = menu();
    struct Case {
        Button* button;
        std::function<QWidget*()> lesson;
        std::vector<bool> bold;
    };
    const Case cases[] = {
        {button(dialog2, "Command2"), [&] { return program.existing<Dialog4>(); }, {false, false, true}},
        {button(dialog2, "OKButton"), [&] { return program.existing<Form2>(); }, {true, false, false}},
        {button(dialog2, "Command1"), [&] { return program.existing<Dialog3>(); }, {false, true, false}},
    };
    for (const Case& c : cases) {
        click(c.button);
        ASSERT_NE(c.lesson(), nullptr) << c.button->text().toStdString();
        EXPECT_TRUE(c.lesson()->isVisible());
        EXPECT_EQ(boldFlags(dialog2, {"OKButton", "Command1", "Command2"}), c.bold) << c.button->text().toStdString();
    }
    EXPECT_EQ(boldFlags(form1, {"Command1", "Command2", "Command3"}), (std::vector{false, false, false}))
        << "the two menus keep their own highlights";
}

TEST_F(Lesson, EachNazadHidesOnlyItsOwnWindowWhichComesBackAsItWas)
{
    Dialog2& dialog2 = openEveryLesson();

    struct Case {
        form::Form* window;
        QAbstractButton* nazad;
        Button* opener;
    };
    auto* mdi = program.existing<MDIForm1>();
    auto* octal = program.existing<Dialog>();
    auto* hexadecimal = program.existing<Dialog1>();
    auto* binaryDivision = program.existing<Form2>();
    auto* octalDivision = program.existing<Dialog3>();
    auto* hexadecimalDivision = program.existing<Dialog4>();
    const Case cases[] = {
        {mdi, button(*mdi, "Command1"), button(form1, "Command1")},
        {octal, button(*octal, "OKButton"), button(form1, "Command2")},
        {hexadecimal, button(*hexadecimal, "OKButton"), button(form1, "Command3")},
        {&dialog2, button(dialog2, "Command3"), button(form1, "Command4")},
        {binaryDivision, button(*binaryDivision, "Command1"), button(dialog2, "OKButton")},
        {octalDivision, button(*octalDivision, "OKButton"), button(dialog2, "Command1")},
        {hexadecimalDivision, button(*hexadecimalDivision, "OKButton"), button(dialog2, "Command2")},
    };
    std::vector<form::Form*> all{&form1};
    for (const Case& c : cases)
        all.push_back(c.window);

    // Dialog2 is hidden and reopened before the cases whose openers are its own buttons, so those
    // buttons are visible when clicked. QPointer shows the reopened window is the same object, not
    // a re-created one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        ASSERT_TRUE(c.window->isVisible());
        click(c.nazad);
        EXPECT_FALSE(c.window->isVisible());
        for (form::Form* other : all)
            if (other != c.window)
                EXPECT_TRUE(other->isVisible()) << other->objectName().toStdString();
        QPointer<form::Form> kept = c.window;
        // openEveryLesson clicked Command2 last, and hiding the menu keeps that highlight.
        if (c.window == &dialog2) {
            // The menu is hidden; its lessons stay, and its highlight waits for it.
            EXPECT_TRUE(button(dialog2, "Command2")->isBold());
        }
        click(c.opener);
        EXPECT_FALSE(kept.isNull());
        EXPECT_TRUE(c.window->isVisible()) << "the same window again";
    }
    EXPECT_TRUE(button(dialog2, "Command2")->isBold());
}

// Escape leaves a lesson window the way its own OK or back button does.
TEST_F(Lesson, EscapeLeavesEachLessonWindowAsItsOwnButtonDoes)
{
    // Every lesson window is activated before Escape, so the key reaches that window. Form1 must
    // remain visible throughout.
    openEveryLesson();
    for (form::Form* window : std::initializer_list<form::Form*>{
             program.existing<MDIForm1>(), program.existing<Dialog>(), program.existing<Dialog1>(),
             program.existing<Dialog2>(), program.existing<Form2>(), program.existing<Dialog3>(),
             program.existing<Dialog4>()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(form1.isVisible()) << "the start page stays";
    }
}

// The label is hidden at creation and appears after the window becomes active. qWaitFor allows it
// to arrive later than activation. It stays through NAZAD and reopening. Only closing, which
// destroys the window, resets it.
TEST_F(Lesson, Dialog4ShowsItsMessageOnFocusAndForgetsItOnlyWhenClosed)
{
    Dialog2& dialog2 = menu();
    Dialog4& created = program.window<Dialog4>();
    EXPECT_FALSE(isShown(label(created, "Label1"))) << "hidden when created";
    click(button(dialog2, "Command2"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&created));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(label(created, "Label1")); }));
    EXPECT_EQ(label(created, "Label1")->text(), "Nadam se da ste naučili nešto korisno i da Vam se program dopao :-)");

    click(button(created, "OKButton"));
    EXPECT_FALSE(created.isVisible());
    click(button(dialog2, "Command2"));
    EXPECT_EQ(program.existing<Dialog4>(), &created);
    EXPECT_TRUE(isShown(label(created, "Label1"))) << "stays after NAZAD and a new opening";

    QPointer<Dialog4> old = &created;
    created.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }));
    // Closing Dialog4 must not end the program. program.window then creates a new Dialog4 with the
    // label hidden again.
    EXPECT_FALSE(program.ended());
    Dialog4& fresh = program.window<Dialog4>();
    EXPECT_FALSE(isShown(label(fresh, "Label1"))) << "a re-created window starts without the message";
    // Dialog2's other two lesson buttons stay unbolded, because only Command2 was clicked in this
    // test.
    EXPECT_FALSE(button(dialog2, "OKButton")->isBold() || button(dialog2, "Command1")->isBold());
    click(button(dialog2, "Command2"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(label(fresh, "Label1")); }));
}

// The close box destroys Dialog2, and reopening re-creates it with no highlight. Form2, opened
// from the old menu, stays visible.
TEST_F(Lesson, ClosingALessonWindowWithItsCloseBoxForgetsItsState)
{
    click(button(form1, "Command4"));
    Dialog2* dialog2 = program.existing<Dialog2>();
    click(button(*dialog2, "OKButton"));
    QPointer<Dialog2> old = dialog2;
    dialog2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }));
    click(button(form1, "Command4"));
    Dialog2* again = program.existing<Dialog2>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(button(*again, "OKButton")->isBold()) << "re-created from its definition";
    EXPECT_TRUE(program.existing<Form2>()->isVisible()) << "its lesson window lives on";
}

// Command5 ends the program immediately, with every window hidden at once. Both shown and hidden
// windows are destroyed later, so QPointers are watched until all become null.
TEST_F(Lesson, NeZanimaMeEndsTheProgramWithEveryWindowShownOrHidden)
{
    Dialog2& dialog2 = menu();
    click(button(form1, "Command1"));
    click(button(form1, "Command2"));
    click(button(dialog2, "Command2"));
    click(button(*program.existing<Dialog>(), "OKButton"));
    std::vector<QPointer<QWidget>> windows{&form1, &dialog2, program.existing<MDIForm1>(), program.existing<Dialog>(),
                                           program.existing<Dialog4>()};
    click(button(form1, "Command5"));
    EXPECT_TRUE(program.ended());
    for (const auto& window : windows)
        EXPECT_FALSE(window && window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::all_of(windows, [](const auto& w) { return w.isNull(); }); }));
}

// Closing the start page ends the program even while a hidden lesson window exists, and that
// window is destroyed too.
TEST_F(Lesson, ClosingTheStartPageEndsTheProgramDespiteHiddenLessons)
{
    click(button(form1, "Command2"));
    click(button(*program.existing<Dialog>(), "OKButton"));
    QPointer<Dialog> hidden = program.existing<Dialog>();
    form1.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended() && hidden.isNull(); }));
}

TEST_F(Lesson, Mdiform1PanelsStretchWithTheWindowAndKeepTheirHeights)
{
    click(button(form1, "Command1"));
    MDIForm1& binary = *program.existing<MDIForm1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&binary));
    // Picture1 and Picture2 stack from the top at heights 137 and 49. Resizing to 700 and then 200
    // wide stretches both to the window width but keeps their heights.
    EXPECT_EQ(panel(binary, "Picture1")->geometry(), QRect(0, 0, 463, 137));
    EXPECT_EQ(panel(binary, "Picture2")->geometry(), QRect(0, 137, 463, 49));
    for (const int width : {700, 200}) {
        binary.resize(width, 260);
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel(binary, "Picture1")->width() == width; }));
        EXPECT_EQ(panel(binary, "Picture1")->height(), 137);
        EXPECT_EQ(panel(binary, "Picture2")->geometry(), QRect(0, 137, width, 49));
        // The button's geometry is relative to its panel, so it must not move when the panel
        // widens or narrows.
        EXPECT_EQ(button(binary, "Command1")->geometry(), QRect(360, 80, 89, 33))
            << "the button keeps its place in the panel";
    }
}

// Several sizes are written as a twip count divided by 15. A picture may exceed its panel width by
// at most one pixel but never its height. Then layOutWithFonts lays the sheet out with real fonts,
// and its right edge may exceed the picture width by at most half a percent.
TEST_F(Lesson, PicturesShowAtTheirNaturalSizesAndAreReadableAsWords)
{
    struct Case {
        form::PicturePanel* panel;
        const Sheet& sheet;
        QSizeF natural;
        const char* words;
    };
    Dialog2& dialog2 = openEveryLesson();
    const Case cases[] = {
        {panel(form1, "Picture1"), sheets::generalFormula(), {284.8, 18.4}, "a indeks n puta x na n minus 1"},
        {panel(form1, "Picture2"), sheets::decimalCheck(), {224, 80}, "124 u bazi 10 jednako 124"},
        {example<MDIForm1>(), sheets::binaryExample(), {380, 1600 / 15.0}, "101011 u bazi 2 jednako 43 u bazi 10"},
        {example<Dialog>(), sheets::octalExample(), {2980 / 15.0, 1600 / 15.0}, "124 u bazi 8 jednako 84 u bazi 10"},
        {example<Dialog1>(),
         sheets::hexadecimalExample(),
         {3800 / 15.0, 1600 / 15.0},
         "12B u bazi 16 jednako 299 u bazi 10"},
        {example<Form2>(), sheets::binaryDivision(), {2132 / 15.0, 228}, "Broj je:\n1111011"},
        {example<Dialog3>(), sheets::octalDivision(), {2132 / 15.0, 156}, "Broj je:\n173"},
        {example<Dialog4>(), sheets::hexadecimalDivision(), {2132 / 15.0, 204}, "broj 11 mijenja se\nslovom B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet.title);
        const QSizeF size = c.panel->picture().size;
        EXPECT_NEAR(size.width(), c.natural.width(), 1e-9);
        EXPECT_NEAR(size.height(), c.natural.height(), 1e-9);
        EXPECT_LE(size.width(), c.panel->width() + 1);
        EXPECT_LE(size.height(), c.panel->height());
        EXPECT_TRUE(c.panel->accessibleDescription().contains(QString::fromUtf8(c.words))) << c.panel->accessibleDescription().toStdString();
        // Drawn with the real fonts, every line fits the picture without visible shrinking (half a percent).
        const Layout layout = layOutWithFonts(c.sheet);
        EXPECT_LE(layout.right, size.width() * 1.005);
        EXPECT_LE(layout.bottom, size.height());
    }
}

// The texts must keep their runs of blanks, trailing blanks and accented letters exactly.
TEST_F(Lesson, TextsKeepTheirBlanksAndLetters)
{
    click(button(form1, "Command1"));
    click(button(form1, "Command3"));
    EXPECT_EQ(label(*program.existing<MDIForm1>(), "Label1")->text(),
              "Kombinacije unutar jedne cifre su:       0     1 ");
    EXPECT_EQ(label(*program.existing<Dialog1>(), "Label1")->text(),
              "Kombinacije unutar jedne cifre su:   0 1 2 3 4 5 6 7 8 9 A B C D E F ");
    EXPECT_EQ(label(form1, "Label2")->text(),
              "Ipak nije tako strašno, ako uzmemo u obzir da je a cifra, indeks n pozicija cifre, a x osnova (baza) sistema  ...");
    EXPECT_EQ(label(form1, "Label4")->text(),
              "Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sistema npr:");
}

// The language chosen before the windows are made, as a program's start does; Bosnian again after.
struct Speaking {
    // The language is set before any window is built, and the destructor restores Bosnian. Copying
    // is deleted so the restore happens once.
    explicit Speaking(language::Language chosen) { form::useLanguage(chosen); }
    ~Speaking() { form::useLanguage(language::Language::bs); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// Speaking is listed first among the bases, so it is constructed before Lesson, whose members
// create Form1. That order is what makes the windows English.
class LessonInEnglish : private Speaking, public Lesson {
protected:
    LessonInEnglish()
        : Speaking(language::Language::en)
    {
    }
};

// The start page, a lesson's caption and its picture's words read back in English; the
// formulas keep their notation.
TEST_F(LessonInEnglish, ShowsItsTextsAndPictureWordsInEnglish)
{
    // Captions, accessible names and picture words must come back translated, while the formulas
    // keep their notation.
    EXPECT_EQ(form1.windowTitle(), "Lirof");
    EXPECT_EQ(form1.accessibleName(), "Lirof: positional number systems");
    EXPECT_EQ(button(form1, "Command3")->text(), "hexadecimal to decimal");
    EXPECT_EQ(button(form1, "Command5")->accessibleName(), "NOT INTERESTED (ends the program)");
    EXPECT_EQ(panel(form1, "Picture2")->accessibleName(), "A check of the decimal number 124");
    EXPECT_TRUE(panel(form1, "Picture1")->accessibleDescription().contains("a sub n times x to the power n minus 1"));

    Dialog2& dialog2 = menu();
    EXPECT_EQ(dialog2.windowTitle(), "       FROM DECIMAL TO THE OTHERS");
    click(button(dialog2, "Command2"));
    Dialog4& dialog4 = *program.existing<Dialog4>();
    EXPECT_EQ(dialog4.windowTitle(), "   DECIMAL TO HEXADECIMAL");
    EXPECT_EQ(button(dialog4, "OKButton")->text(), "BACK");
    const QString words = panel(dialog4, "Picture1")->accessibleDescription();
    EXPECT_TRUE(words.contains("123 divided by 16 equals 7, remainder 11")) << words.toStdString();
    EXPECT_TRUE(words.contains("In this system\nthe number 11 is\nwritten as B\nThe number is:\n7B")) << words.toStdString();
}

// The words drawn on the cards fit each card in every language, as the Bosnian ones do.
TEST(LessonLanguages, EveryPictureFitsItsSizeInEveryLanguage)
{
    // Each language lives in its own Speaking scope, which restores Bosnian at the end of the
    // iteration.
    for (const language::Language chosen : {language::Language::hr, language::Language::sr, language::Language::en}) {
        Speaking speaking(chosen);
        for (const Sheet* sheet : {&sheets::generalFormula(), &sheets::decimalCheck(), &sheets::binaryExample(),
                                   &sheets::octalExample(), &sheets::hexadecimalExample(), &sheets::binaryDivision(),
                                   &sheets::octalDivision(), &sheets::hexadecimalDivision()}) {
            SCOPED_TRACE(std::string(language::code(chosen)) + ": " + shownTitle(*sheet));
            const Layout layout = layOutWithFonts(*sheet);
            // Real-font layouts may exceed the sheet width by at most half a percent. They may
            // never exceed its height.
            EXPECT_LE(layout.right, form::exactPixels(sheet->widthTwips) * 1.005);
            EXPECT_LE(layout.bottom, form::exactPixels(sheet->heightTwips));
        }
    }
}

// The start page's one-line texts stay on one line in every language: the formula's caption has
// no second line, and the sentence below stands on the explanation's second line.
TEST(LessonLanguages, TheStartPagesOneLineTextsStayWholeOnOneLine)
{
    for (const language::Language chosen : {language::Language::hr, language::Language::sr, language::Language::en}) {
        Speaking speaking(chosen);
        // Each language gets a fresh set of scripted dialogs and a fresh program, declared in that
        // order. Form1 is therefore built in the chosen language.
        form::testing::ScriptedDialogs dialogs;
        Program program{lirof::program};
        Form1& form1 = program.start<Form1>();
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            const form::Label* shown = label(form1, name);
            EXPECT_TRUE(form::testing::showsWhole(shown, shown->text())) << language::code(chosen) << " " << name;
        }
        Dialog2& dialog2 = program.show<Dialog2>();
        for (const char* name : {"OKButton", "Command1", "Command2"}) {
            const Button* menuButton = button(dialog2, name);
            // A menu button's text must fit its width with 8 pixels to spare.
            EXPECT_LE(menuButton->fontMetrics().horizontalAdvance(menuButton->text()), menuButton->width() - 8)
                << language::code(chosen) << " " << name;
        }
    }
}

} // namespace
