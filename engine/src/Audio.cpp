// Music and sound effects: remembers what plays and at which volume, hands
// the sound to the backend's audio device (none in headless runs) and writes
// every call that a player would hear to the event log.
#include "engine/Audio.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "SoundCheck.h"
#include "backend/Backend.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Utils.h"

namespace engine {

namespace {

// The one audio state of the process (Audio is a singleton).
struct AudioState {
    std::string currentMusic;  // the last music played, until stopped
    bool musicLoops = true;
    bool musicPlaying = false;
    // While the sounds are still on their way (a page fetches them after its
    // first frame), what the game preloaded meanwhile, music and effects.
    bool soundsArriving = false;
    std::vector<std::pair<bool, std::string>> preloadedMeanwhile;
    float musicVolume = 100;    // 0..100, as the game passes it
    float effectsVolume = 100;  // 0..100
};

AudioState& state() {
    static AudioState s;
    return s;
}

Backend* device() { return Director::getInstance().backend(); }

// The sound's file: the one named, else its compressed form beside it (the
// page carries each sound as Ogg Vorbis where the desktop has WAV).
std::string soundFile(const std::string& file) {
    const Files& files = Files::getInstance();
    std::string path = files.fullPathForFilename(file);
    constexpr std::string_view kWav = ".wav";
    if (path.empty() && file.size() > kWav.size() && file.compare(file.size() - kWav.size(), kWav.size(), kWav) == 0)
        path = files.fullPathForFilename(file.substr(0, file.size() - kWav.size()) + ".ogg");
    return path;
}

// The asset's full path when the device may be given the sound; empty when
// the file is found nowhere or its header is damaged (the call is then still
// logged but the device is not bothered with it). Each sound's header is
// checked once, and a missing or damaged sound is reported once, not on
// every play; a sound still on its way is not missing.
std::string resolve(const std::string& file) {
    std::string path = soundFile(file);
    static std::set<std::string> reported;
    if (path.empty()) {
        if (!state().soundsArriving && reported.insert(file).second)
            std::fprintf(stderr, "sound file not found: %s\n", file.c_str());
        return path;
    }
    static std::map<std::string, bool> playable;  // full path -> header checked and sound
    auto [verdict, firstTime] = playable.try_emplace(path, false);
    if (firstTime) {
        std::string why;
        verdict->second = isPlayableSound(Files::getInstance().getStringFromFile(path), why);
        if (!verdict->second) std::fprintf(stderr, "sound %s is damaged (%s): it stays silent\n", file.c_str(), why.c_str());
    }
    return verdict->second ? path : std::string();
}

float clampVolume(float v) { return std::clamp(v, 0.0f, 100.0f); }

std::string volumeText(float v) { return format("%g", v); }

void logMusic(const std::string& action, const std::string& file = {}) {
    if (file.empty())
        EventLog::getInstance().write("music", {{"action", action}});
    else
        EventLog::getInstance().write("music", {{"action", action}, {"file", file}});
}

}  // namespace

Audio& Audio::getInstance() {
    static Audio audio;
    return audio;
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    EventLog::getInstance().write("preload", {{"kind", "music"}, {"file", file}});
    if (state().soundsArriving) state().preloadedMeanwhile.emplace_back(true, file);
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadMusic(path);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioState& s = state();
    s.currentMusic = file;
    s.musicLoops = loop;
    s.musicPlaying = true;
    logMusic("play", file);
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->playMusic(path, loop);
}

void Audio::pauseBackgroundMusic() {
    state().musicPlaying = false;
    logMusic("pause");
    if (Backend* b = device()) b->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    AudioState& s = state();
    // Resuming brings back the music that was paused; with none, nothing plays.
    s.musicPlaying = !s.currentMusic.empty();
    logMusic("resume");
    if (Backend* b = device()) b->resumeMusic();
}

void Audio::stopBackgroundMusic() {
    AudioState& s = state();
    s.musicPlaying = false;
    s.currentMusic.clear();
    logMusic("stop");
    if (Backend* b = device()) b->stopMusic();
}

bool Audio::isBackgroundMusicPlaying() const { return state().musicPlaying; }

void Audio::setBackgroundMusicVolume(float volume0to100) {
    float v = clampVolume(volume0to100);
    state().musicVolume = v;
    EventLog::getInstance().write("music", {{"action", "volume"}, {"volume", volumeText(v)}});
    if (Backend* b = device()) b->setMusicVolume(v / 100.0f);
}

float Audio::getBackgroundMusicVolume() const { return state().musicVolume; }

void Audio::preloadEffect(const std::string& file) {
    EventLog::getInstance().write("preload", {{"kind", "effect"}, {"file", file}});
    if (state().soundsArriving) state().preloadedMeanwhile.emplace_back(false, file);
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadEffect(path);
}

void Audio::playEffect(const std::string& file) {
    EventLog::getInstance().write("sound", {{"file", file}});
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->playEffect(path);
}

void Audio::setEffectsVolume(float volume0to100) {
    float v = clampVolume(volume0to100);
    state().effectsVolume = v;
    EventLog::getInstance().write("effects-volume", {{"volume", volumeText(v)}});
    if (Backend* b = device()) b->setEffectsVolume(v / 100.0f);
}

float Audio::getEffectsVolume() const { return state().effectsVolume; }

void Audio::soundsArriveLater() { state().soundsArriving = true; }

void Audio::soundsArrived() {
    AudioState& s = state();
    if (!s.soundsArriving) return;
    s.soundsArriving = false;
    Backend* b = device();
    if (!b) return;
    for (const auto& [music, file] : s.preloadedMeanwhile) {
        const std::string path = resolve(file);
        if (path.empty()) continue;
        if (music)
            b->loadMusic(path);
        else
            b->loadEffect(path);
    }
    s.preloadedMeanwhile.clear();
    // The music the game started meanwhile plays now, or waits paused as the
    // game left it.
    if (s.currentMusic.empty()) return;
    const std::string path = resolve(s.currentMusic);
    if (path.empty()) return;
    b->playMusic(path, s.musicLoops);
    if (!s.musicPlaying) b->pauseMusic();
}

void Audio::prepareMusic(const std::string& file) {
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadMusic(path);
}

void Audio::prepareEffect(const std::string& file) {
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadEffect(path);
}

}  // namespace engine
