#pragma once
// The player's record: lives and the timer that gives them back, the time of
// the last life earned through an ad, two star balances, the music and sound
// settings and the games finished since the last full-screen ad. One object for
// the whole process, mirrored in "database.txt" in the writable folder.
#include <array>
#include <cstdint>
#include <string>

class Database {
public:
    static Database& getInstance();

    // Reads the record file, or takes the first-run defaults when there is none
    // (without writing them). getInstance() does this on its first call.
    void Load();

    // Whether the record file exists in the writable folder.
    bool Exist() const;
    // Writes the whole record, creating the file when it does not exist yet.
    void Write();

    int getLife() const { return life; }
    // More than 4 gives the full 5; spending the first life of a full set
    // starts the countdown to the next one.
    void setLife(int n);
    // One more life, with no upper limit until the next Update().
    void addLife();
    // The number of lives, or with none left the time to the next one ("09:05").
    std::string getLifeString() const;
    // Seconds until a life may be earned through an ad again; 0 when it may.
    int getTimeLeftToAddLife() const;

    int getMoney() const { return moneyReal + moneyActive; }
    int getMoneyReal() const { return moneyReal; }
    int getMoneyActive() const { return moneyActive; }
    void setMoneyReal(int value);
    void setMoneyActive(int value);

    bool getMusic() const { return music; }
    // Starts or resumes the music and restores the effects, or pauses the
    // music and silences the effects with it.
    void setMusic(bool on);
    int getMusicVol() const { return musicVol; }
    int getSoundFXVol() const { return soundFXVol; }
    void setMusicVol(int percent);
    void setSoundFXVol(int percent);
    // The same, heard at once but not saved yet: a volume slider being dragged
    // saves once, when the finger lifts, with the setter above.
    void hearMusicVol(int percent);
    void hearSoundFXVol(int percent);

    int getPlayCount() const { return playCount; }
    void setPlayCount(int value);

    // Gives back the lives that are due by the wall clock; called every frame.
    void Update();
    // lifeTime becomes the instant t (seconds since the epoch).
    void updateLifeTime(long t);
    // lifeAdTime becomes now.
    void updateLifeAdTime();

    // The record as a JSON object keyed by the fields' names, for the harness's dump.
    std::string dumpJson() const;

    // An instant as the record keeps it: local broken-down time, in the C
    // library's order (seconds, minutes, hours, day of month, month 0-11,
    // years since 1900).
    using Instant = std::array<int, 6>;

private:
    static constexpr int kRecordLines = 20;
    using RecordValues = std::array<int, kRecordLines>;

    Database() = default;

    void setLifeTime(const Instant& instant);
    void setLifeAdTime(const Instant& instant);
    // The record's 20 values in file order.
    RecordValues recordValues() const;
    // The values whose change must reach the file: the timer's instant only
    // counts while lives are missing, since with a full set it is never read.
    RecordValues valuesThatMatter() const;
    // Writes the record when something that matters changed and the file
    // already exists; before the first Write() changes stay in memory.
    void save();

    const std::string fileName = "database.txt";
    const int maxLife = 5;
    const int lifeInterval = 600;
    const int adInterval = 60;

    int life = 5;
    Instant lifeTime{};
    int64_t lifeTimeSeconds = 0;  // lifeTime converted, kept to spare a conversion per frame
    int moneyReal = 0;
    int moneyActive = 0;
    Instant lifeAdTime{};
    int64_t lifeAdTimeSeconds = 0;
    bool music = true;
    bool soundFX = true;
    int musicVol = 100;
    int soundFXVol = 100;
    int playCount = 0;

    RecordValues lastSaved{};  // valuesThatMatter() as last written, or as loaded
};
