/*
 * Turns one note into samples: render seeds a noise source and picks a voice, the voice prepares
 * its phases, filters and envelopes, and play calls the voice's lambda for successive frames and
 * adds the results to the signal. Phases, filter memory and Fall envelopes advance inside the
 * lambda, so it must run exactly once per frame and in order. Sustained voices ask play for the
 * held length plus slightly more than their release time, so the envelope reaches zero before the
 * frames run out.
 */
#include "Instruments.h"

#include "Dsp.h"
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using dsp::Rng;

// Relative frequency change of one semitone, for vibratos of a fraction of one.
constexpr double kSemitone = 0.057762265;

// Adds `frames` frames from the note's start, each made by `sampleAt(t)` with
// t in seconds since the start.
// Filter sweeps are recomputed every few frames, not every frame.
constexpr long long kControlFrames = 8;

// The lambda's second argument is true on frames 0, 8, 16 and so on. Because frame 0 is included,
// a filter set only under that flag has its coefficients before its first sample. Frames beyond
// the end of a one-shot are still computed, and Signal::add then drops them.
template <class Voice>
void play(Signal &out, const Note &note, double seconds, Voice &&sampleAt) {
  const long long first = std::llround(note.start * out.rate());
  const auto frames = static_cast<long long>(seconds * out.rate());
  const double dt = 1.0 / out.rate();
  for (long long i = 0; i < frames; ++i) out.add(first + i, sampleAt(static_cast<double>(i) * dt, i % kControlFrames == 0) * note.velocity);
}

// Attack, decay to sustain while held, release after the note's length.
double adsr(double t, double held, double attack, double decay, double sustain, double release) {
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    // Falls linearly from 1 to sustain: with sustain 0.7, halfway through the decay gives 1 - 0.3
    // * 0.5 = 0.85.
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  if (t < held) return level;
  // Asks for the level at the moment of release; held + 1 makes the inner call return before its
  // own release branch, so the recursion is one deep. A note let go halfway through its attack
  // thus fades from 0.5 instead of jumping to sustain.
  const double atRelease = adsr(held, held + 1, attack, decay, sustain, release);
  const double fall = (t - held) / release;
  // The squared fall drops quickly and then eases into silence: halfway through the release a
  // quarter of the level is left.
  return fall >= 1.0 ? 0.0 : atRelease * (1.0 - fall) * (1.0 - fall);
}

// Falls to about 37% after one time constant. Negative t would give more than 1, so callers with a
// delayed start test the time first.
double decay(double t, double timeConstant) { return std::exp(-t / timeConstant); }

// exp(-t / timeConstant) one frame at a time, without an exp per frame.
class Fall {
public:
  // Multiplying by this factor timeConstant * rate times gives exp(-1), so the envelope depends on
  // the number of calls and not on t.
  Fall(double timeConstant, int rate) : _factor(std::exp(-1.0 / (timeConstant * rate))) {}
  // Returns the value before lowering it, so the first frame gets exactly 1. A second call in the
  // same frame would make the sound die twice as fast.
  double next() {
    const double value = _value;
    _value *= _factor;
    return value;
  }

private:
  double _value = 1.0;
  double _factor;
};

// Short linear ramp that keeps struck sounds from starting with a click.
double strike(double t, double rampSeconds = 0.002) { return t < rampSeconds ? t / rampSeconds : 1.0; }

void pulseLead(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  const double rate = out.rate();
  double phase = 0;
  dsp::Svf filter;
  play(out, n, n.length + 0.12, [&](double t, [[maybe_unused]] bool control) {
    // At 0.18 s the 5.5 Hz sine has made 0.99 of a cycle, so the vibrato enters close to zero and
    // the pitch does not jump.
    const double vibrato = t > 0.18 ? 0.12 * std::sin(dsp::kTwoPi * 5.5 * t) : 0.0;
    const double freq = f * (1.0 + vibrato * kSemitone);
    const double dt = freq / rate;
    // The phase is summed step by step, since computing it as freq * t would make it leap whenever
    // the vibrato changes freq.
    phase += dt;
    // Swings between 0.20 and 0.44, within the open range 0 to 1 that pulse needs.
    const double width = 0.32 + 0.12 * std::sin(dsp::kTwoPi * 0.7 * t);
    // The cutoff closes from 8 times the note's frequency towards 3 times, giving a bright start.
    if (control) filter.set(f * (3.0 + 5.0 * decay(t, 0.12)), 0.2, rate);
    filter.process(dsp::pulse(phase, dt, width));
    return static_cast<float>(filter.low * 0.5 * adsr(t, n.length, 0.006, 0.12, 0.7, 0.1));
  });
}

