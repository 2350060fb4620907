#include "SoundEffects.h"

#include "Dsp.h"
#include "Instruments.h"
#include "Reverb.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using dsp::kTwoPi;
using dsp::Rng;

constexpr int kRate = SoundEffects::kRate;

double decay(double t, double timeConstant) { return t < 0 ? 0.0 : std::exp(-t / timeConstant); }

// 0 before `start`, a short ramp up, then 1: struck sounds without a click.
double onset(double t, double start, double ramp = 0.0015) {
  if (t < start) return 0;
  return std::min(1.0, (t - start) / ramp);
}

template <class Generator>
void fill(Signal &s, Generator &&sampleAt) {
  for (size_t i = 0; i < s.size(); ++i) s[i] += sampleAt(static_cast<double>(i) / kRate);
}

// For loops: the generator runs twice round and the second pass is kept, so
// every filter inside it starts the loop in the state the loop's end leaves.
// The generator must itself be periodic (noise from a table, whole cycles).
template <class Generator>
void fillLoop(Signal &s, Generator &&sampleAt) {
  for (size_t i = 0; i < s.size(); ++i) sampleAt(i);
  for (size_t i = 0; i < s.size(); ++i) s[i] += sampleAt(i);
}

std::vector<float> noiseTable(size_t frames, uint32_t seed) {
  Rng rng(seed);
  std::vector<float> table(frames);
  for (float &v : table) v = rng.bipolar();
  return table;
}

// A one-shot's last touches: start and end at rest, peak where it belongs.
Signal finishOneShot(Signal s, double fadeOutSeconds, float peak) {
  s.removeDc();
  s.fadeIn(0.001);
  s.fadeOut(fadeOutSeconds);
  s.normalizePeak(peak);
  return s;
}

// The game replays a looping effect as soon as it has ended, a frame or so
// later, so a loop also starts and ends at rest: a few milliseconds of fade
// at each end leave a smooth dip where it repeats, never a step.
Signal finishLoop(Signal s, float peak) {
  s.removeDc();
  s.fadeIn(0.004);
  s.fadeOut(0.004);
  s.normalizePeak(peak);
  return s;
}

// A bright blip for a menu choice: two rising notes.
Signal menuSelect() {
  Signal s(kRate, 0.11, false);
  const double notes[][3] = {{0.0, 987.77, 0.05}, {0.045, 1318.51, 1.0}};  // start, Hz, end
  for (const auto &[start, f, end] : notes) {
    double phase = 0;
    dsp::OnePole soften;
    soften.set(5000, kRate);
    fill(s, [&](double t) {
      if (t < start) return 0.0f;
      phase += f / kRate;
      const double gate = t < end - 0.006 ? 1.0 : std::max(0.0, (end - t) / 0.006);
      const double tone = dsp::sine(phase) * 0.7 + soften.process(dsp::pulse(phase, f / kRate, 0.5)) * 0.2;
      return static_cast<float>(tone * onset(t, start) * decay(t - start, 0.035) * gate);
    });
  }
  return finishOneShot(s, 0.02, 0.6f);
}

// Stone grinding on stone: a low rumble in steps, scrape grains on top.
Signal pushRock() {
  Signal s(kRate, 0.8, true);
  const auto noise = noiseTable(s.size(), 11);
  const double T = s.seconds();
  dsp::Svf rumble, scrape, tone;
  rumble.set(170, 0.3, kRate);
  scrape.set(850, 0.5, kRate);
  tone.set(3500, 0.1, kRate);
  Rng grains(12);
  struct Grain { double at, width, level; };
  std::vector<Grain> bumps;
  for (int g = 0; g < 14; ++g) bumps.push_back({grains.unit() * T, 0.025 + 0.04 * grains.unit(), 0.4 + 0.6 * grains.unit()});
  fillLoop(s, [&](size_t i) {
    const double t = static_cast<double>(i) / kRate;
    rumble.process(noise[i]);
    scrape.process(noise[(i * 7 + 13) % noise.size()]);
    double grain = 0.15;
    for (const Grain &b : bumps) {
      double d = std::fabs(t - b.at);
      d = std::min(d, T - d);  // circular distance: grains cross the seam
      if (d < b.width) grain += b.level * (0.5 + 0.5 * std::cos(dsp::kPi * d / b.width));
    }
    const double steps = 0.65 + 0.35 * std::sin(kTwoPi * 4 * t / T);
    const double hum = dsp::sine(55.0 * t) * 0.25;  // 44 whole cycles per loop
    tone.process(static_cast<float>(rumble.low * 2.2 * steps + scrape.band * 0.9 * grain + hum * steps));
    return tone.low;
  });
  s.normalizePeak(1.0f);
  for (size_t i = 0; i < s.size(); ++i) s[i] = dsp::softLimit(s[i], 0.25f, 0.5f);
  return finishLoop(s, 0.89f);
}

