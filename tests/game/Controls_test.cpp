// The controls screen: its picture, the blinking back label, and the keys
// that lead back to the options.
#include "FrontEndFixture.h"

namespace {

namespace colour = test::colour;

class Controls : public test::FrontEndFixture {
protected:
  void frame(const KKeySet &held = KKeySet()) {
    KKeyScript::setHeld(held);
    displayControls();
  }
};

TEST_F(Controls, TheBackLabelBlinksTwentyNineFramesOnAndThirtyTwoOff) {
  currentSection = 2;
  loadControls();
  std::vector<bool> lit;
  for (int i = 0; i < 250; ++i) {
    frame();
    lit.push_back(shows(0, 378, colour::controlBack));
    ASSERT_TRUE(shows(0, 377, colour::controls));
  }
  // Lengths of the runs of equal frames, the first (partial) one left out.
  std::vector<int> runs;
  for (size_t i = 1, start = 0; i <= lit.size(); ++i)
    if (i == lit.size() || lit[i] != lit[i - 1]) {
      if (start > 0) runs.push_back(static_cast<int>(i - start));
      start = i;
    }
  runs.pop_back();  // the last one may be cut short too
  ASSERT_GE(runs.size(), 3u);
  for (size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i] + runs[i - 1], 61);
  EXPECT_TRUE(runs[0] == 29 || runs[0] == 32);
}

TEST_F(Controls, ReturnEscapeOrSpaceGoBackToTheOptions) {
  for (EKeyboardLayout key : {K_VK_RETURN, K_VK_ESCAPE, K_VK_SPACE}) {
    currentSection = 2;
    loadControls();
    frame(keys({K_VK_UP, K_VK_DOWN}));
    EXPECT_EQ(currentSection, 2);
    frame(keys({key}));
    EXPECT_EQ(currentSection, 1);
    EXPECT_EQ(surf_controls, nullptr);
    EXPECT_EQ(surf_controlback, nullptr);
    EXPECT_FALSE(KInput::isPressed(key)) << "the key is waited for until it is up";
  }
}

}  // namespace
