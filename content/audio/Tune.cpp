/*
 * Turns short texts into timed notes and mixes them into one circular signal. addTrack hands out
 * the index the note-writing methods take, and those methods all place notes through addNote,
 * which converts steps to seconds. Arpeggios, bass lines and pads read the chord stored for each
 * step, so chords must fill their bars first; melodies and drums do not need it. Text that fails a
 * check ends the process through fail, so callers get no error to handle. render comes last and
 * leaves the score unchanged.
 */
#include "Tune.h"

#include "Dsp.h"
#include "Signal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

constexpr float kTargetRms = 0.13f;  // every tune at the same loudness
constexpr float kLimiterKnee = 0.6f;
constexpr float kLimiterCeiling = 0.93f;

// Semitones above C for a lower-case letter, -1 for anything else; chords lowers its capitals
// before it asks.
int pitchClass(char letter) {
  switch (letter) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
    default: return -1;
  }
}

// "f#4" -> 66; -1 when the text is no note.
int parsePitch(const std::string &text) {
  if (text.size() < 2) return -1;
  int pc = pitchClass(text[0]);
  if (pc < 0) return -1;
  size_t at = 1;
  if (text[at] == '#') {
    // The class may leave 0-11 here, which carries into the next octave: b#4 gives 72, the same as
    // c5, and cb4 gives 59, the same as b3.
    ++pc;
    ++at;
  } else if (text[at] == 'b' && at + 1 < text.size()) {
    --pc;
    ++at;
  }
  // Exactly one digit from 0 to 8 must be left, so "c", "c#" and "c10" are refused. The lowest
  // valid result is 11 (cb0), which keeps -1 free as the error value.
  if (at + 1 != text.size() || text[at] < '0' || text[at] > '8') return -1;
  return 12 * (text[at] - '0' + 1) + pc;
}

}  // namespace

// Reserves one chord per step, 512 for 32 bars of 4 beats. Each starts with no intervals, which
// chordAt takes to mean that no chord was set.
Tune::Tune(std::string name, double bpm, int beatsPerBar, int bars)
    : _name(std::move(name)), _bpm(bpm), _beatsPerBar(beatsPerBar), _bars(bars),
      _chordByStep(static_cast<size_t>(bars * beatsPerBar * kStepsPerBeat)) {}

void Tune::fail(const std::string &what) const {
  std::fprintf(stderr, "make-audio: tune %s: %s\n", _name.c_str(), what.c_str());
  std::exit(1);
}

int Tune::addTrack(Instrument instrument, float gain, float reverbSend) {
  _tracks.push_back(Track{instrument, gain, reverbSend, {}});
  return static_cast<int>(_tracks.size()) - 1;
}

// Only the step exactly halfway through a beat is delayed; the sixteenths around it stay put. At
// 104 bpm with a swing of 0.18, step 2 starts at 2.18 * 0.144 = 0.314 s instead of 0.288 s.
double Tune::stepTime(double step) const {
  const double stepSeconds = 60.0 / _bpm / kStepsPerBeat;
  const bool offBeatEighth = std::fmod(step, 4.0) == 2.0;
  return (step + (offBeatEighth ? _swing : 0.0)) * stepSeconds;
}

void Tune::addNote(int track, double step, double steps, double pitch, float velocity) {
  if (track < 0 || track >= static_cast<int>(_tracks.size())) fail("no such track");
  const double stepSeconds = 60.0 / _bpm / kStepsPerBeat;
  Note note;
  note.start = stepTime(step);
  // Swing moves the start but not the length, so a delayed note also ends later and may overlap
  // the next one slightly.
  note.length = steps * stepSeconds;
  note.pitch = pitch;
  note.velocity = velocity;
  _tracks[static_cast<size_t>(track)].notes.push_back(note);
}

