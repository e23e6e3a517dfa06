/*
 * Drives a real SdlBackend through SDL's dummy drivers and checks what comes out: the pixels of a
 * finished frame, the input events made from SDL's, and the mixer's state. In the window tests the
 * fixture opens a 64 x 32 view and empties the event queue, then each test pushes its own SDL
 * events and polls them back. The audio tests need no view and build a backend of their own.
 * Environment variables choose the drivers, so they are set before the backend that uses them
 * exists.
 */
#include "backend/SdlBackend.h"
#include "QuarterFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace engine {
namespace {

// SDL's dummy video driver with its software renderer: a real SdlBackend
// window and renderer without any display or graphics driver (the same
// renderer a desktop without acceleration falls back to). Machines whose SDL
// lacks the dummy driver skip these tests.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        backend = std::make_unique<SdlBackend>();
        // A skip here leaves SetUp at once and the test body is not run, but TearDown still is.
        if (!backend->openView("Sugar Trail test", 64, 32)) GTEST_SKIP() << "no dummy video driver";
        std::vector<InputEvent> startup;
        // Opening the window can queue events of its own; they are taken out here so that the
        // event counts in the tests hold just what was pushed.
        backend->pollEvents(startup);
    }
    void TearDown() override { backend.reset(); }

    // Queues the events in the order given and returns what one poll makes of them. The loop
    // copies each event because SDL_PushEvent wants a pointer to a non-const one.
    std::vector<InputEvent> deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        std::vector<InputEvent> out;
        backend->pollEvents(out);
        return out;
    }
    // Positions are window pixels with y down, as SDL reports them. Any type but motion is filled
    // in as an event of the left button.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // The modifiers stay zero, so the key counts as pressed with nothing held.
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }

    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, SoftwareRendererDrawsWithOurRasteriserAndReadsTheFinishedFrame) {
    Image frame;
    EXPECT_FALSE(backend->readFrame(frame)) << "no frame has been finished yet";
    drawQuarterFrame(*backend);
    // drawQuarterFrame leaves its frame open; readFrame has a picture to give once endFrame has
    // closed it.
    backend->endFrame();
    ASSERT_TRUE(backend->readFrame(frame));
    expectQuarterFrame(frame);
}

TEST_F(SdlBackendTest, MouseIsTheTouchInDesignUnitsAndBackKeysAreCodeSix) {
    // In a window of the view's own size the mapping is just a flip of y: (0, 32) becomes (0, 32 -
    // 32) = (0, 0), and (64, 0) becomes (64, 32). Of the seven events the first motion and the A
    // key vanish.
    auto events = deliver({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 0, 32),
                           mouse(SDL_MOUSEMOTION, 32, 16), mouse(SDL_MOUSEBUTTONUP, 64, 0),
                           key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_a)});
    ASSERT_EQ(events.size(), 5u) << "no touch without the button, no event for other keys";
    EXPECT_EQ(events[0].type, InputType::TouchDown);
    EXPECT_EQ(events[0].location, Vec2(0, 0));
    EXPECT_EQ(events[1].type, InputType::TouchMove);
    EXPECT_EQ(events[1].location, Vec2(32, 16));
    EXPECT_EQ(events[2].type, InputType::TouchUp);
    EXPECT_EQ(events[2].location, Vec2(64, 32));
    for (int i : {3, 4}) {
        EXPECT_EQ(events[i].type, InputType::KeyReleased);
        EXPECT_EQ(events[i].keyCode, 6);
    }
}

TEST_F(SdlBackendTest, ResizedWindowKeepsTheDesignSizeAndMapsTouchesThroughTheBars) {
    SDL_SetWindowSize(backend->window(), 128, 128);  // twice as wide: bars of 32 above and below
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The scale is 128 / 64 = 2 and the picture starts 32 rows down. (64, 64) gives x = 64 / 2 =
    // 32 and y = 32 - (64 - 32) / 2 = 16; (0, 96) is the picture's bottom edge, 32 - (96 - 32) / 2
    // = 0. The resize goes in ahead of the clicks.
    auto events = deliver({resized, mouse(SDL_MOUSEBUTTONDOWN, 64, 64), mouse(SDL_MOUSEBUTTONUP, 0, 96)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].location, Vec2(32, 16));
    EXPECT_EQ(events[1].location, Vec2(0, 0));
    // A letterboxed window draws the frame offscreen at design size, so it can be read.
    drawQuarterFrame(*backend);
    backend->endFrame();
    Image frame;
    ASSERT_TRUE(backend->readFrame(frame));
    expectQuarterFrame(frame);
}

TEST_F(SdlBackendTest, WindowLifecycleBecomesQuitBackgroundAndForeground) {
    SDL_Event minimised{}, restored{}, quit{};
    minimised.type = restored.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    quit.type = SDL_QUIT;
    // The first restore and the second minimise change nothing, so five window events come out as
    // three.
    auto events = deliver({restored, minimised, minimised, restored, quit});
    ASSERT_EQ(events.size(), 3u) << "a restore without a minimise is no foreground";
    EXPECT_EQ(events[0].type, InputType::Background);
    EXPECT_EQ(events[1].type, InputType::Foreground);
    EXPECT_EQ(events[2].type, InputType::Quit);
}

// A second of quiet 16-bit mono tone as a WAV file.
std::string writeToneWav(const std::string& name) {
    const int rate = 22050, samples = rate;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        // The sign changes every 50 samples, a square wave of 22050 / 100 = 220.5 Hz.
        int16_t v = static_cast<int16_t>((i / 50) % 2 ? 2000 : -2000);
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, plus 44100 bytes of samples.
    std::string wav = "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
                      u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
    // The process id keeps test processes running side by side off each other's file.
    auto path = (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << wav;
    return path;
}

TEST(SdlBackendAudioTest, MusicAndEffectsReachTheMixerAsFractionsOfFullVolume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing
    std::string tone = writeToneWav("tone.wav");
    // Declared outside the backend's block, so the file goes after the backend that plays it, also
    // when the test is skipped halfway.
    struct RemoveAtEnd {
        std::string path;
        ~RemoveAtEnd() { std::filesystem::remove(path); }
    } cleanup{tone};
    {
        SdlBackend backend;
        backend.setMusicVolume(0.5f);
        backend.playMusic(tone, true);
        // Mix_QuerySpec returns 0 while no device is open, so it is asked after playMusic has
        // given the backend a reason to open one.
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no dummy audio driver";
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        // A volume of -1 only asks for the present one; half of 128 is 64.
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
        backend.pauseMusic();
        EXPECT_EQ(Mix_PausedMusic(), 1);
        backend.resumeMusic();
        EXPECT_EQ(Mix_PausedMusic(), 0);
        backend.setEffectsVolume(0.25f);
        backend.playEffect(tone);
        // Channel -1 counts all the effect channels; music is not among them.
        EXPECT_EQ(Mix_Playing(-1), 1);
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
        backend.playEffect("/nonexistent/sound.wav");  // reported, not fatal
        backend.stopMusic();
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

TEST(SdlBackendAudioTest, WithoutASoundDeviceTheGamePlaysOnSilentlyWithOneLineOfExplanation) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    {
        SdlBackend backend;
        backend.playMusic("/nonexistent/music.wav", true);
        backend.playEffect("/nonexistent/sound.wav");
        backend.setMusicVolume(0.3f);
    }
    // Read after the block, so anything the backend prints while being destroyed counts towards
    // the one line too.
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace engine