// A sparkling chime: two bright strikes and a few high glints.
Signal diamond() {
  Signal s(kRate, 0.75, false);
  struct Strike { double at, f, level, ring; };
  const Strike strikes[] = {{0.0, 1318.51, 1.0, 0.22}, {0.07, 1975.53, 0.8, 0.2},
                            {0.13, 2637.02, 0.35, 0.1}, {0.17, 3135.96, 0.3, 0.09}, {0.21, 3951.07, 0.25, 0.08}};
  for (const Strike &k : strikes) {
    fill(s, [&](double t) {
      const double u = t - k.at;
      if (u < 0) return 0.0f;
      const double partials = dsp::sine(k.f * u) + 0.35 * dsp::sine(2.76 * k.f * u) * decay(u, k.ring * 0.3) +
                              0.2 * dsp::sine(5.4 * k.f * u) * decay(u, k.ring * 0.15);
      return static_cast<float>(partials * k.level * onset(t, k.at, 0.001) * decay(u, k.ring));
    });
  }
  s.normalizePeak(1.0f);
  for (size_t i = 0; i < s.size(); ++i) s[i] = dsp::softLimit(s[i], 0.45f, 0.8f);
  return finishOneShot(s, 0.08, 0.89f);
}

// Picking up a bonus: a quick rising arpeggio that rings on its top note.
Signal bonus() {
  Signal s(kRate, 0.46, false);
  const double notes[] = {783.99, 987.77, 1174.66, 1567.98};
  for (int n = 0; n < 4; ++n) {
    const double start = n * 0.055;
    const double f = notes[n];
    const double ring = n == 3 ? 0.14 : 0.05;
    double phase = 0;
    dsp::Svf tone;
    tone.set(4000, 0.1, kRate);
    fill(s, [&](double t) {
      if (t < start) return 0.0f;
      const double u = t - start;
      const double vibrato = n == 3 ? 0.004 * std::sin(kTwoPi * 9 * u) : 0.0;
      phase += f * (1 + vibrato) / kRate;
      tone.process(dsp::pulse(phase, f / kRate, 0.5) * 0.35f + dsp::sine(phase) * 0.65f);
      return static_cast<float>(tone.low * onset(t, start) * decay(u, ring));
    });
  }
  return finishOneShot(s, 0.05, 0.45f);
}

