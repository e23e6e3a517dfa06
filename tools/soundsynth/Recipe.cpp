/*
 * Reads the recipe text line by line and turns it into voices and timed notes. Definitions are
 * kept as raw words and expanded only when a play line uses them; each resulting token is then
 * split into loudness, length and pitch. Every voice has its own cursor in beats, so voices run
 * side by side while the play lines of one voice follow each other. Because lines take effect in
 * order, a voice, a definition or a tempo must come before the play lines that depend on it.
 */
#include "Recipe.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace soundsynth {

namespace {

// The whole string must be a number: "1.5" passes, "1.5x" does not. v is overwritten even on
// failure, so callers must not use it then.
bool toNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return *end == '\0';
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool parseWave(const std::string& s, Wave& w) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine}, {"square", Wave::Square},
                                                      {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    auto it = waves.find(s);
    if (it == waves.end()) return false;
    w = it->second;
    return true;
}

bool parseVoiceOption(const std::string& option, Voice& v) {
    const auto eq = option.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = option.substr(0, eq), value = option.substr(eq + 1);
    const auto colon = value.find(':');
    if (key == "vibrato") {
        return colon != std::string::npos && toNumber(value.substr(0, colon), v.vibratoHz) &&
               toNumber(value.substr(colon + 1), v.vibratoDepth);
    }
    if (key == "echo") {
        // Feedback stays below 0.95 so the repeats die away: at that limit echoTail in the synth
        // comes to 90 delays.
        return colon != std::string::npos && toNumber(value.substr(0, colon), v.echoDelay) &&
               toNumber(value.substr(colon + 1), v.echoFeedback) && v.echoDelay > 0 &&
               v.echoFeedback >= 0 && v.echoFeedback < 0.95;
    }
    // Picks the field to fill by key. An unknown key gives null and is refused, as is a negative
    // value.
    double* field = key == "vol"       ? &v.volume
                    : key == "attack"  ? &v.attack
                    : key == "decay"   ? &v.decay
                    : key == "sustain" ? &v.sustain
                    : key == "release" ? &v.release
                    : key == "duty"    ? &v.duty
                    : key == "lowpass" ? &v.lowpassHz
                                       : nullptr;
    return field && toNumber(value, *field) && *field >= 0;
}

// Expands @NAME and @NAME*N references, up to a sane depth.
bool expand(const std::vector<std::string>& tokens, const std::map<std::string, std::vector<std::string>>& defs,
            std::vector<std::string>& out, int depth, std::string& error) {
    // Also stops a definition that refers to itself, which would otherwise recurse without end.
    if (depth > 16) {
        error = "definitions nest too deep";
        return false;
    }
    for (const std::string& t : tokens) {
        if (t.empty() || t[0] != '@') {
            out.push_back(t);
            continue;
        }
        std::string name = t.substr(1);
        int times = 1;
        const auto star = name.find('*');
        if (star != std::string::npos) {
            // "@riff*3" gives the name riff and 3 repeats. atoi returns 0 for text that is no
            // number, which the check below refuses. Repeats multiply through nesting: @a*2 inside
            // a pattern played three times sounds six times.
            times = std::atoi(name.c_str() + star + 1);
            name = name.substr(0, star);
        }
        auto it = defs.find(name);
        if (it == defs.end() || times < 1) {
            error = "unknown pattern " + t;
            return false;
        }
        for (int k = 0; k < times; ++k)
            if (!expand(it->second, defs, out, depth + 1, error)) return false;
    }
    return true;
}

// Accepts x, a frequency or a note name. 0 is kept for the noise hit, so a written frequency must
// be above it. A note name such as C5 fails as a number and is then looked up.
bool parsePitch(const std::string& s, double& hz) {
    if (s == "x") {
        hz = 0;
        return true;
    }
    if (toNumber(s, hz)) return hz > 0;
    hz = noteFrequency(s);
    return hz > 0;
}

}  // namespace