void flute(const Note &n, Signal &out, Rng &rng) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  dsp::Svf breath;
  // A narrow band one octave above the note gives the breath noise a pitch related to the tone.
  breath.set(f * 2.0, 0.85, out.rate());
  play(out, n, n.length + 0.15, [&](double t, [[maybe_unused]] bool control) {
    // Vibrato depth is 0 until 0.2 s and full from 0.5 s, so short notes stay straight.
    const double depth = std::min(1.0, std::max(0.0, (t - 0.2) / 0.3));
    phase += f * (1.0 + 0.18 * depth * std::sin(dsp::kTwoPi * 5.0 * t) * kSemitone) / out.rate();
    breath.process(rng.bipolar());
    const double tone = dsp::sine(phase) + 0.18 * dsp::sine(2 * phase) + 0.06 * dsp::sine(3 * phase);
    // A burst of breath at the start that settles to a faint constant hiss.
    const double chiff = 0.3 * decay(t, 0.04) + 0.035;
    return static_cast<float>((tone * 0.45 + breath.band * chiff) * adsr(t, n.length, 0.05, 0.1, 0.85, 0.12));
  });
}

void organ(const Note &n, Signal &out) {
  // Entries pair by index with levels, and the loop below runs to a literal 5, so the three must
  // change together.
  static const double partials[] = {1, 2, 3, 4, 6};
  static const double levels[] = {1.0, 0.55, 0.3, 0.22, 0.12};
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  play(out, n, n.length + 0.07, [&](double t, [[maybe_unused]] bool control) {
    phase += f * (1.0 + 0.002 * std::sin(dsp::kTwoPi * 4.3 * t)) / out.rate();
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += levels[i] * dsp::sine(partials[i] * phase);
    // Only ever lowers the level, between 0.88 and 1, so tremolo cannot raise the peak.
    const double tremolo = 1.0 - 0.12 * (0.5 + 0.5 * std::sin(dsp::kTwoPi * 6.2 * t));
    return static_cast<float>(sum * 0.22 * tremolo * adsr(t, n.length, 0.008, 0.05, 0.9, 0.06));
  });
}

// Two-operator FM with a decaying index: the core of the struck metal and wood.
void fm(const Note &n, Signal &out, double ratio, double index, double indexDecay, double ampDecay,
        double seconds, double level) {
  const double f = dsp::noteFrequency(n.pitch);
  double carrier = 0;
  double modulator = 0;
  // Separate envelopes let the overtones fade at a different speed from the loudness, so the tone
  // grows purer as it rings.
  Fall brightness(indexDecay, out.rate()), loudness(ampDecay, out.rate());
  play(out, n, seconds, [&](double t, [[maybe_unused]] bool control) {
    modulator += f * ratio / out.rate();
    const double i = index * brightness.next();
    carrier += f / out.rate();
    // The index is in radians while sine takes cycles, hence the division by kTwoPi.
    const double value = dsp::sine(carrier + i * dsp::sine(modulator) / dsp::kTwoPi);
    // A linear ramp over the last quarter: for a 2.8 s note it starts at 2.1 s and is at 0.5 by
    // 2.45 s.
    const double tail = std::min(1.0, (seconds - t) / (0.25 * seconds));  // no cut at the end
    return static_cast<float>(value * level * loudness.next() * strike(t) * tail);
  });
}

void marimba(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  // The upper partials fade 10 to 35 times faster than the body, so they are heard as the mallet's
  // knock. After the one second played, the body is down to about 3%.
  Fall bodyFall(0.28, out.rate()), malletFall(0.025, out.rate()), clickFall(0.008, out.rate());
  play(out, n, 1.0, [&](double t, [[maybe_unused]] bool control) {
    phase += f / out.rate();
    const double body = dsp::sine(phase) * bodyFall.next();
    const double mallet = dsp::sine(4.0 * phase) * 0.5 * malletFall.next() + dsp::sine(10.0 * phase) * 0.15 * clickFall.next();
    return static_cast<float>((body + mallet) * 0.5 * strike(t));
  });
}

