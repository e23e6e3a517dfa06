/*
 * Checks that the game's sound calls are written to the event log and passed on to the audio
 * device. The tests call the shared audio object and then compare two records: the log file, which
 * keeps the names the game used, and the headless backend's list of calls, which shows what the
 * device was given. The two differ on purpose for sounds that are missing, damaged or not yet
 * there: the call is logged but the device hears nothing of it. Files, log and backend are shared
 * services and must be set up before a sound is played.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ScratchFolder.h"
#include "WavBytes.h"
#include "backend/HeadlessBackend.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Files.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("assets/Audio/collected.wav", wavBytes());
        folder.write("assets/Audio/music.wav", wavBytes());
        Files::getInstance().setSearchRoots({folder.file("assets")});
        EventLog::getInstance().open(folder.file("log.jsonl"));
        Director::getInstance().setBackend(&backend);
    }
    // The music is stopped while the backend is still attached. The director must then let go of
    // the backend, which is a member of this fixture and is destroyed with it.
    void TearDown() override {
        Audio::getInstance().stopBackgroundMusic();
        Director::getInstance().setBackend(nullptr);
        EventLog::getInstance().open("");
    }
    // The log is read while it is still open, so entries must reach the file as the calls are
    // made.
    std::vector<std::string> logLines() {
        std::ifstream in(folder.file("log.jsonl"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Compares the whole recorded call, arguments included, so the expected text must match the
    // backend's wording exactly.
    bool deviceHeard(const std::string& call) {
        for (const auto& c : backend.audioCalls())
            if (c == call) return true;
        return false;
    }

    ScratchFolder folder{"audio_test"};
    HeadlessBackend backend{false};
    Audio& audio = Audio::getInstance();
};

TEST_F(AudioTest, EveryHeardCallIsLoggedAndReachesTheDeviceWithFullPathsAndFractions) {
    audio.playBackgroundMusic("Audio/music.wav", true);
    // The game gives volumes from 0 to 100 and the device takes 0 to 1: the log says 50, the
    // device gets 0.5.
    audio.setBackgroundMusicVolume(50);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.playEffect("Audio/collected.wav");
    audio.setEffectsVolume(25);

    auto lines = logLines();
    // Must stop the test on a mismatch, since the loop below uses the line index on the six
    // expected texts.
    ASSERT_EQ(lines.size(), 6u);
    const char* expected[] = {
        R"("event": "music", "action": "play", "file": "Audio/music.wav"})",
        R"("event": "music", "action": "volume", "volume": "50"})",
        R"("event": "music", "action": "pause"})",
        R"("event": "music", "action": "resume"})",
        R"("event": "sound", "file": "Audio/collected.wav"})",
        R"("event": "effects-volume", "volume": "25"})",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].rfind("{\"frame\": ", 0), 0u) << lines[i];
    }

    EXPECT_TRUE(deviceHeard("playMusic " + folder.file("assets/Audio/music.wav") + " loop"));
    EXPECT_TRUE(deviceHeard("setMusicVolume 0.5"));
    EXPECT_TRUE(deviceHeard("playEffect " + folder.file("assets/Audio/collected.wav")));
    EXPECT_TRUE(deviceHeard("setEffectsVolume 0.25"));
}

// A page fetches its sounds, as Ogg Vorbis, after its first frame: the game
// asks for them by their WAV names meanwhile, and once they are in, the
// device gets what was preloaded and the music, paused as the game left it.
TEST_F(AudioTest, SoundsThatArriveLaterAreFoundInTheirCompressedFormAndTheMusicFollows) {
    audio.soundsArriveLater();
    audio.preloadEffect("Audio/late_pop.wav");
    audio.playBackgroundMusic("Audio/late_music.wav", false);
    audio.pauseBackgroundMusic();
    audio.playEffect("Audio/late_pop.wav");
    // As long as the files are awaited, neither the preload, the music nor the effect may get
    // through to the device.
    for (const auto& call : backend.audioCalls()) EXPECT_EQ(call.find("late_"), std::string::npos) << call;

    folder.write("assets/Audio/late_pop.ogg", oggBytes(1, 22050));
    folder.write("assets/Audio/late_music.ogg", oggBytes(2, 44100));
    audio.soundsArrived();
    const std::vector<std::string> calls(backend.audioCalls().begin(), backend.audioCalls().end());
    // Earlier calls do not matter here, just the last three and their order: the pause has to come
    // after the music starts, or the music would play on.
    const std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"loadEffect " + folder.file("assets/Audio/late_pop.ogg"),
                                              "playMusic " + folder.file("assets/Audio/late_music.ogg") + " once",
                                              "pauseMusic"}));
    audio.playEffect("Audio/late_pop.wav");
    EXPECT_TRUE(deviceHeard("playEffect " + folder.file("assets/Audio/late_pop.ogg")));
    // The WAV named is taken where it is there.
    audio.playEffect("Audio/collected.wav");
    EXPECT_TRUE(deviceHeard("playEffect " + folder.file("assets/Audio/collected.wav")));
}

TEST_F(AudioTest, PlayingStateFollowsPlayPauseResumeAndStop) {
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Resuming has an effect on paused music alone; before the first play and after a stop there
    // is nothing to resume.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing was ever played";
    audio.playBackgroundMusic("Audio/music.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, VolumesAreKeptInRangeAndMissingFilesAreStillLoggedButNotSent) {
    // Out of range values are moved to the nearest limit, 140 to 100 and -5 to 0, and the limited
    // value is what the device gets.
    audio.setBackgroundMusicVolume(140);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 100);
    audio.setEffectsVolume(-5);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0);
    EXPECT_TRUE(deviceHeard("setEffectsVolume 0"));

    audio.playEffect("Audio/missing.wav");
    EXPECT_NE(logLines().back().find("Audio/missing.wav"), std::string::npos);
    for (const auto& c : backend.audioCalls()) EXPECT_EQ(c.find("missing"), std::string::npos) << c;

    // Without any backend (early start, or tests of other parts) nothing breaks.
    Director::getInstance().setBackend(nullptr);
    audio.playBackgroundMusic("Audio/music.wav");
    audio.playEffect("Audio/collected.wav");
    // The playing state is kept by the audio object itself and not asked of the device, so it
    // holds without a backend.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

// A sound whose header would make the audio library divide by zero (here: no
// channels) is reported once and never handed to the device; the game's
// call is still logged, as a missing sound's is.
TEST_F(AudioTest, ADamagedSoundIsReportedOnceAndNeverReachesTheDevice) {
    WavHeader noChannels;
    noChannels.channels = 0;
    // The block size in a WAV header is channels times bytes per sample, so no channels means 0
    // here as well.
    noChannels.blockAlign = 0;
    folder.write("assets/Audio/broken.wav", wavBytes(noChannels));
    // Capturing starts before the first use of the file, as the single report may come from the
    // preload or any call after it.
    testing::internal::CaptureStderr();
    audio.preloadBackgroundMusic("Audio/broken.wav");
    audio.playBackgroundMusic("Audio/broken.wav", true);
    audio.playEffect("Audio/broken.wav");
    audio.playEffect("Audio/broken.wav");
    const std::string said = testing::internal::GetCapturedStderr();

    const std::string report = "sound Audio/broken.wav is damaged (it has 0 channels): it stays silent";
    const auto first = said.find(report);
    ASSERT_NE(first, std::string::npos) << said;
    // Searching on from just behind the first match finds a second report if there is one.
    EXPECT_EQ(said.find(report, first + 1), std::string::npos) << "reported more than once: " << said;
    for (const auto& call : backend.audioCalls()) EXPECT_EQ(call.find("broken"), std::string::npos) << call;
    EXPECT_NE(logLines().back().find("Audio/broken.wav"), std::string::npos);
}

}  // namespace
}  // namespace engine
