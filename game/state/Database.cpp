#include "state/Database.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Utils.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/FileHelpers.h"
#include "common/TextHelpers.h"
#include "puzzle/CalendarDate.h"
#include "state/PlayerFiles.h"

namespace {

// Line indexes of the record file, counted from 0.
constexpr int kLifeLine = 0;
constexpr int kLifeTimeLine = 1;  // six lines
constexpr int kMoneyRealLine = 7;
constexpr int kMoneyActiveLine = 8;
constexpr int kLifeAdTimeLine = 9;  // six lines
constexpr int kMusicLine = 15;
constexpr int kMusicVolLine = 16;
constexpr int kSoundFXLine = 17;
constexpr int kSoundFXVolLine = 18;
constexpr int kPlayCountLine = 19;
constexpr int kInstantLines = 6;
// Lines added after the first 20, which older games do not read.
constexpr int kLifeTimeSecondsLine = 20;
constexpr int kLifeAdTimeSecondsLine = 21;
constexpr int kLatestClockLine = 22;
constexpr int kPaidWinModeLine = 23;
constexpr int kPaidWinLevelLine = 24;
constexpr int kPaidWinRatingLine = 25;
// The daily streak: days in a row won (0 for none, when the day line means
// nothing) and the last day won as a day number.
constexpr int kStreakDaysLine = 26;
constexpr int kStreakLastDayLine = 27;
// The furthest day number the wall clock reaches (the year 9999), either way.
constexpr int64_t kMostDayNumber = 3'000'000;

// A jump of the wall clock against the steady clock of more than this is a
// clock that was set, not a frame that was late.
constexpr int64_t kClockJumpSeconds = 2;

const char* const kBackgroundMusic = "Audio/nhac_nen.wav";

// The leading decimal number of a line, as wide as the epoch's seconds get.
int64_t lineToInt64(const std::string& line) {
    const char* text = line.c_str();
    while (*text == ' ' || *text == '\t') ++text;
    return std::strtoll(text, nullptr, 10);
}

std::string number(int64_t value) { return std::to_string(value); }

constexpr int kMostPercent = 100;

int clampPercent(int percent) { return std::clamp(percent, 0, kMostPercent); }

std::string instantJson(const RecordInstant& instant) {
    const RecordInstant::Fields& fields = instant.fields();
    std::string json = "[";
    for (size_t i = 0; i < fields.size(); ++i) json += (i ? "," : "") + integer2string(fields[i]);
    return json + "]";
}

}  // namespace

Database& Database::getInstance() {
    static Database* instance = [] {
        auto* database = new Database();
        database->Load();
        return database;
    }();
    return *instance;
}

int64_t Database::wallClockNow() { return engine::Director::getInstance().wallClock(); }

