// WelcomeLayout: where the start-up dialog's pieces sit. The content
// generator draws the dialog's pictures to these rectangles and the dialog
// (game/Welcome) cuts and places them by the same numbers.
#pragma once

namespace WelcomeLayout {

constexpr const char *kTitle = "Welcome to Vorbley !";
constexpr const char *kWebAddress = "vorbley.example.org";

// Control ids.
constexpr long kPictureId = 1032;
constexpr long kFullScreenBoxId = 105;
constexpr long kOkId = 102;
constexpr long kQuitId = 103;
constexpr long kHelpId = 107;

// Dialog pixels; the window shows them enlarged by a whole factor.
constexpr long kWidth = 360;
constexpr long kHeight = 210;
constexpr long kPictureX = 8, kPictureY = 16;      // "data\interface\welcome.bmp", 160 x 120
constexpr long kPictureWidth = 160, kPictureHeight = 120;
constexpr long kBoxX = 180, kBoxY = 137;           // one frame of the box's strip
constexpr long kBoxWidth = 150, kBoxHeight = 24;
constexpr long kWebX = 16, kWebY = 142;            // the web address
constexpr long kWebWidth = 144, kWebHeight = 22;
constexpr long kButtonY = 171;                     // one frame of a button's strip
constexpr long kButtonWidth = 75, kButtonHeight = 26;
constexpr long kHelpX = 8, kQuitX = 180, kOkX = 277;

}  // namespace WelcomeLayout
