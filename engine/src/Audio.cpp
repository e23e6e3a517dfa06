// Music and sound effects: remembers what plays and at which volume, hands
// the sound to the backend's audio device (none in headless runs) and writes
// every call that a player would hear to the event log.
#include "engine/Audio.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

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
    bool musicPlaying = false;
    float musicVolume = 100;    // 0..100, as the game passes it
    float effectsVolume = 100;  // 0..100
};

AudioState& state() {
    static AudioState s;
    return s;
}

Backend* device() { return Director::getInstance().backend(); }

// The asset's full path when the device may be given the sound; empty when
// the file is found nowhere or its header is damaged (the call is then still
// logged but the device is not bothered with it). Each sound's header is
// checked once, and a missing or damaged sound is reported once, not on
// every play.
std::string resolve(const std::string& file) {
    std::string path = Files::getInstance().fullPathForFilename(file);
    static std::set<std::string> reported;
    if (path.empty()) {
        if (reported.insert(file).second) std::fprintf(stderr, "sound file not found: %s\n", file.c_str());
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
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadMusic(path);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioState& s = state();
    s.currentMusic = file;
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

void Audio::prepareMusic(const std::string& file) {
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadMusic(path);
}

void Audio::prepareEffect(const std::string& file) {
    std::string path = resolve(file);
    if (Backend* b = device(); b && !path.empty()) b->loadEffect(path);
}

}  // namespace engine
