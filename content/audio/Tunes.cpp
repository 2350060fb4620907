/*
 * Holds the scores of the seven tunes, each built by its own function and returned as notes, not
 * yet rendered. Every function sets the tempo and length, then the room and tracks, then the
 * chords, and only then the melodies and patterns, because arpeggios, bass lines and pads look up
 * the chords as they are written. Bars count from 0 and ranges leave out their end bar. The loop
 * goes from the last bar straight to bar 0, so the closing bars are written to lead back to the
 * opening. The string given to a tune is what name() returns and can differ from the function's
 * name.
 */
#include "Tunes.h"

namespace {

// The menu: a bright, bouncy march into the adventure, in C major.
Tune intro() {
  // 32 bars of 4 beats at 120 bpm last 64 seconds. The theme fills bars 4-11 and returns in 20-27,
  // around a middle part in 12-19; bars 0-3 and 28-31 carry no lead.
  Tune t("intro", 120, 4, 32);
  t.setRoom({0.7, 0.45, 0.18, 0.01});
  const int lead = t.addTrack(Instrument::PulseLead, 0.55f, 0.3f);
  const int chime = t.addTrack(Instrument::Glass, 0.35f, 0.5f);
  const int bass = t.addTrack(Instrument::Bass, 0.75f, 0.05f);
  const int pad = t.addTrack(Instrument::Pad, 0.3f, 0.6f);
  const int arp = t.addTrack(Instrument::Pluck, 0.3f, 0.3f);
  // A send of 0 keeps the kick out of the reverb altogether.
  const int kick = t.addTrack(Instrument::Kick, 0.8f, 0.0f);
  const int snare = t.addTrack(Instrument::Snare, 0.45f, 0.15f);
  const int hat = t.addTrack(Instrument::HiHat, 0.3f, 0.05f);
  const int crash = t.addTrack(Instrument::Crash, 0.25f, 0.2f);

  // The five calls cover 4 + 8 + 8 + 8 + 4 = 32 bars without a gap. The pad plays through all of
  // them, and a bar without a chord would stop the program.
  t.chords(0, "C Am F G");
  t.chords(4, "C G Am F C G F G");
  t.chords(12, "Am Em F C Dm G Em,Am Dm,G");
  t.chords(20, "C G Am F C G F,G C");
  t.chords(28, "F G Am G");

  // Six bars only. Each use adds its own last two, so the first pass stays open on g5 over G and
  // the second closes on c6 over C.
  const char *themeA =
      "e5:4 g5:2 e5:2 c5:4 d5:4 | d5:4 b4:2 d5:2 g5:6 r:2 | c5:2 e5:2 a5:4 g5:2 e5:2 c5:4 | "
      "f5:4 e5:2 d5:2 c5:6 r:2 | e5:4 g5:2 e5:2 c6:4 b5:2 a5:2 | g5:4 d5:2 e5:2 f5:4 e5:2 d5:2 |";
  // The space before the added text matters: without it the final bar line and the next note would
  // form one token, which is refused as a bad note.
  t.melody(lead, 4, std::string(themeA) + " c5:2 d5:2 e5:2 f5:2 a5:4 g5:4 | g5:12 r:4 |");
  t.melody(lead, 12,
           "a4:4 c5:4 e5:6 d5:2 | b4:4 g4:4 e4:8 | f4:2 a4:2 c5:4 f5:4 e5:2 d5:2 | e5:12 r:4 | "
           "d5:4 f5:4 a5:6 g5:2 | g5:4 f5:2 e5:2 d5:8 | e5:4 g5:4 a5:4 c6:4 | b5:4 a5:4 g5:4 d5:4 |");
  t.melody(lead, 20, std::string(themeA) + " c5:2 d5:2 e5:2 f5:2 g5:4 b5:4 | c6:12 r:4 |", 0, 0.85f);
  // The full-bar rests place the chime in bars 22, 23 and 27 while keeping every bar line checked.
  t.melody(chime, 20, "r:16 | r:16 | e6:4 c6:4 a5:8 | a5:4 c6:4 f6:8 | r:16 | r:16 | r:16 | e6:4 g6:4 c7:8 |");
  t.melody(chime, 28, "a6:4 f6:4 c6:8 | b6:4 g6:4 d6:8 | c7:4 a6:4 e6:8 | d6:4 g6:4 b6:8 |");

  t.padChords(pad, 0, 32, 4);
  // On a triad, digit 3 is the root an octave higher, so over C this pattern climbs from 60 to 72
  // and comes back.
  t.arpeggio(arp, 0, 4, "0.1.2.1.3.2.1.2.", 4, 0.55f);
  t.arpeggio(arp, 12, 20, "0.2.1.3.0.2.1.3.", 4, 0.5f);
  t.arpeggio(arp, 28, 32, "0121312101213121", 4, 0.5f);
  t.bassLine(bass, 0, 4, "R.......R...5...", 2);
  // The root on step 8 matters in bars shared by two chords: in bar 26, "F,G", the bass strikes G
  // just as the chord changes.
  t.bassLine(bass, 4, 28, "R..R..5.R...5.8.", 2);
  t.bassLine(bass, 28, 32, "R.R.R.R.5.5.5.5.", 2);

  t.drums(kick, 0, 4, "x.......x.......");
  t.drums(kick, 4, 28, "x...x...x...x...");
  t.drums(kick, 28, 32, "x.......x.......");
  // The steady snare stops before bar 27 so that the fill below replaces it. Calls on one track
  // add up, so overlapping ranges would sound together.
  t.drums(snare, 4, 27, "....x.......x...");
  t.drums(snare, 27, 28, "....x...x.x.xxxx");
  t.drums(snare, 31, 32, "....x...x.xxXXXX");
  t.drums(hat, 0, 32, "o.x.o.x.o.x.o.xx");
  t.drums(crash, 4, 5, "X...............");
  t.drums(crash, 20, 21, "X...............");
  return t;
}

// The level selection and the puzzle levels: a thoughtful, ticking piece in
// A minor, a clock on every beat under marimba and glass.
Tune countdown() {
  // 28 bars at 100 bpm last 67.2 seconds, in sections of 8, 8, 8 and 4 bars that the chords,
  // melodies and marimba patterns all follow.
  Tune t("decompte", 100, 4, 28);
  t.setRoom({0.8, 0.35, 0.22, 0.02});
  const int glass = t.addTrack(Instrument::Glass, 0.5f, 0.5f);
  // This track and the bass share an instrument but are kept apart for their own gain and reverb:
  // 0.5 and 0.3 here, 0.7 and 0.1 for the bass.
  const int pizz = t.addTrack(Instrument::Pluck, 0.5f, 0.3f);
  const int marimba = t.addTrack(Instrument::Marimba, 0.45f, 0.3f);
  const int bass = t.addTrack(Instrument::Pluck, 0.7f, 0.1f);
  const int pad = t.addTrack(Instrument::Pad, 0.22f, 0.6f);
  const int tick = t.addTrack(Instrument::WoodBlock, 0.35f, 0.1f);
  const int shaker = t.addTrack(Instrument::Shaker, 0.2f, 0.1f);
  const int kick = t.addTrack(Instrument::Kick, 0.5f, 0.0f);

  t.chords(0, "Am Am Dm Dm E7 E7 Am Am");
  t.chords(8, "F G C Am Dm E7 Am E7");
  t.chords(16, "Am Dm G C F Dm E7 Am");
  t.chords(24, "Fmaj7 E7 Dm E7");

  t.melody(glass, 0,
           "a5:4 r:4 e5:4 r:4 | c6:4 b5:4 a5:8 | d6:4 r:4 a5:4 r:4 | f5:4 e5:4 d5:8 | "
           "e5:4 g#5:4 b5:4 d6:4 | c6:4 b5:4 g#5:8 | a5:4 c6:4 e6:4 c6:4 | a5:12 r:4 |");
  t.melody(glass, 8,
           "a5:4 c6:4 f6:8 | g6:4 f6:4 d6:8 | e6:4 d6:4 c6:4 g5:4 | a5:16 | "
           "f5:4 a5:4 d6:8 | e6:4 d6:4 b5:8 | c6:4 b5:4 a5:8 | g#5:8 b5:8 |");
  // The plucked track takes over the melody for bars 16-23, and the glass is silent until its
  // short replies.
  t.melody(pizz, 16,
           "e5:4 a5:4 c6:4 b5:4 | a5:4 f5:4 d5:8 | g5:4 b5:4 d6:4 b5:4 | c6:8 g5:8 | "
           "a5:4 c6:4 f6:4 e6:4 | d6:4 a5:4 f5:8 | e5:4 g#5:4 b5:4 d6:4 | c6:8 a5:8 |");
  // Replies in bars 25 and 27 only, both over E7 and made of its tones, so a change to those
  // chords needs a change here.
  t.melody(glass, 24, "r:16 | b5:4 d6:4 e6:8 | r:16 | g#5:4 b5:4 e6:8 |", 0, 0.6f);

  t.arpeggio(marimba, 0, 8, "0.2.1.2.0.2.1.2.", 4, 0.55f);
  t.arpeggio(marimba, 8, 16, "0.1.2.3.2.1.2.1.", 4, 0.5f);
  t.arpeggio(marimba, 16, 24, "0.2.0.2.1.3.1.3.", 4, 0.45f);
  t.arpeggio(marimba, 24, 28, "0123210101232101", 4, 0.5f);
  t.bassLine(bass, 0, 28, "R.......5.......", 2);
  t.padChords(pad, 8, 28, 4);

  // One call plays one pitch, so the clock takes two: 84 on each beat, and 91 halfway through the
  // second and fourth beats.
  t.drums(tick, 0, 28, "x...o...x...o...", 84);
  t.drums(tick, 0, 28, "......o.......o.", 91);
  t.drums(shaker, 8, 28, "..o...o...o...o.");
  t.drums(kick, 8, 28, "x.......x.......");
  return t;
}

// The jungle: hand drums and shakers under a marimba and a bamboo flute, in
// D dorian.
Tune jungle() {
  Tune t("jungle", 104, 4, 28);
  // Must come before any notes are written, because their start times are fixed as they are added.
  // The room, by contrast, is read only when the tune is rendered.
  t.setSwing(0.18);
  t.setRoom({0.65, 0.5, 0.16, 0.01});
  const int marimba = t.addTrack(Instrument::Marimba, 0.6f, 0.25f);
  const int flute = t.addTrack(Instrument::Flute, 0.55f, 0.35f);
  const int kalimba = t.addTrack(Instrument::Kalimba, 0.4f, 0.3f);
  const int bass = t.addTrack(Instrument::Bass, 0.7f, 0.05f);
  const int pad = t.addTrack(Instrument::Pad, 0.18f, 0.5f);
  const int congaHigh = t.addTrack(Instrument::Conga, 0.5f, 0.1f);
  const int congaLow = t.addTrack(Instrument::Conga, 0.55f, 0.1f);
  const int shaker = t.addTrack(Instrument::Shaker, 0.35f, 0.1f);
  const int kick = t.addTrack(Instrument::Kick, 0.7f, 0.0f);
  const int tom = t.addTrack(Instrument::Tom, 0.55f, 0.15f);

  t.chords(0, "Dm Dm C Dm");
  // Bars 4-11 and 20-27 have the same chords because the same theme plays over both. In its
  // seventh bar f5 and d5 belong to Bb, e5 and g5 to C, matching the shared bar "Bb,C".
  t.chords(4, "Dm C Dm Am Dm C Bb,C Dm");
  t.chords(12, "Gm Dm Gm Am Bb C Dm Dm");
  t.chords(20, "Dm C Dm Am Dm C Bb,C Dm");

  const char *theme =
      "d5:2 f5:2 a5:2 g5:2 f5:2 d5:2 f5:4 | g5:2 e5:2 c5:4 e5:2 g5:2 c6:4 | "
      "a5:2 c6:2 a5:2 g5:2 f5:4 d5:4 | e5:2 a5:2 c6:2 a5:2 e5:8 | "
      "d5:2 f5:2 a5:2 d6:2 c6:2 a5:2 g5:4 | e5:2 g5:2 c6:4 g5:4 e5:4 | f5:4 d5:4 e5:4 g5:4 | d5:12 r:4 |";
  t.melody(marimba, 4, theme);
  t.melody(flute, 12,
           "d6:6 bb5:2 g5:8 | a5:6 f5:2 d5:8 | g5:4 a5:4 bb5:4 d6:4 | c6:4 a5:4 e5:8 | "
           "f5:4 bb5:4 d6:8 | e6:4 d6:4 c6:4 g5:4 | a5:8 f5:4 e5:4 | d5:16 |");
  // Softer than the first time, at 0.7 instead of the default 0.8; the flute joins it after four
  // bars of rest, in bar 24.
  t.melody(marimba, 20, theme, 0, 0.7f);
  t.melody(flute, 20, "r:16 | r:16 | r:16 | r:16 | a5:8 d6:8 | c6:8 g5:8 | f5:8 e5:8 | d5:12 r:4 |", 0, 0.6f);
  t.arpeggio(kalimba, 0, 4, "0...2...1...2.3.", 5, 0.5f);
  t.arpeggio(kalimba, 12, 20, "0.2...1.0.2...3.", 5, 0.45f);

  t.bassLine(bass, 0, 28, "R..R...5R...5.R.", 2);
  // Sounds only under the flute's own section. The two closing bars of Dm become one held chord of
  // 31.5 steps.
  t.padChords(pad, 12, 20, 4);

  // The two congas interlock: the high one strikes steps 0, 3, 6, 8, 10 and 13, the low one 2, 7,
  // 11 and 14, so they do not meet on a step.
  t.drums(congaHigh, 0, 28, "x..x..x.x.x..x..", 62);
  t.drums(congaLow, 0, 28, "..x....x...x..x.", 55);
  t.drums(shaker, 0, 28, "xoxoxoxoxoxoxoxo");
  t.drums(kick, 4, 28, "x.....x...x.....");
  // Tom fills close each section, in bars 11, 19 and 27, each at a different pitch.
  t.drums(tom, 11, 12, "........x.x.xxxx", 50);
  t.drums(tom, 19, 20, "........x.x.xxxx", 47);
  t.drums(tom, 27, 28, "x...x...x.x.xxxx", 52);
  return t;
}

// Metal and space: a driving synth piece in E minor, resonant bass in
// sixteenths, glassy arpeggios, four on the floor.
Tune space() {
  // 32 bars at 124 bpm last about 62 seconds, with the lead in bars 4-27 and the bass thinned out
  // before and after.
  Tune t("spacemain", 124, 4, 32);
  t.setRoom({0.85, 0.3, 0.22, 0.03});
  const int lead = t.addTrack(Instrument::PulseLead, 0.5f, 0.4f);
  const int arp = t.addTrack(Instrument::Glass, 0.35f, 0.5f);
  const int bass = t.addTrack(Instrument::AcidBass, 0.55f, 0.05f);
  const int pad = t.addTrack(Instrument::Pad, 0.35f, 0.7f);
  const int kick = t.addTrack(Instrument::Kick, 0.85f, 0.0f);
  const int clap = t.addTrack(Instrument::Clap, 0.4f, 0.3f);
  const int hat = t.addTrack(Instrument::HiHat, 0.3f, 0.05f);
  const int openHat = t.addTrack(Instrument::OpenHat, 0.22f, 0.1f);
  const int crash = t.addTrack(Instrument::Crash, 0.25f, 0.3f);

  t.chords(0, "Em Em C D");
  t.chords(4, "Em C G D Em C Am B7");
  t.chords(12, "C D Bm Em C D B7 B7");
  t.chords(20, "Em C G D Em C Am B7");
  t.chords(28, "C C D D");

  const char *theme =
      "e5:4 g5:4 b5:6 a5:2 | g5:4 e5:4 c5:8 | d5:4 g5:4 b5:4 d6:4 | c6:4 b5:4 a5:8 | "
      "b5:4 e6:4 d6:2 b5:2 g5:4 | e5:4 g5:4 c6:8 | a5:4 c6:4 e6:4 c6:4 | b5:8 d#6:8 |";
  t.melody(lead, 4, theme);
  t.melody(lead, 12,
           "e6:6 d6:2 c6:4 g5:4 | f#5:4 a5:4 d6:8 | b5:4 d6:4 f#6:4 d6:4 | e6:12 r:4 | "
           "c6:4 e6:4 g6:6 e6:2 | f#6:4 d6:4 a5:8 | b5:4 d#6:4 f#6:4 a6:4 | b6:8 f#6:4 d#6:4 |");
  // The theme's return is written twice on one track, an octave apart: its first e5 sounds as 88
  // and as 76. Notes need not be added in time order, so the second call may start again at bar
  // 20.
  t.melody(lead, 20, theme, 12, 0.7f);
  t.melody(lead, 20, theme, 0, 0.6f);

  // Four digits suit both kinds of chord: over Em, 3 is the root an octave up (88), and over B7 it
  // is the seventh (93).
  t.arpeggio(arp, 0, 32, "0123012301230123", 5, 0.45f);
  t.bassLine(bass, 0, 4, "R.R.R.R.R.R.R.R.", 2, 0.7f);
  // No dots, so each sixteenth is a new note. The sections around it use fewer notes and a lower
  // velocity.
  t.bassLine(bass, 4, 28, "RR8RR5RRR8RR5R8R", 2);
  t.bassLine(bass, 28, 32, "R...R...R...R...", 2, 0.7f);
  t.padChords(pad, 0, 32, 4);

  t.drums(kick, 0, 28, "x...x...x...x...");
  // The kick is silent in bars 28-30 and returns with this fill to lead into the loop's start.
  t.drums(kick, 31, 32, "x...x...x.x.xxxx");
  t.drums(clap, 4, 28, "....x.......x...");
  t.drums(hat, 0, 32, "x.x.x.x.x.x.x.x.");
  t.drums(openHat, 4, 28, "..x...x...x...x.");
  t.drums(crash, 4, 5, "X...............");
  t.drums(crash, 12, 13, "X...............");
  t.drums(crash, 20, 21, "X...............");
  return t;
}

// Maya: a pan flute over a strummed string, low drums and a shaker, on a
// descending minor progression.
Tune maya() {
  // 24 bars at 92 bpm last about 63 seconds. The flute waits until bar 4, leaving the opening to
  // the bell, strings and drums.
  Tune t("incamain", 92, 4, 24);
  t.setSwing(0.1);
  t.setRoom({0.8, 0.4, 0.24, 0.02});
  const int flute = t.addTrack(Instrument::Flute, 0.6f, 0.45f);
  const int strum = t.addTrack(Instrument::Pluck, 0.4f, 0.3f);
  const int bell = t.addTrack(Instrument::Bell, 0.22f, 0.5f);
  const int bass = t.addTrack(Instrument::Bass, 0.7f, 0.05f);
  const int pad = t.addTrack(Instrument::Pad, 0.2f, 0.6f);
  const int tomLow = t.addTrack(Instrument::Tom, 0.6f, 0.2f);
  const int tomHigh = t.addTrack(Instrument::Tom, 0.45f, 0.2f);
  const int shaker = t.addTrack(Instrument::Shaker, 0.3f, 0.1f);
  const int block = t.addTrack(Instrument::WoodBlock, 0.25f, 0.1f);

  t.chords(0, "Am G Am Em");
  t.chords(4, "Am G F E Am G F E");
  t.chords(12, "C G Am Em F C Dm E");
  t.chords(20, "Am G F E");

  t.melody(flute, 4,
           "e5:4 a5:4 c6:4 b5:2 a5:2 | b5:4 g5:4 d5:8 | c5:4 f5:4 a5:4 g5:2 f5:2 | e5:8 g#5:4 b5:4 | "
           "a5:2 b5:2 c6:4 e6:4 d6:2 c6:2 | b5:4 d6:4 g5:8 | a5:4 g5:2 f5:2 e5:4 d5:4 | e5:12 r:4 |");
  t.melody(flute, 12,
           "g5:4 c6:4 e6:8 | d6:4 b5:4 g5:8 | a5:4 c6:4 e6:4 d6:4 | b5:12 r:4 | "
           "a5:4 c6:4 f6:4 e6:4 | e6:4 d6:4 c6:8 | d6:4 c6:4 a5:4 f5:4 | g#5:8 b5:8 |");
  t.melody(flute, 20, "a5:4 c6:4 e6:4 c6:4 | d6:4 b5:4 g5:8 | f5:4 a5:4 c6:4 a5:4 | b5:4 g#5:4 e5:8 |");
  t.melody(bell, 0, "a5:16 | b5:16 | c6:16 | b5:16 |");
  // One note a bar, walking down the scale from e6 to e5, and each is a tone of its bar's chord:
  // e6 in C, d6 in G, c6 in Am and so on. Changing a chord in bars 12-19 may break this.
  t.melody(bell, 12, "e6:16 | d6:16 | c6:16 | b5:16 | a5:16 | g5:16 | f5:16 | e5:16 |");

  t.arpeggio(strum, 0, 24, "0.12.12.0.12.12.", 4, 0.5f);
  t.bassLine(bass, 0, 24, "R.....R.5.......", 2);
  // An octave lower than the pads of the other tunes: the root of Am is 57 here.
  t.padChords(pad, 4, 24, 3);

  t.drums(tomLow, 0, 24, "x.....x...x.....", 45);
  t.drums(tomHigh, 4, 24, "....x.......x.x.", 52);
  // These two fills lie over the running pattern instead of replacing it, so in bars 11 and 23
  // steps 4, 12 and 14 sound at both 52 and 55.
  t.drums(tomHigh, 11, 12, "....x...x.x.x.xx", 55);
  t.drums(tomHigh, 23, 24, "....x...x.x.xxxx", 55);
  t.drums(shaker, 0, 24, "x.o.x.o.x.o.x.oo");
  t.drums(block, 12, 20, "..x.......x.....", 80);
  return t;
}

// The circus: an oom-pah march with a calliope, chromatic turns and a softer
// trio, in C major.
Tune circus() {
  // 40 bars at 150 bpm last 64 seconds. The march opens the tune and returns at bar 24, over the
  // same chords.
  Tune t("circusmain", 150, 4, 40);
  t.setRoom({0.6, 0.5, 0.15, 0.01});
  const int calliope = t.addTrack(Instrument::Organ, 0.6f, 0.25f);
  const int glass = t.addTrack(Instrument::Glass, 0.4f, 0.4f);
  const int tuba = t.addTrack(Instrument::Tuba, 0.8f, 0.05f);
  const int stab = t.addTrack(Instrument::Organ, 0.28f, 0.2f);
  const int kick = t.addTrack(Instrument::Kick, 0.6f, 0.0f);
  const int snare = t.addTrack(Instrument::Snare, 0.35f, 0.1f);
  const int hat = t.addTrack(Instrument::HiHat, 0.22f, 0.05f);
  const int crash = t.addTrack(Instrument::Crash, 0.25f, 0.2f);
  const int block = t.addTrack(Instrument::WoodBlock, 0.3f, 0.1f);

  t.chords(0, "C C G7 G7 G7 G7 C C");
  t.chords(8, "C C F F C G7 C C");
  t.chords(16, "F F C C D7 D7 G7 G7");
  t.chords(24, "C C G7 G7 G7 G7 C C");
  t.chords(32, "F C G7 C F C G7,G7 C");

  const char *march =
      "g5:2 c6:2 e6:2 c6:2 g5:2 a5:2 g5:4 | e5:2 f5:2 f#5:2 g5:2 c6:8 | "
      "b5:2 a5:2 g5:2 f5:2 d5:4 f5:4 | a5:2 g5:2 f#5:2 g5:2 b5:8 | "
      "d6:2 c6:2 b5:2 a5:2 g5:2 f5:2 e5:2 d5:2 | g5:4 b5:4 d6:4 f6:4 | e6:4 c6:2 g5:2 e5:4 g5:4 | c6:8 r:8 |";
  t.melody(calliope, 0, march);
  t.melody(calliope, 8,
           "g5:2 c6:2 e6:2 c6:2 g5:2 a5:2 g5:4 | e5:2 f5:2 f#5:2 g5:2 e6:8 | "
           "f6:2 e6:2 d6:2 c6:2 a5:4 c6:4 | a5:2 g#5:2 a5:2 c6:2 f6:8 | "
           "e6:2 d#6:2 e6:2 g6:2 e6:4 c6:4 | d6:2 c#6:2 d6:2 f6:2 b5:4 g5:4 | c6:4 e6:4 g6:4 e6:4 | c6:8 r:8 |");
  t.melody(calliope, 16,
           "a5:4 c6:4 f6:6 e6:2 | d6:2 c6:2 a5:2 f5:2 a5:8 | g5:4 c6:4 e6:6 d6:2 | c6:2 b5:2 g5:2 e5:2 g5:8 | "
           "f#5:4 a5:4 d6:6 c6:2 | a5:2 f#5:2 d5:2 f#5:2 a5:8 | b5:2 c6:2 d6:2 f6:2 g6:4 f6:4 | d6:4 b5:4 g5:4 r:4 |");
  t.melody(calliope, 24, march, 0, 0.85f);
  // Doubles the returning march an octave up, quietly enough to colour the calliope.
  t.melody(glass, 24, march, 12, 0.35f);
  t.melody(glass, 32,
           "c6:8 a5:8 | g5:8 e5:8 | f5:4 g5:4 b5:4 d6:4 | c6:16 | "
           "a5:4 c6:4 f6:8 | e6:4 c6:4 g5:8 | b5:4 d6:4 f6:4 d6:4 | c6:8 g5:4 r:4 |");
  // The glass leads the last eight bars; the calliope answers only in bar 35, while the glass
  // holds its c6.
  t.melody(calliope, 32, "r:16 | r:16 | r:16 | e5:4 g5:4 c6:4 e6:4 | r:16 | r:16 | r:16 | r:16 |", 0, 0.6f);

  t.bassLine(tuba, 0, 32, "R.......5.......", 1);
  // Step 4 drops to the fifth below the root, so a bar of C plays 24, 31 and 19.
  t.bassLine(tuba, 32, 40, "R.......5...4...", 1, 0.75f);
  // An arpeggio plays one tone at a time, so three passes stack a full triad on beats 2 and 4,
  // between the tuba's notes on 1 and 3. Over G7 the seventh is left out.
  for (const char *tone : {"....0.......0...", "....1.......1...", "....2.......2..."})
    t.arpeggio(stab, 0, 40, tone, 4, 0.6f);

  t.drums(kick, 0, 40, "x.......x.......");
  t.drums(snare, 0, 31, "....o.......o...");
  // After this fill the snare rests until bar 39, leaving the softer section to the kick, hat and
  // wood block.
  t.drums(snare, 31, 32, "....x...x.x.xxxx");
  t.drums(snare, 39, 40, "....o...o.o.xxXX");
  t.drums(hat, 0, 40, "..x...x...x...x.");
  t.drums(block, 32, 40, "x.x...x.x.x...x.", 79);
  t.drums(crash, 0, 1, "X...............");
  t.drums(crash, 16, 17, "X...............");
  t.drums(crash, 24, 25, "X...............");
  return t;
}

// Ice: a slow waltz of celesta and harp over a cold pad, in E minor.
Tune ice() {
  // Three beats make a bar of 12 steps, so the patterns here have 12 characters, one per step. 32
  // bars at 84 bpm last about 69 seconds.
  Tune t("icemain", 84, 3, 32);
  t.setRoom({0.92, 0.2, 0.3, 0.04});
  const int celesta = t.addTrack(Instrument::Glass, 0.6f, 0.55f);
  const int bell = t.addTrack(Instrument::Bell, 0.25f, 0.6f);
  const int harp = t.addTrack(Instrument::Pluck, 0.35f, 0.4f);
  const int flute = t.addTrack(Instrument::Flute, 0.45f, 0.5f);
  const int bass = t.addTrack(Instrument::Bass, 0.55f, 0.1f);
  const int pad = t.addTrack(Instrument::Pad, 0.2f, 0.7f);
  const int shaker = t.addTrack(Instrument::Shaker, 0.12f, 0.2f);

  t.chords(0, "Em Cmaj7 G D Em Cmaj7 Am B7");
  t.chords(8, "C G D Em C G Am B7");
  t.chords(16, "Em Cmaj7 G D Em Cmaj7 Am,B7 Em");
  t.chords(24, "Am Em Am B7 C G Am B7");

  // Six bars again, with two endings: the first stops on d#6 over B7, which leads on, and the
  // second comes to rest on e6 over Em.
  const char *theme =
      "b5:4 e6:4 g6:4 | f#6:8 e6:4 | d6:4 b5:4 g5:4 | a5:8 f#5:4 | "
      "g5:4 b5:4 e6:4 | g6:8 e6:4 |";
  t.melody(celesta, 0, std::string(theme) + " c6:4 e6:4 a6:4 | f#6:8 d#6:4 |");
  t.melody(celesta, 8,
           "e6:4 g6:4 e6:4 | d6:8 b5:4 | a5:4 d6:4 f#6:4 | e6:12 | "
           "c6:4 e6:4 g6:4 | b6:8 g6:4 | a6:4 g6:4 e6:4 | d#6:8 b5:4 |");
  // Bar 22 is shared by Am and B7, 6 steps each, so c6 and d#6 also last 6 steps and change with
  // the chord.
  t.melody(celesta, 16, std::string(theme) + " c6:6 d#6:6 | e6:12 |", 0, 0.7f);
  t.melody(flute, 24,
           "e5:4 a5:4 c6:4 | b5:8 g5:4 | a5:4 c6:4 e6:4 | d#6:8 b5:4 | "
           "c6:4 e6:4 g6:4 | g6:8 d6:4 | e6:4 c6:4 a5:4 | b5:12 |");
  t.melody(bell, 8, "c6:12 | b5:12 | a5:12 | g5:12 | e6:12 | d6:12 | c6:12 | b5:12 |", 0, 0.6f);
  // Sounds in every other bar at first, then in both of the last two, where d#6 over B7 leads back
  // to the Em of bar 0.
  t.melody(bell, 24, "e6:12 | r:12 | e6:12 | r:12 | g6:12 | r:12 | e6:12 | d#6:12 |", 0, 0.5f);

  t.arpeggio(harp, 0, 32, "0.1.2.3.2.1.", 4, 0.5f);
  // In the shared bar 22 the chord changes at step 6 and the fifth comes at step 8, so the bass
  // plays the A of Am and then the F# of B7, without B7's root.
  t.bassLine(bass, 0, 32, "R.......5...", 2, 0.7f);
  t.padChords(pad, 0, 32, 4);
  t.drums(shaker, 8, 32, "x...o...o...");
  return t;
}

}  // namespace

// Each call builds the scores afresh, in this order. A mistake in one tune's text ends the program
// here, before any list is returned.
std::vector<Tune> Tunes::all() { return {intro(), countdown(), jungle(), space(), maya(), circus(), ice()}; }
