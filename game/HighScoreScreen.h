// HighScoreScreen: the high-score table as a section of the main menu - five
// names and scores over the table's picture (loaded with the menu). Up, Down
// or Space goes back to the menu; the menu's idle count also brings it and
// takes it away.
#pragma once

// One frame, called by the main menu while its section is 3.
void displayHighScores();
