#include "drawings.h"
#include "lirof.h"
#include "sheets.h"
#include "testing.h"
#include "windows.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace lirof;
using form::Button;
using form::Program;
using form::isShown;
using form::testing::click;

namespace {

class Lesson : public ::testing::Test {
protected:
    form::testing::ScriptedDialogs dialogs;
    Program program{lirof::program};
    Form1& form1 = program.start<Form1>();

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&form1)); }
    void TearDown() override
    {
        EXPECT_EQ(program.unhandledFailures(), 0);
        EXPECT_TRUE(dialogs.boxes.empty()) << "the lesson shows no message box";
    }

    // Opens the menu out of decimal and one of its lessons through their buttons.
    Dialog2& menu()
    {
        click(form1.Command4);
        return *program.existing<Dialog2>();
    }
};

std::vector<bool> boldFlags(std::initializer_list<Button*> buttons)
{
    std::vector<bool> flags;
    for (Button* button : buttons)
        flags.push_back(button->isBold());
    return flags;
}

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
    const bool fixed = window.minimumSize() == window.maximumSize();
    EXPECT_EQ(fixed, expected.tool) << "tool windows are fixed, the others sizable";
    EXPECT_EQ(!window.windowIcon().isNull(), expected.icon) << "only the start page carries an icon";
}

TEST_F(Lesson, EveryWindowOpensAtItsPlaceWithItsSizeKindAndCaption)
{
    expectFrame<Form1>(program, {"Lirof", {502, 312}, {}, false, true});
    expectFrame<MDIForm1>(program, {"binarni => dekadni", {463, 185}, QPoint(133, 230), false});
    expectFrame<Dialog>(program, {"OKTALNI => DEKADNI", {402, 213}, QPoint(184, 242), true});
    expectFrame<Dialog1>(program, {"HEKSADECIMALNI => DEKADNI", {402, 213}, QPoint(189, 221), true});
    expectFrame<Dialog2>(program, {"       IZ DEKADNOG U OSTALE", {402, 102}, QPoint(184, 242), true});
    expectFrame<Form2>(program, {"DEKADNI => BINARNI", {297, 332}, {}, true});
    expectFrame<Dialog3>(program, {"   DEKADNI U OKTALNI", {225, 251}, QPoint(184, 242), true});
    expectFrame<Dialog4>(program, {"   DEKADNI U HEKSADECIMALNI", {402, 305}, QPoint(184, 242), true});
}

TEST_F(Lesson, LessonWindowsFromTheMenuLieOverIt)
{
    Dialog2& dialog2 = menu();
    click(dialog2.Command2);
    const QRect menuArea = dialog2.geometry();
    EXPECT_TRUE(program.existing<Dialog4>()->geometry().contains(menuArea)) << "covers the menu entirely";
    click(dialog2.Command1);
    const QRect octal = program.existing<Dialog3>()->geometry();
    const QRect back(dialog2.Command3->mapToGlobal(QPoint(0, 0)), dialog2.Command3->size());
    const QRect firstLesson(dialog2.OKButton->mapToGlobal(QPoint(0, 0)), dialog2.OKButton->size());
    EXPECT_FALSE(octal.intersects(back)) << "the menu's NAZAD stays in view";
    EXPECT_TRUE(octal.intersects(firstLesson));
}

TEST_F(Lesson, Form1MarksTheIntoDecimalLessonOpenedLastAndOpensEachOnce)
{
    const QRect place = form1.Command1->geometry();
    click(form1.Command1);
    MDIForm1* binary = program.existing<MDIForm1>();
    ASSERT_NE(binary, nullptr);
    click(form1.Command1);
    EXPECT_EQ(program.existing<MDIForm1>(), binary) << "one window, not two";
    EXPECT_TRUE(binary->isVisible());
    EXPECT_EQ(boldFlags({form1.Command1, form1.Command2, form1.Command3}), (std::vector{true, false, false}));
    EXPECT_EQ(form1.Command1->geometry(), place);
    EXPECT_EQ(form1.Command1->text(), "binarni u dekadni");

    click(form1.Command2);
    EXPECT_TRUE(binary->isVisible() && program.existing<Dialog>()->isVisible()) << "side by side";
    EXPECT_EQ(boldFlags({form1.Command1, form1.Command2, form1.Command3}), (std::vector{false, true, false}));

    click(form1.Command4);
    EXPECT_TRUE(program.existing<Dialog2>()->isVisible());
    EXPECT_EQ(boldFlags({form1.Command1, form1.Command2, form1.Command3}), (std::vector{false, true, false}))
        << "the menu button changes no highlight";

    click(form1.Command3);
    EXPECT_TRUE(program.existing<Dialog1>()->isVisible());
    EXPECT_EQ(boldFlags({form1.Command1, form1.Command2, form1.Command3}), (std::vector{false, false, true}));

    // Hiding a lesson keeps its highlight.
    click(program.existing<Dialog1>()->OKButton);
    EXPECT_TRUE(form1.Command3->isBold());
}

