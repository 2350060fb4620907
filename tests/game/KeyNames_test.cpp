// Key names: one per identifier, in the identifiers' order, as the replay
// tools and the window check print them.
#include "KeyNames.h"
#include "KKeyScript.h"
#include "Replay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(KeyNames, EveryIdentifierHasANameOfItsOwn) {
  std::set<std::string> seen;
  for (int i = 0; i < kKeyCount; ++i) {
    const char *name = keyName(static_cast<EKeyboardLayout>(i));
    // A null name has to stop the test here, because the insert below builds a std::string from
    // it.
    ASSERT_NE(name, nullptr) << "identifier " << i;
    EXPECT_TRUE(seen.insert(name).second) << name << " names two identifiers";
  }
  const struct {
    EKeyboardLayout key;
    const char *name;
  } spots[] = {{K_VK_LEFT, "LEFT"}, {K_VK_L_CONTROL, "L_CONTROL"}, {K_VK_ESCAPE, "ESCAPE"},
               {K_VK_A, "A"},       {K_VK_9, "9"},                {K_VK_NUM0, "NUM0"},
               {K_VK_OEM_7, "OEM_7"}};
  for (const auto &s : spots) EXPECT_STREQ(keyName(s.key), s.name);
  // The count is one past the last identifier, so this checks the answer for a value out of range.
  EXPECT_STREQ(keyName(static_cast<EKeyboardLayout>(kKeyCount)), "?");
}

TEST(KeyNames, ASetReadsInIdentifierOrder) {
  // The keys are listed in another order than the expected text, which shows that the identifiers
  // decide the order and not the caller. An empty set gives the caller's placeholder, or "-" in
  // replay text.
  const KKeySet keys = KKeyScript::keys({K_VK_SPACE, K_VK_B, K_VK_LEFT});
  EXPECT_EQ(keyNames(keys, " ", "none"), "LEFT SPACE B");
  EXPECT_EQ(keyNames(KKeySet{}, " ", "none"), "none");
  EXPECT_EQ(Replay::keysText(keys), "LEFT+SPACE+B");
  EXPECT_EQ(Replay::keysText(KKeySet{}), "-");
}

}  // namespace
