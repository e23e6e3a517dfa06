#pragma once
// A sound recipe: voices (a waveform with an envelope) and the notes each
// voice plays, read from a small text format:
//
//   tempo 120                   beats per minute (default 60: a beat is a second)
//   loop                        the piece repeats: what rings past the end
//                               sounds again at the start, so it loops without a click
//   peak 0.8                    loudest sample as a fraction of full scale
//   voice NAME WAVE [vol=V] [attack=S] [decay=S] [sustain=L] [release=S]
//         [duty=D] [vibrato=HZ:DEPTH] [lowpass=HZ] [echo=SECONDS:FEEDBACK]
//                               WAVE: sine, square, triangle, saw, noise
//   define NAME TOKENS...       a named run of notes, used as @NAME (or @NAME*3)
//   play NAME TOKENS...         appends notes to the voice's own time line
//
// Note tokens: C5/1 (note, octave, length in beats), C#4/0.5, Bb3/2, r/1 (rest),
// C5>G5/0.25 (slides from C5 to G5), C4+E4+G4/2 (a chord), x/0.5 (a hit for a
// noise voice), 440/1 (a frequency in Hz). A '#' after a blank starts a comment. A trailing @0.5 sets the note's
// loudness, as in C5/1@0.5.
#include <map>
#include <string>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Voice {
    Wave wave = Wave::Sine;
    double volume = 0.5;
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
    double duty = 0.5;
    double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
    double lowpassHz = 0;                    // 0: no filter
    double echoDelay = 0, echoFeedback = 0;  // repeats every delay, each quieter by the feedback
};

struct Note {
    std::string voice;
    double start = 0;     // seconds
    double length = 0;    // seconds the note is held, before its release
    double freq = 0;      // Hz (0 for a noise hit)
    double slideTo = 0;   // Hz at the end of the note, 0 for none
    double loudness = 1;
};

struct Recipe {
    double tempo = 60;
    bool loop = false;
    double peak = 0.8;
    double length = 0;  // seconds: the longest voice's time line
    std::map<std::string, Voice> voices;
    std::vector<Note> notes;
};

// Parses a recipe. False, with the line number in `error`, on a bad line.
bool parseRecipe(const std::string& text, Recipe& out, std::string& error);

// Frequency of a note name such as "A4" (440 Hz) or "C#5"; 0 when not a note.
double noteFrequency(const std::string& name);

}  // namespace soundsynth
