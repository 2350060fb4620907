// Instruments: how one note of each voice of the tunes sounds. A note is
// rendered by adding it into a signal at its start; sustained voices hold for
// the note's length and then release, struck and plucked ones ring out on
// their own. Percussion reads the pitch only where it has one (toms, congas).
//
// Each voice is a few oscillators, an envelope and a filter: the whole of
// the music is made from these, with no recorded sound.
#pragma once

#include <cstdint>

class Signal;

enum class Instrument {
  PulseLead,   // square-ish lead with a soft filter and late vibrato
  Flute,       // breathy pipe: near-sine with breath noise
  Organ,       // calliope: a few pipe harmonics with tremolo
  Bell,        // inharmonic FM bell, long ring
  Glass,       // bright harmonic FM chime (celesta, ice)
  Marimba,     // wooden bar: quick mallet partial, warm fundamental
  Kalimba,     // thumb piano: tine partial over a sine
  Pluck,       // plucked string (Karplus-Strong)
  Bass,        // saw and sub with a closing filter
  Tuba,        // round brass bass with a swell
  AcidBass,    // resonant filter sweep bass
  Pad,         // detuned saws under a slow filter
  Kick,
  Snare,
  HiHat,
  OpenHat,
  Shaker,
  Tom,
  Conga,
  WoodBlock,
  Clap,
  Crash,
};

struct Note {
  double start = 0;     // seconds
  double length = 0;    // seconds the key is held
  double pitch = 60;    // MIDI note number
  float velocity = 0.8f;
};

class Instruments {
public:
  // Adds one note into `out`; `seed` varies the noise of a hit.
  static void render(Instrument instrument, const Note &note, Signal &out, uint32_t seed);
};
