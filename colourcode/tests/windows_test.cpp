#include "dialog.h"
#include "form1.h"
#include "testing.h"
#include "vovezuzod.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace form;
using namespace vovezuzod;
using form::testing::ScriptedDialogs;

namespace {

class MainWindow : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    Program program{title, version, endRule};
    Form1& main = program.start<Form1>();

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); }
};

TEST_F(MainWindow, Starts) { EXPECT_TRUE(main.isVisible()); }

} // namespace
