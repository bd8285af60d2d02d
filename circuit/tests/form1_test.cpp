/*
 * Tests drive the parallel-resistor window through real key and mouse events and check what it
 * shows. The CircuitWindow fixture starts a fresh program for each test and waits until the window
 * is active. Its helpers type into the inputs, press the calculate button and read back the four
 * result boxes, the two circuit drawings and the messages that ScriptedDialogs records. The
 * English test builds its own program inside a guard that switches the language and switches it
 * back when the test leaves.
 */
#include "form1.h"
#include "tavelo.h"
#include "testing.h"
#include "translations.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tavelo;
using form::isShown;
using form::testing::click;
using form::testing::find;
using form::testing::ScriptedDialogs;

namespace {

// Members are built in declaration order, so the dialog recorder exists before the program starts
// the window, and it is destroyed after the window.
class CircuitWindow : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    form::Program program{tavelo::program};
    Form1& window = program.start<Form1>();

    // Key clicks go to the focused widget, so every test first needs the window to be active.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); }

    form::TextBox* box(const char* name) const { return find<form::TextBox>(window, name); }
    form::Button* button(const char* name) const { return find<form::Button>(window, name); }
    form::Image* image(const char* name) const { return find<form::Image>(window, name); }

    // Clearing by select-and-delete and then typing key by key sends the text through the box's
    // own length limit, unlike setText.
    void type(form::TextBox* input, const QString& text)
    {
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Delete);
        QTest::keyClicks(input, text);
    }
    // Text1 is the voltage U, Text2 is R1 and Text3 is R2.
    void calculate(const QString& u, const QString& r1, const QString& r2)
    {
        type(box("Text1"), u);
        type(box("Text2"), r1);
        type(box("Text3"), r2);
        click(button("Command1"));
    }
    // The order is total current, current through R1, current through R2, then equivalent
    // resistance.
    QStringList results() const
    {
        return {box("Text4")->text(), box("Text5")->text(), box("Text6")->text(), box("Text7")->text()};
    }
    // A mixed state counts as a failure here but still returns false.
    bool resultsShown() const
    {
        const auto shown = [this](const char* name) { return isShown(box(name)); };
        const bool all = shown("Text4") && shown("Text5") && shown("Text6") && shown("Text7");
        const bool none = !shown("Text4") && !shown("Text5") && !shown("Text6") && !shown("Text7");
        EXPECT_TRUE(all || none) << "the four result boxes are shown or hidden together";
        return all;
    }
    // Image2 is the drawing with the switch closed.
    bool switchClosed() const
    {
        EXPECT_NE(isShown(image("Image1")), isShown(image("Image2"))) << "exactly one circuit drawing is shown";
        return isShown(image("Image2"));
    }
};

TEST_F(CircuitWindow, StartsInTheInputStateWithFocusInTheVoltage)
{
    EXPECT_EQ(window.windowTitle(), "Paralelna veza otpornika - Rizezadidi pravila");
    EXPECT_EQ(window.size(), QSize(540, 414));
    EXPECT_EQ(box("Text1")->geometry(), QRect(424, 24, 65, 25));
    EXPECT_EQ(find<form::Frame>(window, "Frame1")->title(), "Podaci");
    EXPECT_FALSE(switchClosed());
    EXPECT_FALSE(resultsShown());
    EXPECT_TRUE(box("Text1")->hasFocus());
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(button("Command1")->hasFocus()) << "tab order Text1, Text2, Text3, Command1";

    // Nine characters are kept in full, which shows the input has no length limit before the first
    // calculation.
    type(box("Text1"), "123456789");
    EXPECT_EQ(box("Text1")->text(), "123456789") << "no typing limit before the first calculation";
}