void kalimba(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  Fall bodyFall(0.45, out.rate()), tineFall(0.03, out.rate());
  play(out, n, 1.4, [&](double t, [[maybe_unused]] bool control) {
    phase += f / out.rate();
    const double body = dsp::sine(phase) * bodyFall.next();
    // The phase must not be wrapped to 0..1 in this lambda: 5.4 times a whole cycle is not whole,
    // so each wrap would click.
    const double tine = dsp::sine(5.4 * phase) * 0.35 * tineFall.next();
    return static_cast<float>((body + tine) * 0.5 * strike(t));
  });
}

void pluck(const Note &n, Signal &out, Rng &rng) {
  const double f = dsp::noteFrequency(n.pitch);
  // The delay line's length sets the pitch: 440 Hz at a rate of 44100 gives 100 frames. The
  // minimum of 2 keeps index and next on different samples.
  const auto period = static_cast<size_t>(std::max(2.0, std::round(out.rate() / f)));
  std::vector<float> line(period);
  float previous = 0;
  for (float &s : line) {  // a soft, low-passed burst: less scratch, more string
    previous = 0.5f * previous + 0.5f * rng.bipolar();
    s = previous;
  }
  size_t index = 0;
  const double ring = std::min(n.length + 0.3, 2.0);
  play(out, n, ring, [&](double t, [[maybe_unused]] bool control) {
    const size_t next = (index + 1) % period;
    const float value = line[index];
    // Averaging neighbours dulls the string a little on each trip round the line, and 0.498 in
    // place of 0.5 also takes off 0.4% so that low tones die away too.
    line[index] = 0.498f * (line[index] + line[next]);
    index = next;
    // Damping starts at decay(0) = 1, so releasing the string makes no step in level.
    const double damp = t > n.length ? decay(t - n.length, 0.08) : 1.0;
    return static_cast<float>(value * 0.8 * damp);
  });
}

void bass(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  dsp::Svf filter;
  play(out, n, n.length + 0.06, [&](double t, [[maybe_unused]] bool control) {
    const double dt = f / out.rate();
    phase += dt;
    // The cutoff closes from 6.8 times the note's frequency towards 1.8 times.
    if (control) filter.set(f * (1.8 + 5.0 * decay(t, 0.07)), 0.15, out.rate());
    // Saw and sine read the same phase, so their fundamentals keep a fixed relation and never
    // beat.
    filter.process(dsp::saw(phase, dt) * 0.6f + dsp::sine(phase) * 0.7f);
    return static_cast<float>(filter.low * 0.8 * adsr(t, n.length, 0.004, 0.15, 0.75, 0.05));
  });
}

void tuba(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  dsp::Svf filter;
  play(out, n, n.length + 0.08, [&](double t, [[maybe_unused]] bool control) {
    const double dt = f / out.rate();
    phase += dt;
    // Computed before the filter is set because it drives both loudness and cutoff, which moves
    // between 1.5 and 4 times the note's frequency: louder is also brighter.
    const double swell = adsr(t, n.length, 0.03, 0.1, 0.8, 0.07);
    if (control) filter.set(f * (1.5 + 2.5 * swell), 0.1, out.rate());
    filter.process(dsp::saw(phase, dt));
    return static_cast<float>(filter.low * 0.9 * swell);
  });
}

void acidBass(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  dsp::Svf filter;
  play(out, n, n.length + 0.05, [&](double t, [[maybe_unused]] bool control) {
    const double dt = f / out.rate();
    phase += dt;
    // The cap matters for high notes: at 440 Hz the sweep would open at 15.5 * 440 = 6820 Hz and
    // is held to 6000.
    if (control) filter.set(std::min(6000.0, f * (1.5 + 14.0 * decay(t, 0.09))), 0.75, out.rate());
    filter.process(dsp::saw(phase, dt));
    // Limiting comes before the envelope, so the resonant peaks are bent by the same amount while
    // the note fades.
    return static_cast<float>(dsp::softLimit(filter.low * 0.9f, 0.5f, 0.8f) * adsr(t, n.length, 0.003, 0.2, 0.6, 0.04));
  });
}