TEST_F(Lesson, TheKeyboardAloneWalksThePicturesAndButtonsInTheirOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), form1.Picture1) << "the formula is first in the tab order";
    const std::vector<QWidget*> order{form1.Picture2, form1.Command1, form1.Command2, form1.Command3, form1.Command4,
                                      form1.Command5, form1.Picture1};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(form1.Command1, Qt::Key_Space);
    ASSERT_NE(program.existing<MDIForm1>(), nullptr);
    EXPECT_TRUE(program.existing<MDIForm1>()->isVisible());
    EXPECT_TRUE(form1.Command1->isBold());
}

TEST_F(Lesson, Dialog2MarksTheOutOfDecimalLessonOpenedLast)
{
    Dialog2& dialog2 = menu();
    struct Case {
        Button* button;
        std::function<QWidget*()> lesson;
        std::vector<bool> bold;
    };
    const Case cases[] = {
        {dialog2.Command2, [&] { return program.existing<Dialog4>(); }, {false, false, true}},
        {dialog2.OKButton, [&] { return program.existing<Form2>(); }, {true, false, false}},
        {dialog2.Command1, [&] { return program.existing<Dialog3>(); }, {false, true, false}},
    };
    for (const Case& c : cases) {
        click(c.button);
        ASSERT_NE(c.lesson(), nullptr) << c.button->text().toStdString();
        EXPECT_TRUE(c.lesson()->isVisible());
        EXPECT_EQ(boldFlags({dialog2.OKButton, dialog2.Command1, dialog2.Command2}), c.bold) << c.button->text().toStdString();
    }
    EXPECT_FALSE(form1.Command1->isBold() || form1.Command2->isBold() || form1.Command3->isBold())
        << "the two menus keep their own highlights";
}

TEST_F(Lesson, EachNazadHidesOnlyItsOwnWindowWhichComesBackAsItWas)
{
    Dialog2& dialog2 = menu();
    for (Button* opener : {form1.Command1, form1.Command2, form1.Command3})
        click(opener);
    for (Button* opener : {dialog2.OKButton, dialog2.Command1, dialog2.Command2})
        click(opener);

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
        {mdi, mdi->Command1, form1.Command1},
        {octal, octal->OKButton, form1.Command2},
        {hexadecimal, hexadecimal->OKButton, form1.Command3},
        {&dialog2, dialog2.Command3, form1.Command4},
        {binaryDivision, binaryDivision->Command1, dialog2.OKButton},
        {octalDivision, octalDivision->OKButton, dialog2.Command1},
        {hexadecimalDivision, hexadecimalDivision->OKButton, dialog2.Command2},
    };
    std::vector<form::Form*> all{&form1};
    for (const Case& c : cases)
        all.push_back(c.window);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        ASSERT_TRUE(c.window->isVisible());
        click(c.nazad);
        EXPECT_FALSE(c.window->isVisible());
        for (form::Form* other : all)
            if (other != c.window)
                EXPECT_TRUE(other->isVisible()) << other->objectName().toStdString();
        QPointer<form::Form> kept = c.window;
        if (c.window == &dialog2) {
            // The menu is hidden; its lessons stay, and its highlight waits for it.
            EXPECT_TRUE(dialog2.Command2->isBold());
        }
        click(c.opener);
        EXPECT_FALSE(kept.isNull());
        EXPECT_TRUE(c.window->isVisible()) << "the same window again";
    }
    EXPECT_TRUE(dialog2.Command2->isBold());
}

TEST_F(Lesson, Dialog4ShowsItsMessageOnFocusAndForgetsItOnlyWhenClosed)
{
    Dialog2& dialog2 = menu();
    Dialog4& created = program.window<Dialog4>();
    EXPECT_FALSE(isShown(created.Label1)) << "hidden when created";
    click(dialog2.Command2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&created));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(created.Label1); }));
    EXPECT_EQ(created.Label1->text(), "Nadam se da ste naučili nešto korisno i da Vam se program dopao :-)");

    click(created.OKButton);
    EXPECT_FALSE(created.isVisible());
    click(dialog2.Command2);
    EXPECT_EQ(program.existing<Dialog4>(), &created);
    EXPECT_TRUE(isShown(created.Label1)) << "stays after NAZAD and a new opening";

    QPointer<Dialog4> old = &created;
    created.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }));
    EXPECT_FALSE(program.ended());
    Dialog4& fresh = program.window<Dialog4>();
    EXPECT_FALSE(isShown(fresh.Label1)) << "a re-created window starts without the message";
    EXPECT_FALSE(dialog2.OKButton->isBold() || dialog2.Command1->isBold());
    click(dialog2.Command2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(fresh.Label1); }));
}