// The blast: a crack, a falling roar, a deep boom and debris.
Signal explosion() {
  Signal s(kRate, 1.5, false);
  Rng rng(5);
  dsp::Svf roar, rumble;
  rumble.set(110, 0.2, kRate);
  double boomPhase = 0;
  fill(s, [&](double t) {
    const double white = rng.bipolar();
    roar.set(150 + 6000 * decay(t, 0.22), 0.1, kRate);
    roar.process(static_cast<float>(white));
    rumble.process(static_cast<float>(white));
    boomPhase += (28 + 45 * decay(t, 0.12)) / kRate;
    const double crack = white * decay(t, 0.012) * 0.9;
    const double body = roar.low * decay(t, 0.32) * 1.6;
    const double boom = dsp::sine(boomPhase) * decay(t, 0.4) * 0.9;
    const double tail = rumble.low * decay(t, 0.6) * 3.0;
    return static_cast<float>((crack + body + boom + tail) * onset(t, 0, 0.0008));
  });
  // Debris: small cracks scattered over the first half second.
  Rng debris(6);
  for (int d = 0; d < 24; ++d) {
    const double at = 0.05 + 0.55 * debris.unit();
    const double level = 0.35 * (1 - at / 0.7);
    dsp::Svf click;
    click.set(1500 + 3500 * debris.unit(), 0.6, kRate);
    const long long first = std::llround(at * kRate);
    for (int i = 0; i < 600; ++i) {
      click.process(i < 40 ? debris.bipolar() : 0.0f);
      s.add(first + i, static_cast<float>(click.band * level));
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] = dsp::softLimit(s[i], 0.5f, 1.0f);
  return finishOneShot(s, 0.3, 0.89f);
}

// Lighting the fuse: a strike, then a sizzle with sparks that burns down
// just before the bomb goes off (the fuse lasts a little under two seconds).
Signal fuse() {
  Signal s(kRate, 1.8, false);
  Rng rng(7);
  dsp::Svf hiss, strikeBand, airy;
  hiss.set(5200, 0.55, kRate);
  airy.set(9000, 0.1, kRate);
  strikeBand.set(2500, 0.4, kRate);
  dsp::OnePole flutter;
  flutter.set(30, kRate);
  Rng wobble(8);
  fill(s, [&](double t) {
    const float white = rng.bipolar();
    hiss.process(white);
    strikeBand.process(white);
    const double strike = strikeBand.band * 1.4 * (t < 0.06 ? t / 0.06 : decay(t - 0.06, 0.03));
    const double flicker = std::min(1.0, 0.25 + std::fabs(flutter.process(wobble.bipolar()) * 14.0));
    const double burning = 0.6 + 0.4 * t / 1.8;
    airy.process(static_cast<float>(hiss.band * 0.5 * flicker * burning * onset(t, 0.04, 0.08)));
    return static_cast<float>(strike + airy.low);
  });
  Rng sparks(9);
  for (int k = 0; k < 40; ++k) {
    const double at = 0.08 + 1.6 * sparks.unit();
    dsp::Svf pop;
    pop.set(2000 + 4000 * sparks.unit(), 0.7, kRate);
    const float level = 0.25f + 0.35f * sparks.unit();
    const long long first = std::llround(at * kRate);
    for (int i = 0; i < 300; ++i) {
      pop.process(i < 12 ? sparks.bipolar() : 0.0f);
      s.add(first + i, pop.band * level);
    }
  }
  return finishOneShot(s, 0.2, 0.89f);
}

// Digging through earth: a soft thump and a few gritty crunches.
Signal eatEarth() {
  Signal s(kRate, 0.2, false);
  Rng rng(13);
  double thump = 0;
  fill(s, [&](double t) {
    thump += (70 + 60 * decay(t, 0.015)) / kRate;
    return static_cast<float>(dsp::sine(thump) * 0.6 * decay(t, 0.03) * onset(t, 0, 0.001));
  });
  const double grainsAt[] = {0.0, 0.032, 0.075, 0.12};
  for (int g = 0; g < 4; ++g) {
    dsp::Svf band;
    band.set(700 + 1100 * rng.unit(), 0.7, kRate);
    const double length = 0.025 + 0.02 * rng.unit();
    const double level = 0.9 - 0.15 * g;
    const long long first = std::llround(grainsAt[g] * kRate);
    for (long long i = 0; i < static_cast<long long>(length * kRate); ++i) {
      const double u = static_cast<double>(i) / kRate;
      band.process(rng.bipolar());
      s.add(first + i, static_cast<float>(band.band * level * onset(u, 0, 0.001) * decay(u, length / 3)));
    }
  }
  return finishOneShot(s, 0.03, 0.5f);
}

// The exit opening: an endlessly rising shimmer (octave-spaced partials that
// each climb one octave per loop, so the loop's end is its start again)
// over a soft stone rumble.
Signal door() {
  Signal s(kRate, 1.1, true);
  const double T = s.seconds();
  const double f0 = 60 * std::log(2.0) / T;  // whole cycles for every partial per loop
  const auto noise = noiseTable(s.size(), 17);
  dsp::Svf stone;
  stone.set(220, 0.3, kRate);
  fillLoop(s, [&](size_t i) {
    const double t = static_cast<double>(i) / kRate;
    double shimmer = 0;
    for (int k = 0; k < 8; ++k) {
      const double scale = std::pow(2.0, k) * f0;
      const double frequency = scale * std::pow(2.0, t / T);
      const double phase = scale * T / std::log(2.0) * (std::pow(2.0, t / T) - 1.0);
      const double octaves = std::log2(frequency / 700.0);
      shimmer += dsp::sine(phase) * std::exp(-octaves * octaves / 1.4);
    }
    stone.process(noise[i]);
    const double tremolo = 0.75 + 0.25 * std::sin(kTwoPi * 9 * t / T);
    return static_cast<float>(shimmer * 0.35 * tremolo + stone.low * 1.5);
  });
  return finishLoop(s, 0.5f);
}

// One tick of the last seconds: a dry wooden tock with a short alarm beep.
Signal timeTick() {
  Signal s(kRate, 0.13, false);
  dsp::OnePole soften;
  soften.set(3000, kRate);
  fill(s, [&](double t) {
    const double wood = (dsp::sine(1150 * t) + 0.5 * dsp::sine(2.76 * 1150 * t)) * decay(t, 0.018);
    const double square = soften.process(dsp::pulse(880 * t, 880.0 / kRate, 0.5));
    const double beep = square * 0.3 * onset(t, 0.01, 0.003) * decay(t - 0.01, 0.04);
    return static_cast<float>((wood * 0.8 + beep) * onset(t, 0, 0.0008));
  });
  return finishOneShot(s, 0.03, 0.6f);
}

// Lava: slow heavy bubbles bursting over a low boil.
Signal lava() {
  Signal s(kRate, 1.6, true);
  const double T = s.seconds();
  const auto noise = noiseTable(s.size(), 19);
  dsp::Svf boil;
  boil.set(160, 0.4, kRate);
  fillLoop(s, [&](size_t i) {
    const double t = static_cast<double>(i) / kRate;
    boil.process(noise[i]);
    const double swell = 0.7 + 0.3 * std::sin(kTwoPi * 2 * t / T);
    return static_cast<float>(boil.low * 2.5 * swell);
  });
  Rng rng(20);
  for (int b = 0; b < 13; ++b) {
    const double at = rng.unit() * T;
    const double f1 = 220 + 380 * rng.unit();
    const double length = 0.04 + 0.06 * rng.unit();
    const double level = 0.35 + 0.4 * rng.unit();
    double phase = 0;
    const long long first = std::llround(at * kRate);
    for (long long i = 0; i < static_cast<long long>(length * 3 * kRate); ++i) {
      const double u = static_cast<double>(i) / kRate;
      phase += f1 * (1 + 0.8 * std::min(1.0, u / length)) / kRate;
      const double envelope = std::min(1.0, u / 0.006) * decay(u, length * 0.7);
      s.add(first + i, static_cast<float>(dsp::sine(phase) * level * envelope));  // wraps at the seam
    }
  }
  return finishLoop(s, 0.4f);
}

// Meditation: a calm sung "om" on A2 with a fifth and a breathing swell.
// Every partial makes whole cycles in the loop.
Signal meditation() {
  Signal s(kRate, 2.0, true);
  const double T = s.seconds();
  auto formant = [](double f) {
    auto peak = [f](double centre, double width) { return std::exp(-std::pow((f - centre) / width, 2)); };
    return 0.15 + peak(450, 140) + 0.6 * peak(800, 160) + 0.15 * peak(2800, 300);
  };
  fillLoop(s, [&](size_t i) {
    const double t = static_cast<double>(i) / kRate;
    double voice = 0;
    for (int n = 1; n <= 24; ++n) {
      const double f = 110.0 * n;
      voice += dsp::sine(f * t) * formant(f) / n;
      if (n <= 8) voice += 0.3 * dsp::sine(165.0 * n * t) * formant(165.0 * n) / n;
    }
    const double shine = dsp::sine(880 * t) * 0.05 * (0.5 + 0.5 * std::sin(kTwoPi * 3 * t / T));
    const double breath = 0.8 + 0.2 * std::sin(kTwoPi * t / T);
    return static_cast<float>((voice * 0.5 + shine) * breath);
  });
  return finishLoop(s, 0.8f);
}

// A rock lands: a heavy thud with a little rubble.
Signal rockLands() {
  Signal s(kRate, 0.45, false);
  Rng rng(23);
  dsp::Svf impact;
  impact.set(1200, 0.2, kRate);
  double phase = 0;
  fill(s, [&](double t) {
    phase += (45 + 55 * decay(t, 0.04)) / kRate;
    impact.process(rng.bipolar());
    const double thud = dsp::sine(phase) * decay(t, 0.09);
    const double hit = impact.low * 1.2 * decay(t, 0.025);
    return static_cast<float>((thud + hit) * onset(t, 0, 0.001));
  });
  for (int g = 0; g < 6; ++g) {
    const double at = 0.03 + 0.17 * rng.unit();
    dsp::Svf grit;
    grit.set(900 + 1800 * rng.unit(), 0.5, kRate);
    const float level = 0.25f * (1.0f - static_cast<float>(g) / 7.0f);
    const long long first = std::llround(at * kRate);
    for (int i = 0; i < 700; ++i) {
      grit.process(i < 250 ? rng.bipolar() : 0.0f);
      s.add(first + i, grit.band * level * static_cast<float>(decay(i / double(kRate), 0.006)));
    }
  }
  return finishOneShot(s, 0.08, 0.45f);
}

// The tally counting points: a quick bright coin blip, repeated while it counts.
Signal countTick() {
  Signal s(kRate, 0.07, false);
  double phase = 0;
  fill(s, [&](double t) {
    const double f = t < 0.022 ? 2093.0 : 2637.0;
    phase += f / kRate;
    const double tone = dsp::pulse(phase, f / kRate, 0.5) * 0.3 + dsp::sine(phase) * 0.7;
    return static_cast<float>(tone * onset(t, 0, 0.001) * decay(t, 0.03));
  });
  return finishOneShot(s, 0.015, 0.7f);
}

// The puzzle solved: a short fanfare into a ringing major chord.
Signal reward() {
  Signal s(kRate, 1.4, false);
  const double fanfare[] = {72, 76, 79, 84};
  for (int n = 0; n < 4; ++n) {
    Note note;
    note.start = n * 0.085;
    note.length = n == 3 ? 0.75 : 0.07;
    note.pitch = fanfare[n];
    note.velocity = 0.9f;
    Instruments::render(Instrument::PulseLead, note, s, static_cast<uint32_t>(n + 1));
    note.velocity = 0.5f;
    Instruments::render(Instrument::Glass, note, s, static_cast<uint32_t>(n + 11));
  }
  for (double pitch : {60.0, 64.0, 67.0}) {
    Note chord;
    chord.start = 0.34;
    chord.length = 0.7;
    chord.pitch = pitch;
    chord.velocity = 0.45f;
    Instruments::render(Instrument::Organ, chord, s, 30);
  }
  Signal dry = s;
  Reverb::addRoom(s, dry, RoomSettings{0.6, 0.3, 0.25, 0.0});
  return finishOneShot(s, 0.35, 0.75f);
}

}  // namespace

