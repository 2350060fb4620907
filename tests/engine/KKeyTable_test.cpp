/*
 * Guards the order of the key identifiers and the table that maps them to Windows virtual-key
 * codes. The table is indexed directly by identifier, so the enum and the rows must stay in step.
 * First the enum positions and the row order are checked, then the codes, as runs that count up by
 * one and as single entries for the rest.
 */
#include "KInput.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Inserting an identifier in the middle shifts all later ones, and this test then fails. The fixed
// points support each other: A is 25, so 26 letters put 0 at 51 and ten digits put NUM0 at 61.
TEST(KeyIdentifiers, KeepTheirPositionsInTheEnum) {
  EXPECT_EQ(K_VK_LEFT, 0);
  EXPECT_EQ(K_VK_SPACE, 4);
  EXPECT_EQ(K_VK_RETURN, 7);
  EXPECT_EQ(K_VK_R_CONTROL, 8);
  EXPECT_EQ(K_VK_L_CONTROL, 9);
  EXPECT_EQ(K_VK_F1, 10);
  EXPECT_EQ(K_VK_ESCAPE, 24);
  EXPECT_EQ(K_VK_A, 25);
  EXPECT_EQ(K_VK_Z, 50);
  EXPECT_EQ(K_VK_0, 51);
  EXPECT_EQ(K_VK_9, 60);
  EXPECT_EQ(K_VK_NUM0, 61);
  EXPECT_EQ(K_VK_MENU, 77);
  EXPECT_EQ(K_VK_OEM_7, 92);
  EXPECT_EQ(kKeyCount, 93);
}

// The code checks below index the table by identifier and depend on this.
TEST(KeyTable, RowIHoldsIdentifierI) {
  for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(KeyboardLayout[i].toucheID, i) << "row " << i;
}

// Runs of identifiers whose virtual-key codes count up one by one.
struct RunCase {
  EKeyboardLayout first;
  int length;
  uint16_t firstCode;
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << "from identifier " << c.first; }

class KeyTableRuns : public ::testing::TestWithParam<RunCase> {};

// Twelve rows from F1 at 0x70, for example, must end with 0x7B.
TEST_P(KeyTableRuns, CountUpFromTheirFirstCode) {
  const RunCase &c = GetParam();
  for (int i = 0; i < c.length; ++i)
    EXPECT_EQ(KeyboardLayout[c.first + i].KeyCode, c.firstCode + i) << "identifier " << c.first + i;
}

// The runs from 0x6A and 0x6D are separate because 0x6C is skipped. The runs cover 78 rows and the
// single cases 15, together the 93 of kKeyCount, so a new identifier needs an entry in one of the
// two lists.
INSTANTIATE_TEST_SUITE_P(Groups, KeyTableRuns,
                         ::testing::Values(RunCase{K_VK_F1, 12, 0x70}, RunCase{K_VK_A, 26, 0x41},
                                           RunCase{K_VK_0, 10, 0x30}, RunCase{K_VK_NUM0, 10, 0x60},
                                           RunCase{K_VK_MULTIPLY, 2, 0x6A},
                                           RunCase{K_VK_SUBTRACT, 3, 0x6D},
                                           RunCase{K_VK_LWIN, 2, 0x5B},
                                           RunCase{K_VK_NUMLOCK, 2, 0x90},
                                           RunCase{K_VK_OEM_1, 7, 0xBA},
                                           RunCase{K_VK_OEM_4, 4, 0xDB}));

struct CodeCase {
  EKeyboardLayout id;
  uint16_t code;
};

void PrintTo(const CodeCase &c, std::ostream *os) { *os << "identifier " << c.id; }

class KeyTableCodes : public ::testing::TestWithParam<CodeCase> {};

// Right Control comes before left in the enum but has the higher code, 0xA3 against 0xA2, so these
// rows can't be checked as a run.
TEST_P(KeyTableCodes, MapToTheVirtualKeyOfTheSameName) {
  EXPECT_EQ(KeyboardLayout[GetParam().id].KeyCode, GetParam().code);
}

// The rows outside the runs, where the order of the codes is not the enum's.
INSTANTIATE_TEST_SUITE_P(
    Singles, KeyTableCodes,
    ::testing::Values(CodeCase{K_VK_LEFT, 0x25}, CodeCase{K_VK_UP, 0x26},
                      CodeCase{K_VK_DOWN, 0x28}, CodeCase{K_VK_RIGHT, 0x27},
                      CodeCase{K_VK_SPACE, 0x20}, CodeCase{K_VK_L_SHIFT, 0xA0},
                      CodeCase{K_VK_R_SHIFT, 0xA1}, CodeCase{K_VK_RETURN, 0x0D},
                      CodeCase{K_VK_R_CONTROL, 0xA3}, CodeCase{K_VK_L_CONTROL, 0xA2},
                      CodeCase{K_VK_BACK, 0x08}, CodeCase{K_VK_TAB, 0x09},
                      CodeCase{K_VK_ESCAPE, 0x1B}, CodeCase{K_VK_CLEAR, 0x0C},
                      CodeCase{K_VK_MENU, 0x12}));

}  // namespace
