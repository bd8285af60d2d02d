/*
 * Drives Form1 as a pupil would, with Qt test clicks and keys, and checks what the window shows.
 * The checks cover the panels, formulas and arrow in view, the prompt in the status strip, the
 * printed working and the result labels. Each Converter test starts its own Program from
 * quillet::program, while ScriptedDialogs records every message box, so refusals are checked as
 * captured titles and texts. Widgets are found by their object names, and the working is compared
 * with its blanks shown as middle dots. The last tests choose another language before the window
 * is made, to check the translated texts and how they fit.
 */
#include "form1.h"
#include "quillet.h"
#include "testing.h"
#include "translations.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace form;
using form::testing::ScriptedDialogs;
using quillet::Form1;

namespace {

// The refusals in Bosnian, the language every Converter test runs in unless a Speaking base
// chooses another.
const QString binaryMessage = "binarni brojevi mogu imati samo 0 i 1 kao cifre";
const QString octalMessage = "oktalni brojevi mogu imati cifre: 01234567";
const QString rangeMessage = "unosite brojeve od 0 do 1023";

// Printed lines with · for each blank, as the working is written out by hand.
QStringList blanks(QStringList lines)
{
    // QChar 0xb7 is the middle dot, the same mark the expected lines use for a blank.
    for (QString& line : lines)
        line.replace(' ', QChar(0xb7));
    return lines;
}

class Converter : public ::testing::Test {
protected:
    // Declared first, so it exists before the program starts. Members are destroyed in reverse
    // order, so it also outlives the window whose dialogs it records.
    ScriptedDialogs dialogs;
    Program program{quillet::program};
    // Starts the window from the program declared just above; declaration order ensures the
    // program exists before this initializer runs.
    Form1& window = program.start<Form1>();

    // Waits until the window is active, so focus checks, such as Command4 holding focus at the
    // start, see the real focus.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); }
    // Any failure the program did not handle fails the test, even when every check passed.
    void TearDown() override { EXPECT_EQ(program.unhandledFailures(), 0); }

    template <class W> W* get(const char* name) { return form::testing::find<W>(window, name); }
    Label* label(const char* name) { return get<Label>(name); }
    Button* button(const char* name) { return get<Button>(name); }
    TextBox* box(const char* name) { return get<TextBox>(name); }
    bool shown(const char* name) { return isShown(get<QWidget>(name)); }
    QString prompt() { return label("Label15")->caption(); }
    void click(const char* name) { form::testing::click(get<QWidget>(name)); }