void Database::Load() {
    clockSetBack = 0;
    clockWatched = false;
    lastPaidWin = PaidWin{};
    streak = DailyStreak{};
    const RecordInstant start = RecordInstant::at(wallClockNow());
    life = maxLife;
    lifeTime = start;
    moneyReal = 0;
    moneyActive = 0;
    lifeAdTime = start;
    music = true;
    soundFX = true;
    musicVol = 100;
    soundFXVol = 100;
    playCount = 0;

    std::string text;
    const PlayerFiles::Found found = PlayerFiles::getInstance().read(fileName, text);
    // A record that could not be read is still the player's: no first run.
    inFile = found != PlayerFiles::Found::Missing;
    bool mended = false;
    if (found == PlayerFiles::Found::Read) {
        const std::vector<std::string> lines = splitLines(text);
        // A record cut short keeps what it has: a field is read when all of its
        // lines are there and keeps its first-run default otherwise.
        auto has = [&](int first, int count) { return static_cast<int>(lines.size()) >= first + count; };
        auto value = [&](int line) { return engine::stringToInt(lines[static_cast<size_t>(line)]); };
        auto wide = [&](int line) { return lineToInt64(lines[static_cast<size_t>(line)]); };
        // A damaged or edited number is read as the nearest sane one.
        auto sane = [&](int line, int lowest, int highest) {
            const int read = value(line);
            const int kept = std::clamp(read, lowest, highest);
            mended = mended || kept != read;
            return kept;
        };
        // The instant in seconds when the record has it (written by this
        // game), else the six local-time fields of older records.
        auto instant = [&](int first, int secondsLine) {
            RecordInstant::Fields read{};
            for (int i = 0; i < kInstantLines; ++i) read[static_cast<size_t>(i)] = value(first + i);
            if (!has(secondsLine, 1)) return RecordInstant::fromFields(read);
            const auto latest = static_cast<int64_t>(engine::kLatestWallClock);
            return RecordInstant::fromSecondsAndFields(std::clamp<int64_t>(wide(secondsLine), -latest, latest), read);
        };
        if (has(kLifeLine, 1)) life = sane(kLifeLine, 0, maxLife);
        if (has(kLifeTimeLine, kInstantLines)) lifeTime = instant(kLifeTimeLine, kLifeTimeSecondsLine);
        if (has(kMoneyRealLine, 1)) moneyReal = sane(kMoneyRealLine, 0, kMostStars);
        if (has(kMoneyActiveLine, 1)) moneyActive = sane(kMoneyActiveLine, 0, kMostStars - moneyReal);
        if (has(kLifeAdTimeLine, kInstantLines)) lifeAdTime = instant(kLifeAdTimeLine, kLifeAdTimeSecondsLine);
        if (has(kMusicLine, 1)) music = value(kMusicLine) == 1;
        if (has(kMusicVolLine, 1)) musicVol = sane(kMusicVolLine, 0, kMostPercent);
        if (has(kSoundFXLine, 1)) soundFX = value(kSoundFXLine) == 1;
        if (has(kSoundFXVolLine, 1)) soundFXVol = sane(kSoundFXVolLine, 0, kMostPercent);
        if (has(kPlayCountLine, 1)) playCount = sane(kPlayCountLine, 0, kMostPlays);
        // The clock now behind the latest one the game saw: it was set back
        // while the game was closed, and the timers go on from where they were.
        if (has(kLatestClockLine, 1)) clockSetBack = std::max<int64_t>(wide(kLatestClockLine) - wallClockNow(), 0);
        if (has(kPaidWinRatingLine, 1) && value(kPaidWinModeLine) >= 0)
            lastPaidWin = PaidWin{value(kPaidWinModeLine), value(kPaidWinLevelLine), value(kPaidWinRatingLine)};
        // An older record has no streak: it reads as none.
        if (has(kStreakLastDayLine, 1) && value(kStreakDaysLine) != 0) {
            streak.days = sane(kStreakDaysLine, 1, kMostPlays);
            const int64_t day = wide(kStreakLastDayLine);
            streak.lastWonDay = std::clamp(day, -kMostDayNumber, kMostDayNumber);
            mended = mended || streak.lastWonDay != day;
        }
    }
    // Before the file exists this marks the defaults as known, so that an
    // unchanged record does not even look for the file every frame.
    lastSaved = valuesThatMatter();
    // The file keeps what the game now holds, not the damage.
    if (mended) Write();
}

void Database::Write() {
    std::vector<std::string> lines;
    lines.reserve(kRecordLines);
    RecordValues values = recordValues();
    values[kLatestClockLine] = now();
    for (int64_t value : values) lines.push_back(number(value));
    inFile = true;
    lastSaved = valuesThatMatter();
    // What cannot be written now is kept and written as soon as it can.
    PlayerFiles::getInstance().save(fileName, joinLines(lines));
}

void Database::save() {
    const RecordValues current = valuesThatMatter();
    if (current == lastSaved) return;
    lastSaved = current;
    // Before the first run's first Write() changes stay in memory.
    if (inFile) Write();
}

