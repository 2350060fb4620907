// Reverb: a small mono room (parallel damped combs into series all-passes)
// that gives the tunes their space and the effects their tails.
//
// On a circular signal the room runs twice around the loop and keeps the
// second pass, so the echoes of the last bars ring on into the first ones
// exactly as they would when the loop repeats.
#pragma once

class Signal;

struct RoomSettings {
  double size = 0.75;     // 0..1: comb feedback, that is how long the tail rings
  double damping = 0.4;   // 0..1: how fast high frequencies die in the tail
  double wet = 0.2;       // tail level added to the dry signal
  double preDelay = 0.0;  // seconds before the tail starts
};

class Reverb {
public:
  // Adds the room's tail of `send` (the part of the mix sent to the room) to `out`.
  static void addRoom(Signal &out, const Signal &send, const RoomSettings &room);
};