TEST_F(Lesson, ClosingALessonWindowWithItsCloseBoxForgetsItsState)
{
    click(form1.Command4);
    Dialog2* dialog2 = program.existing<Dialog2>();
    click(dialog2->OKButton);
    QPointer<Dialog2> old = dialog2;
    dialog2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }));
    click(form1.Command4);
    Dialog2* again = program.existing<Dialog2>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->OKButton->isBold()) << "re-created from its definition";
    EXPECT_TRUE(program.existing<Form2>()->isVisible()) << "its lesson window lives on";
}

TEST_F(Lesson, NeZanimaMeEndsTheProgramWithEveryWindowShownOrHidden)
{
    Dialog2& dialog2 = menu();
    click(form1.Command1);
    click(form1.Command2);
    click(dialog2.Command2);
    click(program.existing<Dialog>()->OKButton);
    std::vector<QPointer<QWidget>> windows{&form1, &dialog2, program.existing<MDIForm1>(), program.existing<Dialog>(),
                                           program.existing<Dialog4>()};
    click(form1.Command5);
    EXPECT_TRUE(program.ended());
    for (const auto& window : windows)
        EXPECT_FALSE(window && window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::all_of(windows, [](const auto& w) { return w.isNull(); }); }));
}

TEST_F(Lesson, ClosingTheStartPageEndsTheProgramDespiteHiddenLessons)
{
    click(form1.Command2);
    click(program.existing<Dialog>()->OKButton);
    QPointer<Dialog> hidden = program.existing<Dialog>();
    form1.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ended() && hidden.isNull(); }));
}

TEST_F(Lesson, Mdiform1PanelsStretchWithTheWindowAndKeepTheirHeights)
{
    click(form1.Command1);
    MDIForm1& binary = *program.existing<MDIForm1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&binary));
    EXPECT_EQ(binary.Picture1->geometry(), QRect(0, 0, 463, 137));
    EXPECT_EQ(binary.Picture2->geometry(), QRect(0, 137, 463, 49));
    for (const int width : {700, 200}) {
        binary.resize(width, 260);
        EXPECT_TRUE(QTest::qWaitFor([&] { return binary.Picture1->width() == width; }));
        EXPECT_EQ(binary.Picture1->height(), 137);
        EXPECT_EQ(binary.Picture2->geometry(), QRect(0, 137, width, 49));
        EXPECT_EQ(binary.Command1->geometry(), QRect(360, 80, 89, 33)) << "the button keeps its place in the panel";
    }
}

TEST_F(Lesson, PicturesShowAtTheirNaturalSizesAndAreReadableAsWords)
{
    struct Case {
        form::PicturePanel* panel;
        const Sheet& sheet;
        QSizeF natural;
        const char* words;
    };
    Dialog2& dialog2 = menu();
    for (Button* opener : {form1.Command1, form1.Command2, form1.Command3, dialog2.OKButton, dialog2.Command1, dialog2.Command2})
        click(opener);
    const Case cases[] = {
        {form1.Picture1, sheets::generalFormula(), {284.8, 18.4}, "a indeks n puta x na n minus 1"},
        {form1.Picture2, sheets::decimalCheck(), {224, 80}, "124 u bazi 10 jednako 124"},
        {program.existing<MDIForm1>()->Picture1, sheets::binaryExample(), {380, 1600 / 15.0}, "101011 u bazi 2 jednako 43 u bazi 10"},
        {program.existing<Dialog>()->Picture1, sheets::octalExample(), {2980 / 15.0, 1600 / 15.0}, "124 u bazi 8 jednako 84 u bazi 10"},
        {program.existing<Dialog1>()->Picture1, sheets::hexadecimalExample(), {3800 / 15.0, 1600 / 15.0}, "12B u bazi 16 jednako 299 u bazi 10"},
        {program.existing<Form2>()->Picture1, sheets::binaryDivision(), {2132 / 15.0, 228}, "Broj je:\n1111011"},
        {program.existing<Dialog3>()->Picture1, sheets::octalDivision(), {2132 / 15.0, 156}, "Broj je:\n173"},
        {program.existing<Dialog4>()->Picture1, sheets::hexadecimalDivision(), {2132 / 15.0, 204}, "broj 11 mijenja se\nslovom B"},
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

TEST_F(Lesson, TextsKeepTheirBlanksAndLetters)
{
    click(form1.Command1);
    click(form1.Command3);
    EXPECT_EQ(program.existing<MDIForm1>()->Label1->text(), "Kombinacije unutar jedne cifre su:       0     1 ");
    EXPECT_EQ(program.existing<Dialog1>()->Label1->text(), "Kombinacije unutar jedne cifre su:   0 1 2 3 4 5 6 7 8 9 A B C D E F ");
    EXPECT_EQ(form1.Label2->text(),
              "Ipak nije tako strašno, ako uzmemo u obzir da je a cifra, indeks n pozicija cifre, a x osnova (baza) sistema  ...");
    EXPECT_EQ(form1.Label4->text(), "Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sistema npr:");
}

} // namespace
