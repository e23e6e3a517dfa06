#pragma once
// The player's record: lives and the timer that gives them back, the time of
// the last life earned through an ad, two star balances, the music and sound
// settings and the games finished since the last full-screen ad. One object for
// the whole process, mirrored in "database.txt" in the writable folder.
//
// The file's first 20 lines are those every version of the game reads; the
// lines after them were added later and an older game ignores them: the two
// instants again as seconds since the epoch (UTC, so the timer reads the same
// in any time zone), the latest wall clock the game had seen (a clock set
// back and forward again gives nothing), the last win whose stars are
// paid, until its level's progress is surely on disk, and the streak of the
// puzzle of the day (days in a row won, and the last day won).
#include <array>
#include <cstdint>
#include <string>

#include "rules/DailyStreak.h"
#include "state/RecordInstant.h"

class Database {
public:
    static Database& getInstance();

    // Reads the record file, or takes the first-run defaults when there is none
    // (without writing them). getInstance() does this on its first call. A
    // record that is there but cannot be read is no first run: the game plays
    // on the defaults and never writes over it (the player is told). A
    // damaged record's numbers are read as the nearest sane value (lives 0 to
    // 5, volumes 0 to 100, stars and plays from 0 to kMostStars in all) and
    // the record is written back that way at once.
    void Load();

    // Whether the player has a record: the file was there when the game
    // started, or it has been written since (a folder removed under the
    // running game does not make the next screen a first run).
    bool Exist() const { return inFile; }
    // Writes the whole record, creating the file when it does not exist yet.
    // A write that fails is kept and made as soon as it can.
    void Write();

    // Stars both balances hold together at most, and the most games counted
    // between two ads: nine digits on the star counter, far more than every
    // level can pay, so no sum or payout ever overflows; star arithmetic stops
    // at the limit instead.
    static constexpr int kMostStars = 999'999'999;
    static constexpr int kMostPlays = 999'999'999;

    int getLife() const { return life; }
    // More than 4 gives the full 5, less than 0 gives none; spending the first
    // life of a full set starts the countdown to the next one.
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
    // Held to 0 and to what keeps both balances within kMostStars.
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
    void setPlayCount(int value);  // held to 0..kMostPlays

    // Gives back the lives that are due by the wall clock; called every frame.
    void Update();
    // lifeTime becomes the instant t (seconds since the epoch).
    void updateLifeTime(long t);
    // lifeAdTime becomes now.
    void updateLifeAdTime();

    // The current instant as the timers count it: the wall clock, less what it
    // was set back in this session or since the last one and not yet put right.
    int64_t now() const { return wallClockNow() + clockSetBack; }

    // A won level whose stars are paid: the stars and the win are written in
    // one save of the record, before the level's progress is. A game ended
    // between the two writes finds the win here at its next start and gives
    // the level its stars without paying them again.
    struct PaidWin {
        int mode = -1;  // index of the mode's progress file, -1 for none
        int level = 0;
        int rating = 0;
    };
    void payForWin(int stars, const PaidWin& win);
    const PaidWin& paidWin() const { return lastPaidWin; }
    // The win's progress is on disk: the record needs it no longer (the next
    // save leaves it out; until then it does no harm, a second look finds the
    // progress already there).
    void settlePaidWin() { lastPaidWin = PaidWin{}; }

    // The player's local date of now(), as a day number (days since
    // 1970-01-01): the day whose puzzle the calendar button opens. It follows
    // the timers' clock, so a clock set back does not bring back a day that
    // was already played. Asks the C library for local time: not every frame.
    int64_t today() const;
    const DailyStreak& dailyStreak() const { return streak; }
    // The puzzle of the day of `day` was won with `stars`: the streak goes on
    // and, for the first win of that day, the stars are paid, in one save.
    // Answers the stars paid (none for a day already won or behind the last
    // won day).
    int recordDailyWin(int64_t day, int stars);

    // The record as a JSON object keyed by the fields' names, for the harness's dump.
    std::string dumpJson() const;

private:
    static constexpr int kRecordLines = 28;
    using RecordValues = std::array<int64_t, kRecordLines>;

    Database() = default;

    static int64_t wallClockNow();
    // Sets the wall clock against the steady one: a jump back is held in
    // clockSetBack, a jump forward first takes back what is held there.
    void followClockChanges();

    // The record's values in file order.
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
    RecordInstant lifeTime;
    int moneyReal = 0;
    int moneyActive = 0;
    RecordInstant lifeAdTime;
    bool music = true;
    bool soundFX = true;
    int musicVol = 100;
    int soundFXVol = 100;
    int playCount = 0;

    bool inFile = false;  // see Exist()
    PaidWin lastPaidWin;
    DailyStreak streak;

    // Seconds the wall clock is behind the timers' clock; never negative.
    int64_t clockSetBack = 0;
    bool clockWatched = false;
    int64_t lastWall = 0;
    double lastSteady = 0;

    RecordValues lastSaved{};  // valuesThatMatter() as last written, or as loaded
};
