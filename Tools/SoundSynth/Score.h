#pragma once

// A parsed score: the instruments, every note placed in beats, and the settings for the whole sound. Plain
// data, made by ScoreParser and drawn by Synthesizer; docs/assets.md describes the text it comes from.

#include <cstddef>
#include <string>
#include <vector>

namespace soundsynth {

constexpr int kSampleRate = 44100;

enum class Timbre { Sine, Triangle, Pluck, Bell, Noise };

// Times in seconds, sustain as a level from 0 to 1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.15;
  double sustain = 0.7;
  double release = 0.08;
};

struct Instrument {
  std::string name;
  Timbre timbre = Timbre::Sine;
  Envelope envelope;
  double gain = 1.0;     // linear, from decibels in the score
  double ratio = 3.5;    // bell: modulator frequency over the note's
  double index = 2.0;    // bell: modulation depth at the strike
  double vibrato = 0.0;  // sine and triangle: depth in cents
  double bright = 0.5;   // pluck: how many overtones ring, 0 to 1
  double q = 2.0;        // noise: the band's sharpness around the note
};

struct Note {
  size_t instrument = 0;  // index into Score::instruments
  double start = 0;       // beats
  double length = 0;      // beats
  double frequency = 0;   // hertz
  double velocity = 1.0;  // 0 to 1
};

struct Score {
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  double beats = 0;       // where the longest part ends: a loop's length
  double tempo = 120;     // quarter notes a minute
  double level = -16;     // loudness of the loud passages, dBFS (see Loudness.h)
  double peak = -1;       // no sample goes above this, dBFS
  double fade = 0.03;     // seconds of fade-out at the end; a loop has none
  bool loop = false;      // the end joins the start, and the tails wrap round into it
  double echoDelay = 0;   // seconds; 0 for none
  double echoAmount = 0;  // level of each repeat relative to the one before

  double secondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace soundsynth