// Walks the tokens with a running step counted from the start of the tune. A length stays in force
// until another is given, and starts as one beat.
void Tune::melody(int track, int bar, const std::string &text, int transpose, float velocity) {
  std::istringstream tokens(text);
  std::string token;
  int step = bar * stepsPerBar();
  int length = kStepsPerBeat;
  Note *last = nullptr;
  while (tokens >> token) {
    if (token == "|") {
      // Only the place within the bar is tested, so a whole bar too many passes here and is caught
      // after the loop if it overruns the tune.
      if (step % stepsPerBar() != 0) fail("bar line off the bar in \"" + text + "\" at step " + std::to_string(step));
      continue;
    }
    // The accent is taken off before the length is read, so it must end the token: "c5:4!" works,
    // while "c5!:4" is a bad note.
    const bool accent = token.back() == '!';
    if (accent) token.pop_back();
    const size_t colon = token.find(':');
    if (colon != std::string::npos) {
      // atoi gives 0 for text that is no number, so a missing length is refused along with zero
      // and negative ones.
      length = std::atoi(token.c_str() + colon + 1);
      if (length <= 0) fail("bad length in " + token);
      token.resize(colon);
    }
    if (token == "r") {
      // Forgetting the note makes a hold after a rest an error instead of stretching a note across
      // the silence.
      last = nullptr;
    } else if (token == "-") {
      if (!last) fail("hold with no note before it in \"" + text + "\"");
      last->length += length * 60.0 / _bpm / kStepsPerBeat;
    } else {
      const int pitch = parsePitch(token);
      if (pitch < 0) fail("bad note " + token);
      addNote(track, step, length, pitch + transpose, accent ? std::min(1.0f, velocity + 0.15f) : velocity);
      // This pointer is good only until the next note is added, since the vector may move; it is
      // replaced each time that happens.
      last = &_tracks[static_cast<size_t>(track)].notes.back();
    }
    step += length;
  }
  if (step > _bars * stepsPerBar()) fail("melody runs past the last bar: \"" + text + "\"");
}

void Tune::chords(int bar, const std::string &progression) {
  // Each quality needs at least three intervals, because bassLine reads the second and third
  // without checking. The fourth need not be a seventh: bass step 7 over add9 plays the ninth.
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},    {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},       {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},   {"add9", {0, 4, 7, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"dim7", {0, 3, 6, 9}}};
  std::istringstream bars(progression);
  std::string barText;
  while (bars >> barText) {
    if (bar >= _bars) fail("chords past the last bar");
    std::vector<std::string> parts;
    std::stringstream split(barText);
    for (std::string part; std::getline(split, part, ',');) parts.push_back(part);
    // The chords of a bar should divide its steps evenly, as a remainder would get no chord. "F,G"
    // in 16 steps gives 8 to each.
    const int slice = stepsPerBar() / static_cast<int>(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      const std::string &symbol = parts[i];
      if (symbol.empty()) fail("empty chord in " + barText);
      int root = pitchClass(static_cast<char>(symbol[0] - 'A' + 'a'));
      if (root < 0) fail("bad chord " + symbol);
      size_t at = 1;
      if (at < symbol.size() && symbol[at] == '#') ++root, ++at;
      else if (at < symbol.size() && symbol[at] == 'b') --root, ++at;
      const auto quality = qualities.find(symbol.substr(at));
      if (quality == qualities.end()) fail("bad chord " + symbol);
      // Adding 12 before the remainder keeps the root within 0-11 even for Cb, which arrives as -1
      // and becomes 11.
      Chord chord{(root + 12) % 12, quality->second};
      for (int s = 0; s < slice; ++s)
        _chordByStep[static_cast<size_t>(bar * stepsPerBar() + static_cast<int>(i) * slice + s)] = chord;
    }
    ++bar;
  }
}

const Tune::Chord &Tune::chordAt(int step) const {
  const Chord &chord = _chordByStep[static_cast<size_t>(step)];
  if (chord.intervals.empty()) fail("no chord at step " + std::to_string(step));
  return chord;
}

// Covers bars from `from` up to but not including `to`. The pattern must not be empty and its
// length should divide the bar's steps. Holds do not cross a bar line, since the last note is
// forgotten at each bar.
void Tune::arpeggio(int track, int from, int to, const std::string &pattern, int octave, float velocity) {
  const int slice = stepsPerBar() / static_cast<int>(pattern.size());
  for (int bar = from; bar < to; ++bar) {
    Note *last = nullptr;
    for (size_t i = 0; i < pattern.size(); ++i) {
      const int step = bar * stepsPerBar() + static_cast<int>(i) * slice;
      const char c = pattern[i];
      if (c == '-' && last) {
        last->length += slice * 60.0 / _bpm / kStepsPerBeat;
      } else if (c >= '0' && c <= '9') {
        const Chord &chord = chordAt(step);
        const int index = c - '0';
        const int n = static_cast<int>(chord.intervals.size());
        // Digits beyond the chord's tones wrap an octave up. Over a C triad at octave 4, 0 gives
        // 60 and 3 gives 72; over C7, 3 is the seventh, 70.
        const int pitch = 12 * (octave + 1) + chord.root + chord.intervals[static_cast<size_t>(index % n)] + 12 * (index / n);
        addNote(track, step, slice, pitch, velocity * (i == 0 ? 1.0f : 0.88f));
        last = &_tracks[static_cast<size_t>(track)].notes.back();
      } else {
        last = nullptr;
      }
    }
  }
}

