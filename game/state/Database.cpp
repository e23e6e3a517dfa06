#include "state/Database.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Utils.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "common/FileHelpers.h"
#include "common/TextHelpers.h"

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

const char* const kBackgroundMusic = "Audio/nhac_nen.wav";

Database::Instant instantAt(int64_t epochSeconds) {
    const time_t t = static_cast<time_t>(epochSeconds);
    tm local{};
    localtime_r(&t, &local);
    return {local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon, local.tm_year};
}

// Seconds since the epoch of a stored instant. The C library decides whether
// daylight saving was in force then, so the timer keeps its pace across the
// two changes of the year.
int64_t secondsOf(const Database::Instant& instant) {
    tm local{};
    local.tm_sec = instant[0];
    local.tm_min = instant[1];
    local.tm_hour = instant[2];
    local.tm_mday = instant[3];
    local.tm_mon = instant[4];
    local.tm_year = instant[5];
    local.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&local));
}

int64_t wallClock() { return engine::Director::getInstance().wallClock(); }

int clampPercent(int percent) { return std::clamp(percent, 0, 100); }

std::string instantJson(const Database::Instant& instant) {
    std::string json = "[";
    for (size_t i = 0; i < instant.size(); ++i) json += (i ? "," : "") + integer2string(instant[i]);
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

void Database::Load() {
    const Instant now = instantAt(wallClock());
    life = maxLife;
    setLifeTime(now);
    moneyReal = 0;
    moneyActive = 0;
    setLifeAdTime(now);
    music = true;
    soundFX = true;
    musicVol = 100;
    soundFXVol = 100;
    playCount = 0;

    if (Exist()) {
        std::vector<std::string> lines;
        readAllLine(fileName, lines);
        // A record cut short keeps what it has: a field is read when all of its
        // lines are there and keeps its first-run default otherwise.
        auto has = [&](int first, int count) { return static_cast<int>(lines.size()) >= first + count; };
        auto value = [&](int line) { return engine::stringToInt(lines[static_cast<size_t>(line)]); };
        auto instant = [&](int first) {
            Instant read{};
            for (int i = 0; i < kInstantLines; ++i) read[static_cast<size_t>(i)] = value(first + i);
            return read;
        };
        if (has(kLifeLine, 1)) life = value(kLifeLine);
        if (has(kLifeTimeLine, kInstantLines)) setLifeTime(instant(kLifeTimeLine));
        if (has(kMoneyRealLine, 1)) moneyReal = value(kMoneyRealLine);
        if (has(kMoneyActiveLine, 1)) moneyActive = value(kMoneyActiveLine);
        if (has(kLifeAdTimeLine, kInstantLines)) setLifeAdTime(instant(kLifeAdTimeLine));
        if (has(kMusicLine, 1)) music = value(kMusicLine) == 1;
        if (has(kMusicVolLine, 1)) musicVol = value(kMusicVolLine);
        if (has(kSoundFXLine, 1)) soundFX = value(kSoundFXLine) == 1;
        if (has(kSoundFXVolLine, 1)) soundFXVol = value(kSoundFXVolLine);
        if (has(kPlayCountLine, 1)) playCount = value(kPlayCountLine);
    }
    // Before the file exists this marks the defaults as known, so that an
    // unchanged record does not even look for the file every frame.
    lastSaved = valuesThatMatter();
}

bool Database::Exist() const { return engine::Files::getInstance().isFileExist(getFilePath(fileName)); }

void Database::Write() {
    std::vector<std::string> lines;
    lines.reserve(kRecordLines);
    for (int value : recordValues()) lines.push_back(integer2string(value));
    write(fileName, lines);
    // A failed write is not retried every frame; the next change tries again.
    lastSaved = valuesThatMatter();
}

void Database::save() {
    const RecordValues current = valuesThatMatter();
    if (current == lastSaved) return;
    lastSaved = current;
    if (Exist()) Write();
}

Database::RecordValues Database::recordValues() const {
    RecordValues values{};
    values[kLifeLine] = life;
    std::copy(lifeTime.begin(), lifeTime.end(), values.begin() + kLifeTimeLine);
    values[kMoneyRealLine] = moneyReal;
    values[kMoneyActiveLine] = moneyActive;
    std::copy(lifeAdTime.begin(), lifeAdTime.end(), values.begin() + kLifeAdTimeLine);
    values[kMusicLine] = music ? 1 : 0;
    values[kMusicVolLine] = musicVol;
    values[kSoundFXLine] = soundFX ? 1 : 0;
    values[kSoundFXVolLine] = soundFXVol;
    values[kPlayCountLine] = playCount;
    return values;
}

Database::RecordValues Database::valuesThatMatter() const {
    RecordValues values = recordValues();
    if (life >= maxLife) std::fill_n(values.begin() + kLifeTimeLine, kInstantLines, 0);
    return values;
}

void Database::setLifeTime(const Instant& instant) {
    lifeTime = instant;
    lifeTimeSeconds = secondsOf(instant);
}

void Database::setLifeAdTime(const Instant& instant) {
    lifeAdTime = instant;
    lifeAdTimeSeconds = secondsOf(instant);
}

void Database::setLife(int n) {
    if (n > maxLife - 1) {
        life = maxLife;
    } else {
        // The countdown to the next life starts when the first life of a full set is spent.
        if (life == maxLife && n == maxLife - 1) setLifeTime(instantAt(wallClock()));
        life = n;
    }
    save();
}

void Database::addLife() {
    ++life;
    save();
}

void Database::Update() {
    const Instant nowInstant = instantAt(wallClock());
    const int64_t now = secondsOf(nowInstant);

    // A clock set back must never cost a life nor hold back an ad life for
    // longer than a minute: the time waited is taken as none, and the
    // counting starts again from now.
    bool timersRestarted = false;
    if (lifeAdTimeSeconds > now) {
        setLifeAdTime(nowInstant);
        timersRestarted = true;
    }
    int64_t elapsed = now - lifeTimeSeconds;
    if (elapsed < 0) {
        setLifeTime(nowInstant);
        elapsed = 0;
        timersRestarted = true;
    }

    const int64_t count = elapsed / lifeInterval;
    if (life + count <= 0) {
        if (timersRestarted) save();
        return;
    }
    if (life + count > maxLife - 1) {
        // A full set: the timer follows the clock, converted again only when
        // the clock's second has moved. Nothing reads it until the next life
        // is spent, so this alone never reaches the file.
        if (lifeTime != nowInstant) setLifeTime(nowInstant);
    } else if (count > 0) {
        // Move forward by whole intervals, keeping the part of the next one already waited.
        setLifeTime(instantAt(lifeTimeSeconds + lifeInterval * count));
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
    const int64_t now = secondsOf(instantAt(wallClock()));
    const int left = static_cast<int>(std::clamp<int64_t>(lifeInterval + lifeTimeSeconds - now, 0, lifeInterval));
    return getTimeString(left);
}

int Database::getTimeLeftToAddLife() const {
    const int64_t now = secondsOf(instantAt(wallClock()));
    const int64_t waited = std::max<int64_t>(now - lifeAdTimeSeconds, 0);
    return waited < adInterval ? static_cast<int>(adInterval - waited) : 0;
}

void Database::setMoneyReal(int value) {
    moneyReal = value;
    save();
}

void Database::setMoneyActive(int value) {
    moneyActive = value;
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
    playCount = value;
    save();
}

void Database::updateLifeTime(long t) { setLifeTime(instantAt(t)); }

void Database::updateLifeAdTime() { setLifeAdTime(instantAt(wallClock())); }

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
           ",\"playCount\":" + integer2string(playCount) + "}";
}