Database::RecordValues Database::recordValues() const {
    RecordValues values{};
    values[kLifeLine] = life;
    const RecordInstant::Fields& lifeTimeFields = lifeTime.fields();
    std::copy(lifeTimeFields.begin(), lifeTimeFields.end(), values.begin() + kLifeTimeLine);
    values[kMoneyRealLine] = moneyReal;
    values[kMoneyActiveLine] = moneyActive;
    const RecordInstant::Fields& lifeAdTimeFields = lifeAdTime.fields();
    std::copy(lifeAdTimeFields.begin(), lifeAdTimeFields.end(), values.begin() + kLifeAdTimeLine);
    values[kMusicLine] = music ? 1 : 0;
    values[kMusicVolLine] = musicVol;
    values[kSoundFXLine] = soundFX ? 1 : 0;
    values[kSoundFXVolLine] = soundFXVol;
    values[kPlayCountLine] = playCount;
    values[kLifeTimeSecondsLine] = lifeTime.seconds();
    values[kLifeAdTimeSecondsLine] = lifeAdTime.seconds();
    // The latest clock moves every second; what must reach the file is only
    // how far the clock is set back (the written line is the clock then).
    values[kLatestClockLine] = clockSetBack;
    values[kPaidWinModeLine] = lastPaidWin.mode;
    values[kPaidWinLevelLine] = lastPaidWin.level;
    values[kPaidWinRatingLine] = lastPaidWin.rating;
    values[kStreakDaysLine] = streak.days;
    values[kStreakLastDayLine] = streak.days > 0 ? streak.lastWonDay : 0;
    return values;
}

Database::RecordValues Database::valuesThatMatter() const {
    RecordValues values = recordValues();
    if (life >= maxLife) {
        std::fill_n(values.begin() + kLifeTimeLine, kInstantLines, 0);
        values[kLifeTimeSecondsLine] = 0;
    }
    // A settled win is no reason for a write of its own.
    values[kPaidWinModeLine] = values[kPaidWinLevelLine] = values[kPaidWinRatingLine] = 0;
    return values;
}

void Database::payForWin(int stars, const PaidWin& win) {
    lastPaidWin = win;
    moneyReal = std::clamp(moneyReal + std::max(stars, 0), 0, kMostStars - moneyActive);
    // The win goes to the file with its stars, even when the balance was full.
    if (inFile)
        Write();
    else
        lastSaved = valuesThatMatter();
}

int64_t Database::today() const {
    const RecordInstant::Fields local = RecordInstant::at(now()).fields();
    // The C library's order: day of month, month 0-11, years since 1900.
    return dayNumber(CalendarDate{local[5] + 1900, local[4] + 1, local[3]});
}

int Database::recordDailyWin(int64_t day, int stars) {
    if (!streak.winCounts(day)) return 0;
    streak = streak.afterWinOn(day);
    const int before = moneyReal;
    moneyReal = std::clamp(moneyReal + std::max(stars, 0), 0, kMostStars - moneyActive);
    save();
    return moneyReal - before;
}

void Database::setLife(int n) {
    if (n > maxLife - 1) {
        life = maxLife;
    } else {
        // The countdown to the next life starts when the first life of a full set is spent.
        if (life == maxLife && n == maxLife - 1) lifeTime = RecordInstant::at(now());
        life = std::max(n, 0);
    }
    save();
}

void Database::addLife() {
    ++life;
    save();
}

void Database::followClockChanges() {
    const int64_t wall = wallClockNow();
    const double steady = engine::Director::getInstance().steadyClock();
    if (clockWatched) {
        // How much further the wall clock went than the time that passed.
        const int64_t jump = (wall - lastWall) - static_cast<int64_t>(std::llround(steady - lastSteady));
        if (jump < -kClockJumpSeconds)
            clockSetBack -= jump;
        else if (jump > kClockJumpSeconds)
            clockSetBack = std::max<int64_t>(clockSetBack - jump, 0);
    }
    clockWatched = true;
    lastWall = wall;
    lastSteady = steady;
}

void Database::Update() {
    followClockChanges();
    PlayerFiles::getInstance().retryWhenDue();
    // The clock's own seconds: nothing in a frame asks the C library for local time.
    const int64_t current = now();

    // A timer ahead of the clock (a record from a clock that ran ahead, or set
    // back before this game followed it) must never cost a life nor hold back
    // an ad life for longer than a minute: the counting starts again from now.
    bool timersRestarted = false;
    if (lifeAdTime.seconds() > current) {
        lifeAdTime = RecordInstant::at(current);
        timersRestarted = true;
    }
    int64_t elapsed = current - lifeTime.seconds();
    if (elapsed < 0) {
        lifeTime = RecordInstant::at(current);
        elapsed = 0;
        timersRestarted = true;
    }

    const int64_t count = elapsed / lifeInterval;
    if (life + count <= 0) {
        if (timersRestarted) save();
        return;
    }
    if (life + count > maxLife - 1) {
        // A full set: the timer follows the clock. Nothing reads it until the
        // next life is spent, so this alone never reaches the file.
        if (lifeTime.seconds() != current) lifeTime = RecordInstant::at(current);
    } else if (count > 0) {
        // Move forward by whole intervals, keeping the part of the next one already waited.
        lifeTime = RecordInstant::at(lifeTime.seconds() + lifeInterval * count);
    }
    // Most frames change nothing; only a new count of lives or a restarted
    // or moved timer is worth comparing against the file.
    const int lives = static_cast<int>(std::min<int64_t>(life + count, maxLife));
    if (lives != life)
        setLife(lives);
    else if (timersRestarted || count > 0)
        save();
}

