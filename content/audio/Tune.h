// Tune: a small sequencer. A tune is a number of whole bars at a tempo; its
// tracks hold notes written as text (melodies), made from the chord
// progression (bass lines, arpeggios, pads) or from step patterns (drums).
// It renders as one circular signal: the loop is exactly its bars, and
// whatever rings past the last bar sounds again over the first one, so the
// file repeats without a seam.
//
// Melody text, tokens separated by spaces:
//   c5 f#4 bb3   a note (letter, optional # or b, octave; c4 is middle C)
//   :N           after a note or rest: its length in steps (default: the
//                previous length; a step is a sixteenth in 4/4)
//   !            after a note: accented
//   r            a rest;  -  holds the previous note longer
//   |            a bar line: must fall on a bar boundary (checked)
// Pattern text: one character per equal slice of a bar, '.' for nothing,
// '-' to hold the previous note; drums: x hit, X accent, o soft; arpeggios:
// 0-9 pick chord tones upward; bass: R root, 3 third, 5 fifth, 7 seventh,
// 8 octave, 4 the fifth below the root (a fourth down).
// A mistake in the text (bad token, bar line off the beat) is a fatal
// error of the generator: the music is part of the build.
#pragma once

#include "Instruments.h"
#include "Reverb.h"

#include <string>
#include <vector>

class Signal;

class Tune {
public:
  Tune(std::string name, double bpm, int beatsPerBar, int bars);

  const std::string &name() const { return _name; }
  double bpm() const { return _bpm; }
  int beatsPerBar() const { return _beatsPerBar; }
  int bars() const { return _bars; }
  double seconds() const { return _bars * _beatsPerBar * 60.0 / _bpm; }

  // Off-beat eighths come late by this fraction of a step (0 = straight).
  void setSwing(double fraction) { _swing = fraction; }
  void setRoom(const RoomSettings &room) { _room = room; }

  int addTrack(Instrument instrument, float gain, float reverbSend);

  void melody(int track, int bar, const std::string &text, int transpose = 0, float velocity = 0.8f);
  // One chord symbol per bar from `bar` on ("Am F C G7"); "Am,F" shares a bar.
  void chords(int bar, const std::string &progression);
  void arpeggio(int track, int from, int to, const std::string &pattern, int octave, float velocity = 0.7f);
  void bassLine(int track, int from, int to, const std::string &pattern, int octave, float velocity = 0.85f);
  void padChords(int track, int from, int to, int octave, float velocity = 0.6f);
  void drums(int track, int from, int to, const std::string &pattern, double pitch = 60);

  // The whole loop, mixed, with its room, at the loudness every tune shares.
  Signal render(int rate) const;

private:
  struct Chord {
    int root = 0;                // MIDI pitch class 0-11
    std::vector<int> intervals;  // semitones above the root
  };
  struct Track {
    Instrument instrument;
    float gain;
    float reverbSend;
    std::vector<Note> notes;
  };

  int stepsPerBar() const { return _beatsPerBar * kStepsPerBeat; }
  double stepTime(double step) const;
  void addNote(int track, double step, double steps, double pitch, float velocity);
  const Chord &chordAt(int step) const;
  [[noreturn]] void fail(const std::string &what) const;

  static constexpr int kStepsPerBeat = 4;
  std::string _name;
  double _bpm;
  int _beatsPerBar;
  int _bars;
  double _swing = 0;
  RoomSettings _room;
  std::vector<Track> _tracks;
  std::vector<Chord> _chordByStep;
};