std::vector<EffectSound> SoundEffects::all() {
  std::vector<EffectSound> effects;
  effects.push_back({"select.wav", "a menu or panel choice changes", false, 0.5, menuSelect()});
  effects.push_back({"pushroc.wav", "the hero pushes a rock", true, 0.25, pushRock()});
  effects.push_back({"diamant.wav", "the hero takes a diamond", false, 0.25, diamond()});
  effects.push_back({"prisebombe.wav", "the hero takes a bonus item; hard mode", false, 1.0, bonus()});
  effects.push_back({"mort.wav", "an explosion starts", false, 0.5, explosion()});
  effects.push_back({"posebombe.wav", "the hero drops a bomb (the fuse)", false, 0.5, fuse()});
  effects.push_back({"mangebloc.wav", "the hero digs earth", false, 1.0, eatEarth()});
  effects.push_back({"porte.wav", "the exit door opens", true, 1.0, door()});
  effects.push_back({"timing.wav", "each of the last time units", false, 1.0, timeTick()});
  effects.push_back({"lave.wav", "lava spreads", true, 1.0, lava()});
  effects.push_back({"meditation.wav", "the hero meditates (eats a neighbour)", true, 0.5, meditation()});
  effects.push_back({"pierre.wav", "a falling rock lands", false, 1.0, rockLands()});
  effects.push_back({"decompte.wav", "the level-end tally counts", false, 0.5, countTick()});
  effects.push_back({"fruit.wav", "the puzzle door opens (reward)", false, 1.0, reward()});
  return effects;
}
