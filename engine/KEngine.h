// KEngine: the engine as a whole.
//
// A program's engine state lives in the modules' own globals (one window,
// one keyboard). resetProgramState makes it that of a freshly started
// program in one call - the quit flag clear, no frame presented, no key
// frozen, the pointer shown, and on the headless twins no key or dialog
// event scripted - so that several runs can share one process (tests, tools
// that play one level after another). Call it with no game window open;
// with one open, the window keeps its title and screen mode.
#pragma once

class KEngine {
public:
  static void resetProgramState();
};