TEST_F(CircuitWindow, CalculationShowsTheResultsAndClosesTheSwitch)
{
    // With U=10, R1=3 and R2=7: I1 = 3.333…, I2 = 1.42857… and R = 21/10 = 2.1, so I = 4.7619….
    // The last digit is cut, not rounded: "1.428" and "4.761".
    calculate("10", "3", "7");
    EXPECT_TRUE(switchClosed());
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(results(), (QStringList{"4.761", "3.333", "1.428", "2.1"}));

    // A repeat recomputes from the boxes, and long texts are cut to six characters.
    box("Text1")->setText("1000");
    box("Text2")->setText("3");
    box("Text3")->setText("3");
    click(button("Command1"));
    // With U=1000 and R1=R2=3: I1 = I2 = 333.333…, the total is 666.666… and R is 1.5. Each is cut
    // to six characters.
    EXPECT_EQ(results(), (QStringList{"666.66", "333.33", "333.33", "1.5"}));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(CircuitWindow, TypingLimitStaysAfterResetAndResetRestoresTheInputState)
{
    calculate("9", "1000", "3000");
    // With U=9, R1=1000 and R2=3000: I1 = 0.009, I2 = 0.003, R = 3000000/4000 = 750 and I = 0.012.
    EXPECT_EQ(results(), (QStringList{"0.012", "0.009", "0.003", "750"}));
    box("Text2")->setFocus();
    // After the calculation the box holds "1000". The first 9 makes five characters and the second
    // is refused.
    QTest::keyClicks(box("Text2"), "99");
    EXPECT_EQ(box("Text2")->text(), "10009") << "a sixth character is refused";
    type(box("Text1"), "1234567");
    EXPECT_EQ(box("Text1")->text(), "12345");

    click(button("Command2"));
    EXPECT_EQ(box("Text1")->text(), "");
    EXPECT_EQ(box("Text2")->text(), "");
    EXPECT_EQ(box("Text3")->text(), "");
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(switchClosed());
    EXPECT_TRUE(box("Text1")->hasFocus());
    QTest::keyClicks(box("Text1"), "1234567");
    EXPECT_EQ(box("Text1")->text(), "12345") << "reset keeps the limit";
}

TEST_F(CircuitWindow, HugeResultsKeepTheirSizeInSixCharacters)
{
    // I1 = 99999/0.001 is about 10^8, which is too long as plain digits, so it is written in
    // exponent form within six characters.
    calculate("99999", ".001", "1");
    EXPECT_EQ(results(), (QStringList{"1E+8", "1E+8", "99999", "0"}));
}

TEST_F(CircuitWindow, RefusalsStopTheCalculationWithAMessageAndTheProgramGoesOn)
{
    const QString zero = "Otpori R1 i R2 moraju biti različiti od nule, a njihov zbir ne smije biti nula.";
    const QString tooLarge = "Uneseni broj je prevelik.";

    click(button("Command1")); // all three empty: zero over zero
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "greska");
    EXPECT_EQ(dialogs.boxes[0].text, zero);
    EXPECT_FALSE(switchClosed()) << "a failure leaves the window in the input state";
    EXPECT_FALSE(resultsShown());
    QTest::keyClicks(box("Text1"), "1234567");
    EXPECT_EQ(box("Text1")->text(), "12345") << "the limits are set before the failure";

    // A successful calculation first gives the result boxes real values, so the loop can check
    // that refusals leave them unchanged.
    calculate("10", "4", "6");
    const QStringList before = results();
    // Cases: R1 zero, R2 empty, a zero sum (4 + -4), a non-number read as zero, and a number too
    // large for a double in either the voltage or a resistance.
    const struct {
        const char* u;
        const char* r1;
        const char* r2;
        const QString& message;
    } refused[] = {
        {"10", "0", "5", zero}, {"10", "5", "", zero},         {"10", "4", "-4", zero},
        {"10", "x", "5", zero}, {"1e400", "1", "1", tooLarge}, {"1", "1", "1e400", tooLarge},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.u) + " " + r.r1 + " " + r.r2);
        const std::size_t boxes = dialogs.boxes.size();
        calculate(r.u, r.r1, r.r2);
        ASSERT_EQ(dialogs.boxes.size(), boxes + 1);
        EXPECT_EQ(dialogs.boxes.back().text, r.message);
        EXPECT_EQ(dialogs.boxes.back().title, "greska");
        EXPECT_EQ(results(), before) << "no result box changes";
        EXPECT_FALSE(resultsShown()) << "no earlier result stays shown beside the new inputs";
        EXPECT_FALSE(switchClosed());
        EXPECT_EQ(box("Text2")->text(), r.r1) << "the typed inputs are kept";
    }
    // Refusals end as messages, not as failures escaping the handler, and the window keeps working
    // for a later good calculation.
    EXPECT_EQ(program.unhandledFailures(), 0);
    EXPECT_FALSE(program.ended());
    calculate("10", "3", "7");
    EXPECT_EQ(results(), (QStringList{"4.761", "3.333", "1.428", "2.1"}));
}