std::string Database::getLifeString() const {
    if (life >= 1) return integer2string(life);
    const int left =
        static_cast<int>(std::clamp<int64_t>(lifeInterval + lifeTime.seconds() - now(), 0, lifeInterval));
    return getTimeString(left);
}

int Database::getTimeLeftToAddLife() const {
    const int64_t waited = std::max<int64_t>(now() - lifeAdTime.seconds(), 0);
    return waited < adInterval ? static_cast<int>(adInterval - waited) : 0;
}

void Database::setMoneyReal(int value) {
    moneyReal = std::clamp(value, 0, kMostStars - moneyActive);
    save();
}

void Database::setMoneyActive(int value) {
    moneyActive = std::clamp(value, 0, kMostStars - moneyReal);
    save();
}

void Database::setMusic(bool on) {
    music = on;
    auto& audio = engine::Audio::getInstance();
    if (on) {
        audio.setBackgroundMusicVolume(static_cast<float>(musicVol));
        if (audio.isBackgroundMusicPlaying())
            audio.resumeBackgroundMusic();
        else
            audio.playBackgroundMusic(kBackgroundMusic, true);
        audio.setEffectsVolume(static_cast<float>(soundFXVol));
    } else {
        if (audio.isBackgroundMusicPlaying()) audio.pauseBackgroundMusic();
        // Music off silences the sound effects as well.
        audio.setEffectsVolume(0.0f);
    }
    save();
}

void Database::setMusicVol(int percent) {
    hearMusicVol(percent);
    save();
}

void Database::setSoundFXVol(int percent) {
    hearSoundFXVol(percent);
    save();
}

void Database::hearMusicVol(int percent) {
    musicVol = clampPercent(percent);
    engine::Audio::getInstance().setBackgroundMusicVolume(static_cast<float>(musicVol));
}

void Database::hearSoundFXVol(int percent) {
    soundFXVol = clampPercent(percent);
    // While music is off the effects stay silent; the new volume is used when it comes back on.
    if (music) engine::Audio::getInstance().setEffectsVolume(static_cast<float>(soundFXVol));
}

void Database::setPlayCount(int value) {
    playCount = std::clamp(value, 0, kMostPlays);
    save();
}

void Database::updateLifeTime(long t) { lifeTime = RecordInstant::at(t); }

void Database::updateLifeAdTime() { lifeAdTime = RecordInstant::at(now()); }

std::string Database::dumpJson() const {
    auto boolean = [](bool on) { return std::string(on ? "true" : "false"); };
    return "{\"life\":" + integer2string(life) +                             //
           ",\"maxLife\":" + integer2string(maxLife) +                       //
           ",\"lifeTime\":" + instantJson(lifeTime) +                        //
           ",\"lifeString\":\"" + getLifeString() + "\"" +                   //
           ",\"moneyReal\":" + integer2string(moneyReal) +                   //
           ",\"moneyActive\":" + integer2string(moneyActive) +               //
           ",\"lifeAdTime\":" + instantJson(lifeAdTime) +                    //
           ",\"timeLeftToAddLife\":" + integer2string(getTimeLeftToAddLife()) +  //
           ",\"music\":" + boolean(music) +                                  //
           ",\"soundFX\":" + boolean(soundFX) +                              //
           ",\"musicVol\":" + integer2string(musicVol) +                     //
           ",\"soundFXVol\":" + integer2string(soundFXVol) +                 //
           ",\"playCount\":" + integer2string(playCount) +                   //
           ",\"streakDays\":" + integer2string(streak.days) +                //
           ",\"streakLastDay\":" + (streak.days > 0 ? std::to_string(streak.lastWonDay) : "null") + "}";
}
