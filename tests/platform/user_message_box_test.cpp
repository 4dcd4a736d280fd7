// MessageBox: the real box with the Windows buttons, answered from the driver's script
// through its own buttons, and the replaceable handler.
#include "user_test_support.h"

namespace {

// Tests MessageBox three ways. A scripted answer registered with ui::expectMessageBox comes back
// as the clicked button, and the box is recorded with its caption and type. A box shown with no
// expectation goes to the failure handler and returns IDOK for an MB_OK box; an expectation never
// met is reported too. A handler installed with setMessageBoxHandler answers instead, and nothing
// is recorded.
class MessageBoxTest : public UserTest {};

// Each case pairs a box type with the button the script presses; name becomes the instantiated
// test's suffix.
struct AnswerCase {
  const char* name;
  UINT type;
  int answer;
};

class MessageBoxAnswerTest : public MessageBoxTest,
                             public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, TheClickedButtonIsTheAnswer) {
  HWND owner = createWindow(kRecordDbl, 50, 50, 300, 200);
  // Registered before MessageBox is called, so the box can be matched by its text when it appears.
  ui::expectMessageBox("Save noname.qlr Before Quitting?", GetParam().answer);
  int answer = MessageBox(owner, "Save noname.qlr Before Quitting?", "QUILLORA", GetParam().type);
  EXPECT_EQ(answer, GetParam().answer);
  ASSERT_EQ(ui::messageBoxesSeen().size(), 1u);
  EXPECT_EQ(ui::messageBoxesSeen()[0].caption, "QUILLORA");
  EXPECT_EQ(ui::messageBoxesSeen()[0].type, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxAnswerTest,
    ::testing::Values(AnswerCase{"Yes", MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
                      AnswerCase{"No", MB_YESNOCANCEL | MB_ICONQUESTION, IDNO},
                      AnswerCase{"Cancel", MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
                      AnswerCase{"Ok", MB_OK | MB_ICONEXCLAMATION, IDOK}),
    [](const auto& info) { return info.param.name; });

TEST_F(MessageBoxTest, UnexpectedBoxFailsTheTestAndIsClosed) {
  std::vector<std::string> reported;
  // Failures collect in the local vector instead of failing the test, so their text can be
  // checked.
  ui::setFailureHandler([&](const std::string& f) { reported.push_back(f); });
  int answer = MessageBox(nullptr, "Print Failed", "QUILLORA", MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(answer, IDOK);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("Print Failed"), std::string::npos);
  ui::expectMessageBox("Never asked", IDOK);
  // The unexpected box is the first entry and the unmet "Never asked" expectation the second.
  auto failures = ui::takeFailures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[1].find("never shown"), std::string::npos);
}

TEST_F(MessageBoxTest, ProgramsMayInstallTheirOwnHandler) {
  MessageBoxHandler previous = setMessageBoxHandler([](HWND, const char* text, const char*, UINT) {
    return std::string(text) == "Replace?" ? IDYES : IDNO;
  });
  EXPECT_EQ(MessageBox(nullptr, "Replace?", "QUILLORA", MB_YESNO), IDYES);
  // Only the installed handler answered, so no box reached the scripted recorder.
  setMessageBoxHandler(previous);
  EXPECT_TRUE(ui::messageBoxesSeen().empty());
}

} // namespace