void Tune::bassLine(int track, int from, int to, const std::string &pattern, int octave, float velocity) {
  const int slice = stepsPerBar() / static_cast<int>(pattern.size());
  for (int bar = from; bar < to; ++bar) {
    Note *last = nullptr;
    for (size_t i = 0; i < pattern.size(); ++i) {
      const int step = bar * stepsPerBar() + static_cast<int>(i) * slice;
      const char c = pattern[i];
      if (c == '-' && last) {
        last->length += slice * 60.0 / _bpm / kStepsPerBeat;
        continue;
      }
      last = nullptr;
      if (c == '.' || c == '-') continue;
      const Chord &chord = chordAt(step);
      int interval;
      switch (c) {
        case 'R': interval = 0; break;
        case '3': interval = chord.intervals[1]; break;
        case '5': interval = chord.intervals[2]; break;
        // A chord of three tones has no fourth interval, so the minor seventh, 10, stands in.
        case '7': interval = chord.intervals.size() > 3 ? chord.intervals[3] : 10; break;
        case '8': interval = 12; break;
        case '4': interval = chord.intervals[2] - 12; break;
        default: fail(std::string("bad bass step ") + c);
      }
      addNote(track, step, slice, 12 * (octave + 1) + chord.root + interval, velocity * (i == 0 ? 1.0f : 0.9f));
      last = &_tracks[static_cast<size_t>(track)].notes.back();
    }
  }
}

// Joins neighbouring steps with the same chord into one long note per tone. Two bars of Em in 4/4
// last 31.5 steps, the missing half step leaving a gap before the next chord.
void Tune::padChords(int track, int from, int to, int octave, float velocity) {
  for (int step = from * stepsPerBar(); step < to * stepsPerBar();) {
    const Chord &chord = chordAt(step);
    int end = step + 1;
    while (end < to * stepsPerBar() && _chordByStep[static_cast<size_t>(end)].root == chord.root &&
           _chordByStep[static_cast<size_t>(end)].intervals == chord.intervals)
      ++end;
    for (int interval : chord.intervals)
      addNote(track, step, end - step - 0.5, 12 * (octave + 1) + chord.root + interval, velocity);
    step = end;
  }
}

void Tune::drums(int track, int from, int to, const std::string &pattern, double pitch) {
  const int slice = stepsPerBar() / static_cast<int>(pattern.size());
  for (int bar = from; bar < to; ++bar) {
    for (size_t i = 0; i < pattern.size(); ++i) {
      const char c = pattern[i];
      const float velocity = c == 'X' ? 1.0f : c == 'x' ? 0.78f : c == 'o' ? 0.45f : 0.0f;
      if (velocity > 0) addNote(track, bar * stepsPerBar() + static_cast<int>(i) * slice, slice, pitch, velocity);
    }
  }
}

Signal Tune::render(int rate) const {
  Signal mix(rate, seconds(), true);
  Signal send(rate, seconds(), true);
  // The count runs on through all tracks, giving each note its own seed and the same seeds on
  // every run. Adding a note shifts the seeds of those after it.
  uint32_t seed = 1;
  for (const Track &track : _tracks) {
    // Each track is rendered once without gain, then added twice: to the mix, and to the reverb
    // send at gain times reverbSend. Lowering a track's gain thus lowers its reverb too.
    Signal voice(rate, seconds(), true);
    for (const Note &note : track.notes) Instruments::render(track.instrument, note, voice, seed++);
    mix.mix(voice, 0, track.gain);
    send.mix(voice, 0, track.gain * track.reverbSend);
  }
  Reverb::addRoom(mix, send, _room);
  // The order matters: an offset would count towards the loudness, and scaling after the limiter
  // would shift its ceiling. A silent tune skips the scaling, which would divide by zero.
  mix.removeDc();
  const auto rms = static_cast<float>(mix.rms());
  if (rms > 0) mix.scale(kTargetRms / rms);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = dsp::softLimit(mix[i], kLimiterKnee, kLimiterCeiling);
  return mix;
}
