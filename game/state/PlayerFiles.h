#pragma once
// The player's own files in the writable folder (the record and the progress
// of each mode), read and saved so that nothing the player earned is lost:
//
// - A save that fails (a full disk, a read-only folder, a file size limit)
//   is kept and written as soon as it can: with the next save, and every few
//   seconds meanwhile. The player is told once, in a few words, why.
// - Saves reach the disk in the order they were made, so a win's record is
//   always on disk before its progress.
// - A file that is there but cannot be read is never written over in this
//   session; the player is told.
// - Another running copy of the game on the same folder holds its lock: this
//   copy then plays without saving, and says so.
// - A folder removed while the game runs is made again with everything this
//   session read or wrote into it.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class PlayerFiles {
public:
    static PlayerFiles& getInstance();

    // A new session on the current writable folder: forgets the last one's
    // files and takes the folder's lock. False when another copy holds it.
    // A change of the writable folder starts a new session by itself.
    bool startSession();

    enum class Found { Read, Missing, Unreadable };
    // The player's copy of `name` (relative to the writable folder): what this
    // session saved when that has not reached the disk, else the disk's. A
    // copy this session knew that has since gone is read as it was, and
    // saved again.
    Found read(const std::string& name, std::string& text);

    // Saves `text` as `name` now, or as soon as it can. True when it is on disk.
    bool save(const std::string& name, const std::string& text);

    // Called every frame: a cheap check, and every few seconds a new try of
    // what could not be saved.
    void retryWhenDue();

    // Tells the player that progress cannot be saved and why, in a few words
    // ("the disk is full"), once until saving works again. Failed writes of
    // this class come here; so may a host whose own storage fails after the
    // game's writes (the browser's), which then reports savingWorks() once it
    // stores again.
    void tellCannotSave(const std::string& why);
    void savingWorks() { toldFailure_ = false; }

    bool hasUnsaved() const { return !pending_.empty(); }
    // One last try of what could not be saved, as the game ends; true when
    // nothing is left unsaved.
    bool saveWhatIsLeft();
    // Whether a save of `name` waits for its turn to reach the disk.
    bool isWaiting(const std::string& name) const;
    // Whether saves go to the disk at all (false: another copy runs, or the
    // file could not be read).
    bool savesTo(const std::string& name) const;

    // The seconds between two tries of a failed save.
    static constexpr double kRetrySeconds = 5.0;

private:
    PlayerFiles() = default;
    void followFolder();
    // Writes what is pending, oldest first, up to the first failure.
    bool flush();
    // When the writable folder is gone, every file known to this session
    // that is not on its way to disk already goes back with the next save.
    void restoreRemovedFolder();

    std::string folder_;                                        // the session's writable folder
    std::vector<std::pair<std::string, std::string>> pending_;  // name, text; in save order
    std::vector<std::string> knownOrder_;                       // names in the order first seen
    std::map<std::string, std::string> known_;                  // the last text read or saved
    std::set<std::string> unreadable_;
    bool anotherCopy_ = false;
    std::string toldAnotherCopyFor_;
    bool toldFailure_ = false;
    double nextTry_ = 0;
};

// The player's words for why a file could not be saved or read (an errno value).
std::string saveProblemWords(int error);