void pad(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  // The outer saws sit 7 cents below and above the note, which makes the three beat slowly.
  const double ratios[] = {std::pow(2.0, -0.07 / 12.0), 1.0, std::pow(2.0, 0.07 / 12.0)};
  // Staggered start phases keep the three jumps from landing on the same first frames.
  double phases[] = {0.0, 0.31, 0.67};
  dsp::Svf filter;
  play(out, n, n.length + 0.6, [&](double t, [[maybe_unused]] bool control) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
      const double dt = f * ratios[i] / out.rate();
      phases[i] += dt;
      sum += dsp::saw(phases[i], dt);
    }
    // Uses n.start + t, the time in the tune, so notes of one chord and notes that follow share a
    // single 4 s sweep between 400 and 1400 Hz.
    if (control) filter.set(900.0 + 500.0 * std::sin(dsp::kTwoPi * 0.25 * (n.start + t)), 0.1, out.rate());
    filter.process(static_cast<float>(sum / 3.0));
    return static_cast<float>(filter.low * 0.5 * adsr(t, n.length, 0.35, 0.3, 0.8, 0.55));
  });
}

void kick(const Note &n, Signal &out, Rng &rng) {
  double phase = 0;
  play(out, n, 0.4, [&](double t, [[maybe_unused]] bool control) {
    // The pitch drops from 158 Hz towards 48 Hz; the note's own pitch is not used.
    phase += (48.0 + 110.0 * decay(t, 0.035)) / out.rate();
    // Fades to zero by 4 ms, so the noise stops without an edge.
    const double click = t < 0.004 ? rng.bipolar() * 0.25 * (1 - t / 0.004) : 0.0;
    return static_cast<float>((dsp::sine(phase) * decay(t, 0.16) + click) * 0.95 * strike(t, 0.001));
  });
}

void snare(const Note &n, Signal &out, Rng &rng) {
  double phase = 0;
  dsp::Svf noise;
  noise.set(3200, 0.2, out.rate());
  play(out, n, 0.3, [&](double t, [[maybe_unused]] bool control) {
    phase += (180.0 + 60.0 * decay(t, 0.01)) / out.rate();
    noise.process(rng.bipolar());
    const double body = dsp::sine(phase) * 0.55 * decay(t, 0.045);
    // Noise outlasts the drum body, with a time constant of 0.09 s against 0.045 s.
    const double rattle = (noise.band + noise.high * 0.5) * 0.75 * decay(t, 0.09);
    return static_cast<float>((body + rattle) * 0.7 * strike(t, 0.001));
  });
}

void hat(const Note &n, Signal &out, Rng &rng, double ring) {
  dsp::Svf filter;
  filter.set(7500, 0.3, out.rate());
  Fall fall(ring, out.rate());
  // Six time constants leave about 0.25% of the level, so the cut is inaudible: 72 ms for a ring
  // of 0.012 and 420 ms for 0.07.
  play(out, n, ring * 6, [&](double t, [[maybe_unused]] bool control) {
    filter.process(rng.bipolar());
    return static_cast<float>(filter.high * 0.45 * fall.next() * strike(t, 0.0008));
  });
}

void shaker(const Note &n, Signal &out, Rng &rng) {
  dsp::Svf filter;
  filter.set(5500, 0.4, out.rate());
  play(out, n, 0.12, [&](double t, [[maybe_unused]] bool control) {
    filter.process(rng.bipolar());
    // The 18 ms rise is itself the soft start, so strike is not needed; both branches give 1 where
    // they meet.
    const double envelope = t < 0.018 ? t / 0.018 : decay(t - 0.018, 0.025);
    return static_cast<float>(filter.band * 0.5 * envelope);
  });
}

void tom(const Note &n, Signal &out, Rng &rng) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  dsp::Svf skin;
  skin.set(f * 6, 0.3, out.rate());
  play(out, n, 0.6, [&](double t, [[maybe_unused]] bool control) {
    // Starts at 1.5 times the note's pitch and sinks to it, like a skin relaxing after the blow.
    phase += f * (1.0 + 0.5 * decay(t, 0.04)) / out.rate();
    skin.process(rng.bipolar());
    const double hit = skin.band * 0.3 * decay(t, 0.012);
    return static_cast<float>((dsp::sine(phase) * decay(t, 0.17) + hit) * 0.8 * strike(t, 0.001));
  });
}