double noteFrequency(const std::string& name) {
    static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    // Counted from C, because octave numbers change at C and not at A.
    int n = semitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') n += 1, ++i;
    else if (name[i] == 'b') n -= 1, ++i;
    if (i >= name.size()) return 0;
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + i, &end, 10);
    // Refuses both trailing text and a missing octave number.
    if (*end != '\0' || end == name.c_str() + i) return 0;
    // A4 gives 5 * 12 + 9 = 69, the reference at 440 Hz. Bb3 gives 4 * 12 + 10 = 58, eleven
    // semitones lower, about 233 Hz. Cb4 gives 59, the same as B3.
    const int midi = int((octave + 1) * 12 + n);
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool parseRecipe(const std::string& text, Recipe& out, std::string& error) {
    out = Recipe{};
    std::map<std::string, std::vector<std::string>> defs;
    std::map<std::string, double> cursor;  // beats, per voice
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        // why may be error itself, as when expand fails; the full text is built before it is
        // assigned.
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // '#' starts a comment at the start of a line or after a blank; inside
        // a word it is a sharp (F#4).
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.erase(i);
                break;
            }
        }
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        if (cmd == "tempo") {
            if (w.size() != 2 || !toNumber(w[1], out.tempo) || out.tempo <= 0) return fail("tempo needs beats per minute");
        } else if (cmd == "loop") {
            out.loop = true;
        } else if (cmd == "peak") {
            if (w.size() != 2 || !toNumber(w[1], out.peak) || out.peak <= 0 || out.peak > 1)
                return fail("peak needs a fraction from 0 to 1");
        } else if (cmd == "voice") {
            if (w.size() < 3) return fail("voice needs a name and a wave");
            Voice v;
            if (!parseWave(w[2], v.wave)) return fail("unknown wave " + w[2]);
            for (std::size_t i = 3; i < w.size(); ++i)
                if (!parseVoiceOption(w[i], v)) return fail("bad voice option " + w[i]);
            // Notes refer to their voice by name, so a later line with the same name also changes
            // the notes already read.
            out.voices[w[1]] = v;
        } else if (cmd == "define") {
            if (w.size() < 3) return fail("define needs a name and notes");
            defs[w[1]] = std::vector<std::string>(w.begin() + 2, w.end());
        } else if (cmd == "play") {
            if (w.size() < 3) return fail("play needs a voice and notes");
            // render looks voices up with at(), which throws on an unknown name, so each note must
            // have a known voice.
            if (!out.voices.count(w[1])) return fail("unknown voice " + w[1]);
            std::vector<std::string> tokens;
            if (!expand(std::vector<std::string>(w.begin() + 2, w.end()), defs, tokens, 0, error))
                return fail(error);
            // Starts at 0 for a voice's first play line and carries on from there on later ones.
            double& beat = cursor[w[1]];
            const double secondsPerBeat = 60.0 / out.tempo;
            for (const std::string& t : tokens) {
                std::string body = t;
                double loudness = 1;
                const auto at = body.find('@');
                if (at != std::string::npos) {
                    if (!toNumber(body.substr(at + 1), loudness)) return fail("bad loudness in " + t);
                    body.erase(at);
                }
                const auto slash = body.find('/');
                double beats = 0;
                if (slash == std::string::npos || !toNumber(body.substr(slash + 1), beats) || beats <= 0)
                    return fail("note " + t + " needs a length, as in C5/1");
                const std::string pitch = body.substr(0, slash);
                // A rest adds no note but still moves the cursor and counts towards the length.
                if (pitch != "r") {
                    std::stringstream chord(pitch);
                    for (std::string part; std::getline(chord, part, '+');) {
                        Note n;
                        n.voice = w[1];
                        // The notes of a chord share one start; the cursor moves once, after all
                        // of them.
                        n.start = beat * secondsPerBeat;
                        n.length = beats * secondsPerBeat;
                        n.loudness = loudness;
                        const auto arrow = part.find('>');
                        if (!parsePitch(part.substr(0, arrow), n.freq)) return fail("bad pitch in " + t);
                        if (arrow != std::string::npos && !parsePitch(part.substr(arrow + 1), n.slideTo))
                            return fail("bad slide in " + t);
                        out.notes.push_back(n);
                    }
                }
                beat += beats;
                // Covers held time only. Release and echo are left to render, which in a loop
                // wraps them round.
                out.length = std::max(out.length, beat * secondsPerBeat);
            }
        } else {
            return fail("unknown command " + cmd);
        }
    }
    if (out.notes.empty()) {
        error = "the recipe plays no note";
        return false;
    }
    return true;
}

}  // namespace soundsynth