// Pupils write 2,5, and press Enter in a box rather than reach for the button.
TEST_F(CircuitWindow, EnterInAnInputCalculatesAndTheDecimalCommaReads)
{
    // The comma is read as a decimal point, so 2,5 over 1 and 1 gives 2.5 in each branch, a total
    // of 5 and R = 0.5.
    type(box("Text1"), "2,5");
    type(box("Text2"), "1");
    type(box("Text3"), "1");
    QTest::keyClick(box("Text3"), Qt::Key_Return);
    EXPECT_EQ(results(), (QStringList{"5", "2.5", "2.5", "0.5"}));
    EXPECT_TRUE(switchClosed());
    // Enter is handled by the input box itself, since the button is not made the default.
    EXPECT_FALSE(button("Command1")->isDefault()) << "the button keeps its look";
}

// The longest texts a result box shows are drawn whole, in a smaller size where needed.
TEST_F(CircuitWindow, LongestResultsAreShownWhole)
{
    // A negative voltage over a tiny resistance gives the longest texts: a sign together with
    // exponent form.
    calculate("-99999", ".0001", "1");
    for (const char* name : {"Text4", "Text5", "Text6", "Text7"})
        EXPECT_TRUE(form::testing::showsWhole(box(name), box(name)->text()))
            << name << " " << box(name)->text().toStdString();
}

TEST_F(CircuitWindow, ExitEndsTheProgramAtOnce)
{
    calculate("10", "3", "7");
    click(button("Command3"));
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(dialogs.boxes.empty()) << "no question asked";
}

// Another language changes every word of the window and of its refusals, the program's own and
// the runtime's shared ones, while the numbers keep their form.
TEST(CircuitInEnglish, WordsAreTranslatedAndNumbersKeepTheirForm)
{
    // The destructor restores the default language even when an ASSERT returns early from the
    // test.
    struct English {
        English() { form::useLanguage(language::Language::en); }
        ~English() { form::useLanguage(language::Language::bs); }
    } english;
    ScriptedDialogs dialogs;
    form::Program program{tavelo::program};
    Form1& window = program.start<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto box = [&window](const char* name) { return find<form::TextBox>(window, name); };

    EXPECT_EQ(window.windowTitle(), "Parallel connection of resistors - Rizezadidi rules");
    EXPECT_EQ(find<form::Frame>(window, "Frame1")->title(), "Data");
    EXPECT_EQ(find<form::Button>(window, "Command1")->text(), "Calculate");
    EXPECT_EQ(find<form::Label>(window, "Label2")->text(),
              "The total current of the circuit equals the sum of the currents in its branches");
    EXPECT_EQ(box("Text1")->accessibleName(), "Source voltage U in volts");
    EXPECT_EQ(find<form::PicturePanel>(window, "Picture5")->accessibleName(), "R₁ =") << "symbols stay";

    // Text2 is set to "0" in both cases. Even so, 1e400 yields the too-large message, so the
    // overflow is reported before the zero check.
    const struct {
        const char* u;
        QString message;
    } refused[] = {{"10", "The resistances R1 and R2 must not be zero, and their sum must not be zero."},
                   {"1e400", "The number entered is too large."}};
    for (const auto& r : refused) {
        box("Text1")->setText(r.u);
        box("Text2")->setText("0");
        click(find<form::Button>(window, "Command1"));
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes.back().text, r.message);
        EXPECT_EQ(dialogs.boxes.back().title, "error");
    }

    box("Text1")->setText("10");
    box("Text2")->setText("3");
    box("Text3")->setText("7");
    click(find<form::Button>(window, "Command1"));
    // The result keeps its point under English: "3.333", as in the default language.
    EXPECT_EQ(box("Text5")->text(), "3.333");
    EXPECT_EQ(box("Text7")->text(), "2.1");
}

} // namespace
