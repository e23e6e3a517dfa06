#pragma once
// Music and sound effects. Volumes arrive as 0..100 and are heard as fractions
// of full. Every call is also written to the event log, so headless runs
// (no sound device) still show what a player would hear.
#include <string>

namespace engine {

class Audio {
public:
    static Audio& getInstance();
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume0to100);
    float getBackgroundMusicVolume() const;
    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);  // once, pitch 1, pan 0, gain 1
    void setEffectsVolume(float volume0to100);
    float getEffectsVolume() const;

    // A host that brings the sounds after the game has started (a page fetches
    // them after its first frame) says so at start, and says when they are in:
    // meanwhile a missing sound is not reported, and once they are in, what
    // the game preloaded is loaded and its music plays (or waits paused).
    void soundsArriveLater();
    void soundsArrived();

    // Readies a sound before the game asks for it: its file is checked, the
    // sound device opened and the sound loaded, with nothing written to the
    // event log, so that the game's own preload or play of it later finds it
    // ready. For screens that have frames to spare while the next one's
    // sounds wait (the splash before the title).
    void prepareMusic(const std::string& file);
    void prepareEffect(const std::string& file);
};

}  // namespace engine