void conga(const Note &n, Signal &out, Rng &rng) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  play(out, n, 0.35, [&](double t, [[maybe_unused]] bool control) {
    phase += f * (1.0 + 0.25 * decay(t, 0.015)) / out.rate();
    // Unfiltered noise that is nearly gone after 10 ms, leaving only the pitched skin.
    const double slap = rng.bipolar() * 0.15 * decay(t, 0.003);
    return static_cast<float>((dsp::sine(phase) * decay(t, 0.09) + slap) * 0.75 * strike(t, 0.0008));
  });
}

void woodBlock(const Note &n, Signal &out) {
  const double f = dsp::noteFrequency(n.pitch);
  double phase = 0;
  play(out, n, 0.12, [&](double t, [[maybe_unused]] bool control) {
    phase += f / out.rate();
    // The second partial is not a multiple of the first, which gives a knock more than a note.
    const double tone = dsp::sine(phase) + 0.4 * dsp::sine(2.76 * phase);
    return static_cast<float>(tone * 0.45 * decay(t, 0.022) * strike(t, 0.0008));
  });
}

void clap(const Note &n, Signal &out, Rng &rng) {
  dsp::Svf filter;
  filter.set(1400, 0.45, out.rate());
  play(out, n, 0.3, [&](double t, [[maybe_unused]] bool control) {
    filter.process(rng.bipolar());
    // One longer tail lies under three short bursts, at 0, 11 and 23 ms, that imitate several
    // hands. Each burst has sunk to about 16% or less when the next begins, so they stay distinct.
    double envelope = decay(t, 0.07) * 0.6;
    for (double burst : {0.0, 0.011, 0.023})
      if (t >= burst) envelope += decay(t - burst, 0.006);
    return static_cast<float>(filter.band * 0.6 * envelope * strike(t, 0.0008));
  });
}

void crash(const Note &n, Signal &out, Rng &rng) {
  dsp::Svf filter;
  filter.set(6000, 0.1, out.rate());
  Fall fall(0.55, out.rate());
  play(out, n, 2.2, [&](double t, [[maybe_unused]] bool control) {
    filter.process(rng.bipolar());
    // High and band outputs are mixed to keep some body around 6 kHz under the hiss; after 2.2 s,
    // four time constants, about 2% of the level remains.
    return static_cast<float>((filter.high * 0.7 + filter.band * 0.3) * 0.35 * fall.next() * strike(t, 0.001));
  });
}

}  // namespace

void Instruments::render(Instrument instrument, const Note &note, Signal &out, uint32_t seed) {
  // The unsigned product wraps, which is well defined, and spreads neighbouring seeds far apart.
  // The same seed repeats the same noise; voices that take no rng ignore it.
  Rng rng(seed * 2654435761u + 12345u);
  switch (instrument) {
    case Instrument::PulseLead: return pulseLead(note, out);
    case Instrument::Flute: return flute(note, out, rng);
    case Instrument::Organ: return organ(note, out);
    // A ratio of 3.5 puts sidebands at 2.5 and 4.5 times the note, off its harmonics, while the
    // 4.0 of Glass keeps them on whole multiples.
    case Instrument::Bell: return fm(note, out, 3.5, 2.2, 0.5, 0.7, 2.8, 0.35);
    case Instrument::Glass: return fm(note, out, 4.0, 1.6, 0.12, 0.45, 1.6, 0.35);
    case Instrument::Marimba: return marimba(note, out);
    case Instrument::Kalimba: return kalimba(note, out);
    case Instrument::Pluck: return pluck(note, out, rng);
    case Instrument::Bass: return bass(note, out);
    case Instrument::Tuba: return tuba(note, out);
    case Instrument::AcidBass: return acidBass(note, out);
    case Instrument::Pad: return pad(note, out);
    case Instrument::Kick: return kick(note, out, rng);
    case Instrument::Snare: return snare(note, out, rng);
    case Instrument::HiHat: return hat(note, out, rng, 0.012);
    case Instrument::OpenHat: return hat(note, out, rng, 0.07);
    case Instrument::Shaker: return shaker(note, out, rng);
    case Instrument::Tom: return tom(note, out, rng);
    case Instrument::Conga: return conga(note, out, rng);
    case Instrument::WoodBlock: return woodBlock(note, out);
    case Instrument::Clap: return clap(note, out, rng);
    case Instrument::Crash: return crash(note, out, rng);
  }
}