    // What a pupil does: choose the panel, type into its box, press its compute button.
    void convert(const char* selector, const char* input, const QString& text, const char* compute)
    {
        // The selector empties its box, so the typing must come after it. Clicking the box first
        // also gives it focus and the prompt a pupil would see.
        click(selector);
        click(input);
        QTest::keyClicks(box(input), text);
        click(compute);
    }
    QStringList printed() { return blanks(window.printedLines()); }
    // Every captured box must carry the title greska; the texts come back in the order the boxes
    // appeared.
    std::vector<QString> messages()
    {
        std::vector<QString> texts;
        for (const auto& box : dialogs.boxes) {
            EXPECT_EQ(box.title, "greska");
            texts.push_back(box.text);
        }
        return texts;
    }
};

// A fresh window: the status strip asks for an option and shows the date, and Command4 holds
// focus. Only the flag is in view, with no panel, arrow or formula, and nothing is printed.
TEST_F(Converter, StartsWithThePromptTheDateAndTheFlag)
{
    EXPECT_EQ(window.windowTitle(), "Quillet");
    EXPECT_EQ(window.size(), QSize(722, 360));
    EXPECT_EQ(prompt(), "Odaberite opciju");
    EXPECT_EQ(label("Label13")->caption(), todayShortDate());
    EXPECT_TRUE(button("Command4")->hasFocus());
    for (const char* hidden : {"Frame1", "Frame2", "Frame3", "Frame4", "Image1", "Image3", "Image4"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Image5"));
    EXPECT_TRUE(window.printedLines().isEmpty());
}

// Enter in a panel's box converts as its button does; the longest results are shown whole, on
// one line inside the panel, and can be copied.
TEST_F(Converter, EnterConvertsAndTheLongestResultsShowWholeAndCopy)
{
    // The longest entry each box takes gives the longest result: sixteen ones are 65535, 1023 is
    // ten ones in binary and 1777 in octal, and sixteen sevens are 8^16 − 1.
    const struct {
        const char *selector, *input, *typed, *result; // the panel's selector, box and result label
        QString expected;
    } longest[] = {
        {"Command3", "Text1", "1111111111111111", "Label2", "65535"},
        {"Command4", "Text2", "1023", "Label7", "1111111111"},
        {"Command7", "Text3", "7777777777777777", "Label4", "281474976710655"},
        {"Command8", "Text4", "1023", "Label10", "1777"},
    };
    for (const auto& c : longest) {
        SCOPED_TRACE(c.input);
        click(c.selector);
        click(c.input);
        QTest::keyClicks(box(c.input), c.typed);
        QTest::keyClick(box(c.input), Qt::Key_Return);
        Label* result = label(c.result);
        // Compared trimmed, so blanks around the caption don't count. ASSERT stops the row before
        // the copy checks when the conversion itself went wrong.
        ASSERT_EQ(result->text().trimmed(), c.expected);
        EXPECT_TRUE(form::testing::showsWhole(result, c.expected));
        EXPECT_TRUE(result->parentWidget()->rect().contains(result->geometry())) << "inside its panel";
        // The clipboard is cleared first so an earlier row's text can't make the copy look right;
        // then Ctrl+A and Ctrl+C copy from the focused label.
        QApplication::clipboard()->clear();
        result->setFocus();
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().trimmed(), c.expected);
    }
}

// The longest working of each panel is drawn whole: inside the window, clear of every control
// over it (the arrow stands beside the divisions on purpose), a long sum broken only after a
// plus. It is still read out as it was printed, one sum on one line.
TEST_F(Converter, TheLongestWorkingIsDrawnWholeLeftOfThePanels)
{
    struct Row {
        const char *selector, *input, *typed, *compute;
    };
    for (const Row& row :
         {Row{"Command3", "Text1", "1111111111111111", "Command1"},
          Row{"Command7", "Text3", "7777777777777777", "Command5"}, Row{"Command4", "Text2", "99999", "Command2"},
          Row{"Command8", "Text4", "99999", "Command6"}}) {
        SCOPED_TRACE(row.typed);
        convert(row.selector, row.input, row.typed, row.compute);
        // The Text1 and Text3 panels print a sum and the others print divisions. row.input is a
        // char pointer, so it is compared through std::string; comparing the pointers would
        // compare addresses.
        const bool sum = row.input == std::string("Text1") || row.input == std::string("Text3");
        const std::vector<DrawnLine> drawn = window.drawnLines();
        QString all;
        for (const DrawnLine& line : drawn) {
            SCOPED_TRACE(line.text.toStdString());
            all += line.text;
            EXPECT_TRUE(window.rect().contains(line.place));
            // Only the window's direct children are checked, so each panel stands for the controls
            // inside it. The arrow may stand beside the working, and the widget named printedText
            // is left out.
            for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (control->isVisible() && control->objectName() != "Image1" && control->objectName() != "printedText")
                    EXPECT_FALSE(control->geometry().intersects(line.place)) << control->objectName().toStdString();
            // Compared by address to skip the last piece, which ends with = and the value rather
            // than with a plus.
            if (sum && &line != &drawn.back())
                EXPECT_TRUE(line.text.endsWith(" + "));
        }
        // Joined together, the drawn pieces must give back the printed text exactly, so breaking a
        // long sum neither drops nor adds a character.
        EXPECT_EQ(all, window.printedLines().join("")) << "every digit drawn";
        if (sum) {
            EXPECT_GT(drawn.size(), 1u);
            EXPECT_EQ(window.printedLines().size(), 1);
            // The accessible description holds the whole sum as one line, though it is drawn on
            // several.
            EXPECT_EQ(get<QWidget>("printedText")->accessibleDescription(), window.printedLines().join(""));
        }
    }
}

// Each formula is seen whole: its picture lies inside the window and its text ends before the
// picture does.
TEST_F(Converter, EachFormulaIsSeenWholeInsideTheWindow)
{
    // Focus alone on a selector brings its formula into view, so no click is needed.
    for (const auto& [selector, formula] : {std::pair{"Command3", "Image3"}, std::pair{"Command7", "Image4"}}) {
        SCOPED_TRACE(formula);
        button(selector)->setFocus();
        ASSERT_TRUE(shown(formula));
        QWidget* picture = get<QWidget>(formula);
        EXPECT_TRUE(window.rect().contains(picture->geometry()));
        const QImage drawn = picture->grab().toImage();
        // The stripe checked is two logical pixels wide, scaled to device pixels and rounded up:
        // at a ratio of 1.5 it is 3 pixels wide.
        const int edge = int(std::ceil(2 * drawn.devicePixelRatio()));
        int inked = 0;
        // A pixel counts as ink when it is more than half opaque and darker than mid grey; any ink
        // in the stripe means a letter touches the picture's right edge.
        for (int x = drawn.width() - edge; x < drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                inked += qAlpha(drawn.pixel(x, y)) > 128 && qGray(drawn.pixel(x, y)) < 128;
        EXPECT_EQ(inked, 0) << "no letter at the picture's right edge";
    }
}

TEST_F(Converter, SelectorShowsItsPanelEmptyAndLeavesTheOthersText)
{
    struct Row {
        const char *selector, *panel, *input, *result;
    };
    const Row rows[] = {
        {"Command3", "Frame1", "Text1", "Label2"},
        {"Command4", "Frame2", "Text2", "Label7"},
        {"Command7", "Frame3", "Text3", "Label4"},
        {"Command8", "Frame4", "Text4", "Label10"},
    };
    // Each row first fills every box, every result and the printed working, so what the selector
    // clears and what it leaves can both be seen.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selector);
        for (const Row& other : rows) {
            box(other.input)->setText("101");
            label(other.result)->setCaption("5");
        }
        window.print({"trag"});
        click(row.selector);
        EXPECT_TRUE(window.printedLines().isEmpty());
        for (const Row& other : rows) {
            const bool chosen = &other == &row;
            EXPECT_EQ(shown(other.panel), chosen) << other.panel;
            // Only the chosen panel is in view, and only its box and result are emptied; the other
            // panels keep 101 and 5.
            EXPECT_EQ(box(other.input)->text(), chosen ? "" : "101") << other.input;
            EXPECT_EQ(label(other.result)->caption(), chosen ? "" : "5") << other.result;
        }
        // Choosing the panel already in view empties it again.
        box(row.input)->setText("11");
        // Clicking the selector again while its panel is already shown still empties the box.
        click(row.selector);
        EXPECT_TRUE(shown(row.panel));
        EXPECT_EQ(box(row.input)->text(), "");
    }
}

// What the pupil types after choosing a conversion, by mouse or by keyboard, goes into its box.
TEST_F(Converter, ChoosingAConversionPutsTheFocusInItsBox)
{
    struct Row {
        const char *selector, *input, *formula; // the formula the selector shows, none for a division
    };
    for (const Row& row : {Row{"Command3", "Text1", "Image3"}, Row{"Command4", "Text2", nullptr},
                           Row{"Command7", "Text3", "Image4"}, Row{"Command8", "Text4", nullptr}}) {
        SCOPED_TRACE(row.selector);
        // The text goes to whatever holds focus, so it lands in the box only if the selector moved
        // focus there.
        click(row.selector);
        QTest::keyClicks(QApplication::focusWidget(), "10");
        EXPECT_EQ(box(row.input)->text(), "10");
        EXPECT_EQ(prompt(), "Unesite vrijednost");
        if (row.formula)
            EXPECT_TRUE(shown(row.formula)) << "the formula stays in view while the digits are typed";

        // The keyboard path: with focus on the selector, Space presses it, and that must also move
        // focus to the box.
        button(row.selector)->setFocus();
        QTest::keyClick(button(row.selector), Qt::Key_Space);
        QTest::keyClicks(QApplication::focusWidget(), "11");
        EXPECT_EQ(box(row.input)->text(), "11");
    }
}

TEST_F(Converter, ReselectingKeepsTheResultShownButEmptyAndTheArrowInView)
{
    // A finished division shows the arrow and the result, so reselecting its panel can be seen to
    // keep both in view.
    convert("Command4", "Text2", "6", "Command2");
    ASSERT_TRUE(shown("Image1"));
    click("Command4");
    EXPECT_TRUE(shown("Label6"));
    EXPECT_TRUE(shown("Label7"));
    EXPECT_EQ(label("Label7")->caption(), "");
    EXPECT_TRUE(shown("Image1"));
    EXPECT_TRUE(window.printedLines().isEmpty());
}

// From the starting focus on Command4, Tab moves among the four selectors alone, since no panel,
// and so no box, is in view. The prompt stays the same throughout. Command3 brings the binary
// formula, Command7 the octal one, and the other two neither.
TEST_F(Converter, TabWalkPromptsAndSwapsTheFormulas)
{
    struct Step {
        const char* focused;
        bool binaryFormula;
        bool octalFormula;
    };
    const Step walk[] = {
        {"Command3", true, false},  {"Command7", false, true}, {"Command8", false, false},
        {"Command4", false, false}, {"Command3", true, false},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(button(step.focused)->hasFocus());
        EXPECT_EQ(prompt(), "Odaberite opciju");
        EXPECT_EQ(shown("Image3"), step.binaryFormula);
        EXPECT_EQ(shown("Image4"), step.octalFormula);
    }
}

// A box in focus prompts for a value and a compute button prompts Računaj; neither hides the
// formula its selector brought.
TEST_F(Converter, PromptsFollowTheMouseIntoBoxesAndComputeButtons)
{
    click("Command3");
    click("Text1");
    EXPECT_EQ(prompt(), "Unesite vrijednost");
    EXPECT_TRUE(shown("Image3")) << "the input box leaves the formula";
    click("Command1");
    EXPECT_EQ(prompt(), "Računaj");
    EXPECT_TRUE(shown("Image3")) << "the compute button leaves the formula";

    click("Command7");
    click("Command5");
    EXPECT_EQ(prompt(), "Računaj");
    EXPECT_TRUE(shown("Image4"));

    // The decimal-to-binary panel has no formula, and its compute button leaves both formulas
    // hidden.
    click("Command4");
    click("Command2");
    EXPECT_EQ(prompt(), "Računaj");
    EXPECT_FALSE(shown("Image3"));
    EXPECT_FALSE(shown("Image4"));

    // The decimal-to-octal compute button brings the octal formula back.
    click("Command8");
    // Choosing the decimal-to-octal panel shows no formula; only its compute button brings the
    // octal one back.
    EXPECT_FALSE(shown("Image4"));
    click("Text4");
    EXPECT_EQ(prompt(), "Unesite vrijednost");
    click("Command6");
    EXPECT_EQ(prompt(), "Računaj");
    EXPECT_TRUE(shown("Image4"));
    EXPECT_FALSE(shown("Image3"));
}

// Twenty sevens are typed so that each box's limit is passed: 16 characters for the digit boxes
// and 5 for the decimal ones. The box cuts the text without judging the digits, so sevens fill the
// binary box too.
TEST_F(Converter, TypingStopsAtEachBoxsLimit)
{
    struct Row {
        const char* selector;
        const char* input;
        int limit;
    };
    for (const Row& row : {Row{"Command3", "Text1", 16}, Row{"Command4", "Text2", 5},
                           Row{"Command7", "Text3", 16}, Row{"Command8", "Text4", 5}}) {
        SCOPED_TRACE(row.input);
        click(row.selector);
        click(row.input);
        QTest::keyClicks(box(row.input), QString(20, '7'));
        EXPECT_EQ(box(row.input)->text(), QString(row.limit, '7'));
    }
}

TEST_F(Converter, BinaryToDecimalPrintsTheSumAndHidesTheArrow)
{
    // A division is made first so the arrow is in view, and the binary conversion can be seen to
    // hide it.
    convert("Command4", "Text2", "2", "Command2");
    ASSERT_TRUE(shown("Image1"));
    convert("Command3", "Text1", "1101", "Command1");
    EXPECT_EQ(printed(), QStringList{"·8··+··4··+··0··+··1··=··13·"});
    EXPECT_TRUE(shown("Label3"));
    EXPECT_TRUE(shown("Label2"));
    EXPECT_EQ(label("Label2")->caption(), "13");
    EXPECT_EQ(label("Label2")->size(), label("Label2")->sizeHint()) << "sized to its text";
    EXPECT_FALSE(shown("Image1"));
    EXPECT_TRUE(dialogs.boxes.empty());

    // Sixteen ones give the widest binary result, and the label still takes the size of its text.
    convert("Command3", "Text1", "1111111111111111", "Command1");
    EXPECT_EQ(label("Label2")->caption(), "65535");
    EXPECT_EQ(label("Label2")->size(), label("Label2")->sizeHint());
}

TEST_F(Converter, BinaryRefusesAWrongDigitLeavingNoResult)
{
    convert("Command4", "Text2", "2", "Command2");
    // Each wrong entry follows a good conversion of 11, so the check shows that the refusal clears
    // an earlier result.
    for (const char* input : {"1021", "x1", "1 1", "2"}) {
        SCOPED_TRACE(input);
        convert("Command3", "Text1", "11", "Command1");
        ASSERT_EQ(label("Label2")->caption(), "3");
        // The dialog log is cleared so only this refusal's box is counted. The box is cleared
        // rather than the panel reselected, because reselecting would empty the result by itself.
        dialogs.boxes.clear();
        box("Text1")->clear();
        QTest::keyClicks(box("Text1"), input);
        click("Command1");
        EXPECT_EQ(messages(), std::vector<QString>{binaryMessage});
        EXPECT_TRUE(window.printedLines().isEmpty());
        EXPECT_EQ(label("Label2")->caption(), "") << "neither the earlier result nor the digits right of the wrong one";
        EXPECT_FALSE(shown("Image1")) << "hidden before the digits are read";
    }
}

// A fresh window has no result yet, so the result label stays hidden while 0 = 0 is printed and
// the heading is shown.
TEST_F(Converter, EmptyBinaryInputPrintsALoneZeroAndLeavesTheResult)
{
    click("Command3");
    click("Command1");
    EXPECT_EQ(printed(), QStringList{"·0··=··0·"});
    EXPECT_TRUE(shown("Label3"));
    EXPECT_FALSE(shown("Label2"));
}

TEST_F(Converter, OctalToDecimalHidesTheArrowOnlyWhenItSucceeds)
{
    // In each part a division first shows the arrow, so whether the octal conversion hides it can
    // be seen.
    convert("Command8", "Text4", "8", "Command6");
    ASSERT_TRUE(shown("Image1"));
    convert("Command7", "Text3", "17", "Command5");
    EXPECT_EQ(printed(), QStringList{"·8··+··7··=··15·"});
    EXPECT_EQ(label("Label4")->caption(), "15");
    EXPECT_TRUE(shown("Label8"));
    EXPECT_FALSE(shown("Image1"));

    convert("Command8", "Text4", "8", "Command6");
    // Command7 is not chosen again, so Label4 still holds 15 when the 8 is typed, and an 8 makes
    // any entry refused. The refusal must clear the 15 and keep the arrow.
    click("Text3");
    QTest::keyClicks(box("Text3"), "78");
    click("Command5");
    EXPECT_EQ(messages(), std::vector<QString>{octalMessage});
    EXPECT_TRUE(window.printedLines().isEmpty());
    EXPECT_TRUE(shown("Image1")) << "a refused digit leaves the arrow";
    EXPECT_EQ(label("Label4")->caption(), "") << "no earlier result beside the refusal";

    // An empty box after a good 17: the lone zero is printed and the arrow hidden, but the result
    // of 15 stays.
    box("Text3")->setText("17");
    click("Command5");
    box("Text3")->setText("");
    click("Command5");
    EXPECT_EQ(printed(), QStringList{"·0··=··0·"});
    EXPECT_EQ(label("Label4")->caption(), "15") << "no digit leaves the result as it was";
    EXPECT_FALSE(shown("Image1"));
}

TEST_F(Converter, DecimalToBinaryPrintsTheDivisionsAndShowsTheArrow)
{
    // 6 gives three divisions, 6:2 = 3 rest 0, 3:2 = 1 rest 1 and 1:2 = 0 rest 1, read from the
    // bottom as 110.
    convert("Command4", "Text2", "6", "Command2");
    EXPECT_EQ(printed(),
              (QStringList{"·6··:·2·=··3··(··0··)", "·3··:·2·=··1··(··1··)", "·1··:·2·=··0··(··1··)"}));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_TRUE(shown("Label6"));
    EXPECT_EQ(label("Label7")->caption(), "110");
    EXPECT_EQ(label("Label7")->size(), label("Label7")->sizeHint());
    EXPECT_TRUE(dialogs.boxes.empty());

    // Text holding no number prints no division and gives 0.
    convert("Command4", "Text2", "abc", "Command2");
    EXPECT_TRUE(window.printedLines().isEmpty());
    EXPECT_EQ(label("Label7")->caption(), "0");
}

TEST_F(Converter, DecimalRefusalsKeepTheDivisionsButNoResult)
{
    struct Row {
        const char* guards;
        const char* typed;
        qsizetype lines;
        bool arrow;
    };
    struct Panel {
        const char* selector;
        const char* input;
        const char* compute;
        const char* result;
        std::vector<Row> rows;
    };
    // Every refusal shows the range message and empties the result. lines counts the divisions
    // printed before the refusal, and the arrow appears only when there were some. Numbers beyond
    // the whole-number range print nothing and leave the arrow hidden.
    const Panel panels[] = {
        {"Command4",
         "Text2",
         "Command2",
         "Label7",
         {{"eleven binary digits", "1024", 11, true},
          {"every entry of the table", "99999", 17, true},
          {"more divisions than entries", "2E5", 18, true},
          {"negative", "-5", 3, true},
          {"beyond the whole-number range", "9E99", 0, false}}},
        {"Command8",
         "Text4",
         "Command6",
         "Label10",
         {{"negative octal", "-8", 2, true},
          {"octal digits beyond the range", "3E8", 10, true},
          {"octal below the range", "-3E10", 0, false}}},
    };
    for (const Panel& panel : panels)
        for (const Row& row : panel.rows) {
            SCOPED_TRACE(row.guards);
            // The arrow hidden and a known result, so that what the refusal leaves shows.
            convert("Command3", "Text1", "1", "Command1");
            // Choosing the panel empties its result, so a caption of 1 is set afterwards to show
            // that the refusal empties it.
            click(panel.selector);
            label(panel.result)->setCaption("1");
            // Only this row's boxes are counted.
            dialogs.boxes.clear();

            QTest::keyClicks(box(panel.input), row.typed);
            click(panel.compute);
            EXPECT_EQ(messages(), std::vector<QString>{rangeMessage});
            EXPECT_EQ(window.printedLines().size(), row.lines);
            EXPECT_EQ(shown("Image1"), row.arrow);
            EXPECT_TRUE(shown(panel.result));
            EXPECT_EQ(label(panel.result)->caption(), "");
        }
}

// The number typed over a converted one and refused: the earlier digits go with it.
TEST_F(Converter, ARefusedNumberLeavesNoEarlierResultBesideItsDivisions)
{
    struct Row {
        const char *selector, *input, *compute, *result, *converted, *refused;
    };
    for (const Row& row : {Row{"Command4", "Text2", "Command2", "Label7", "1023", "1024"},
                           Row{"Command8", "Text4", "Command6", "Label10", "8", "-8"}}) {
        SCOPED_TRACE(row.refused);
        convert(row.selector, row.input, row.converted, row.compute);
        ASSERT_FALSE(label(row.result)->caption().isEmpty());
        // Selecting all makes the typing replace the converted number instead of joining it.
        box(row.input)->selectAll();
        QTest::keyClicks(box(row.input), row.refused);
        click(row.compute);
        // The refusal is the last box recorded; the printed divisions stay while the result is
        // emptied.
        EXPECT_EQ(messages().back(), rangeMessage);
        EXPECT_FALSE(window.printedLines().isEmpty());
        EXPECT_EQ(label(row.result)->caption(), "");
    }
}

TEST_F(Converter, DecimalToOctal)
{
    // 8 = 1×8 + 0, so two divisions read 10.
    convert("Command8", "Text4", "8", "Command6");
    EXPECT_EQ(printed(), (QStringList{"·8··:·8·=··1··(··0··)", "·1··:·8·=··0··(··1··)"}));
    EXPECT_TRUE(shown("Label11"));
    EXPECT_EQ(label("Label11")->caption(), "OKTALNA VRIJEDNOST JE:");
    EXPECT_EQ(label("Label10")->caption(), "10");
    EXPECT_TRUE(shown("Image1"));

    // 99999 is the largest five-character entry; since 8^5 = 32768 ≤ 99999 < 8^6, it takes six
    // divisions and reads 303237.
    convert("Command8", "Text4", "99999", "Command6");
    EXPECT_EQ(window.printedLines().size(), 6);
    EXPECT_EQ(label("Label10")->caption(), "303237");
    EXPECT_TRUE(dialogs.boxes.empty()) << "the stated limit of 1023 is not enforced";
}

// The language chosen before the window is made, as a program's start does; Bosnian again after.
struct Speaking {
    // Sets the language when made and restores Bosnian when destroyed, so another language never
    // carries over to the next test. It cannot be copied, so the restore runs once.
    explicit Speaking(language::Language chosen) { form::useLanguage(chosen); }
    ~Speaking() { form::useLanguage(language::Language::bs); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// Bases are built in the order they are listed, and Speaking comes before Converter, so the
// language is chosen before the fixture's members start the window.
class ConverterInSerbian : private Speaking, public Converter {
protected:
    ConverterInSerbian()
        : Speaking(language::Language::sr)
    {
    }
};

// Captions, prompts, accessible names and a refusal with its title in Serbian; the program's
// name, the printed working and the digits keep their form.
TEST_F(ConverterInSerbian, ShowsItsTextsInSerbianAndTheWorkingUnchanged)
{
    // The program's name stays untranslated, while the prompt, captions and accessible names are
    // in Serbian.
    EXPECT_EQ(window.windowTitle(), "Quillet");
    EXPECT_EQ(prompt(), "Изаберите опцију");
    EXPECT_EQ(button("Command4")->text(), "ДЕКАДНИ У БИНАРНИ");
    EXPECT_EQ(get<QWidget>("Image5")->accessibleName(), "Застава");

    convert("Command4", "Text2", "6", "Command2");
    EXPECT_EQ(prompt(), "Израчунај");
    EXPECT_EQ(get<form::Frame>("Frame2")->caption(), "ДЕКАДНИ У БИНАРНИ БРОЈ");
    EXPECT_EQ(label("Label5")->caption(), "УНЕСИТЕ ДЕКАДНИ БРОЈ (мањи од 1024) ЗА ПРЕТВАРАЊЕ");
    EXPECT_EQ(label("Label6")->caption(), "БИНАРНА ВРИЈЕДНОСТ:");
    EXPECT_EQ(box("Text2")->accessibleName(), "Декадни број");
    EXPECT_EQ(button("Command2")->accessibleName(), "Израчунај");
    // The working lines are identical to the Bosnian ones.
    EXPECT_EQ(printed(), (QStringList{"·6··:·2·=··3··(··0··)", "·3··:·2·=··1··(··1··)", "·1··:·2·=··0··(··1··)"}));
    EXPECT_EQ(label("Label7")->caption(), "110");

    // Selecting all makes 1024 replace the 6 instead of joining it.
    box("Text2")->selectAll();
    QTest::keyClicks(box("Text2"), "1024");
    click("Command2");
    // 1024 is refused, and both its message and its title come in Serbian.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes.front().text, "уносите бројеве од 0 до 1023");
    EXPECT_EQ(dialogs.boxes.front().title, "грешка");
}

// In every language the panels' instructions show whole, the selectors' captions fit their
// buttons, and a result's heading ends before its result.
TEST(ConverterLanguages, TranslatedTextsFitTheirControls)
{
    // Each language gets its own program and window inside the loop. speaking is declared first,
    // so the language is set before the program starts. Locals are destroyed in reverse order, so
    // Bosnian is restored only after the window is gone.
    for (const language::Language chosen : {language::Language::hr, language::Language::sr, language::Language::en}) {
        Speaking speaking(chosen);
        ScriptedDialogs dialogs;
        Program program{quillet::program};
        Form1& window = program.start<Form1>();
        const auto named = [&](const char* name) { return form::testing::find<QWidget>(window, name); };
        for (const char* name : {"Label1", "Label5", "Label9", "Label12"}) {
            const auto* instruction = static_cast<const Label*>(named(name));
            EXPECT_TRUE(form::testing::showsWhole(instruction, instruction->text())) << language::code(chosen) << " " << name;
        }
        for (const char* name : {"Command3", "Command4", "Command7", "Command8"}) {
            const auto* selector = static_cast<const Button*>(named(name));
            // The caption's width must leave 8 pixels of its button's width free.
            EXPECT_LE(selector->fontMetrics().horizontalAdvance(selector->text()), selector->width() - 8)
                << language::code(chosen) << " " << name;
        }
        // A heading's right edge must lie left of its result's left edge, so a longer translated
        // heading cannot run into the result.
        for (const auto& [heading, result] : {std::pair{"Label3", "Label2"}, std::pair{"Label6", "Label7"},
                                              std::pair{"Label8", "Label4"}, std::pair{"Label11", "Label10"}})
            EXPECT_LT(named(heading)->geometry().right(), named(result)->geometry().left())
                << language::code(chosen) << " " << heading;
    }
}

} // namespace
