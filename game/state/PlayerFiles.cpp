/*
 * Reads and saves the player's text files beside an in-memory copy of what the session has seen. A
 * save updates known_ and joins the queue pending_, which flush() writes from the front, stopping
 * at the first failure; retryWhenDue() and saveWhatIsLeft() run the same flush() later. A read
 * takes the text in known_ over the disk's while the disk is behind or the file is barred from
 * saving. This state belongs to one writable folder, so followFolder() runs before the disk is
 * reached and starts afresh when the path has changed.
 */
#include "state/PlayerFiles.h"

#include <engine/Director.h>
#include <engine/EventLog.h>
#include <engine/Files.h>
#include <engine/Utils.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "common/FileHelpers.h"

namespace {

const char* const kBoxTitle = "Info";

double steadyNow() { return engine::Director::getInstance().steadyClock(); }

}  // namespace

std::string saveProblemWords(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "the disk is full";
        case EROFS:
            return "the disk is read-only";
        case EACCES:
        case EPERM:
            return "the game may not write to its folder";
        case EFBIG:
            return "a file size limit stops it";
        case ENOENT:
        case ENOTDIR:
            return "its folder cannot be made";
        case EIO:
            return "the disk reports an error";
        default: {
            // The words land in the middle of a sentence, so the system's capital is lowered on a
            // copy: "Device busy" would become "device busy". The cast matters because tolower is
            // undefined for a negative char.
            std::string words = std::strerror(error);
            if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
            return words;
        }
    }
}

PlayerFiles& PlayerFiles::getInstance() {
    static PlayerFiles files;
    return files;
}

void PlayerFiles::followFolder() {
    if (engine::Files::getInstance().getWritablePath() != folder_) startSession();
}

bool PlayerFiles::startSession() {
    folder_ = engine::Files::getInstance().getWritablePath();
    // Texts still waiting for the old folder are dropped here, so saveWhatIsLeft() has to run
    // before the writable path changes, not after.
    pending_.clear();
    knownOrder_.clear();
    known_.clear();
    unreadable_.clear();
    toldFailure_ = false;
    nextTry_ = 0;
    int error = 0;
    // Only EWOULDBLOCK means that another copy holds the lock. A lock that fails for a different
    // reason leaves saving on.
    anotherCopy_ = !engine::Files::getInstance().lockWritablePath(&error) && error == EWOULDBLOCK;
    // Said once for a folder, however often a session starts on it.
    if (anotherCopy_ && toldAnotherCopyFor_ != folder_) {
        toldAnotherCopyFor_ = folder_;
        engine::EventLog::getInstance().write("save-off", {{"reason", "another copy"}});
        engine::messageBox("Another copy of the game is playing with this progress. This one plays without saving.",
                           kBoxTitle);
    }
    return !anotherCopy_;
}

bool PlayerFiles::isWaiting(const std::string& name) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const auto& entry) { return entry.first == name; });
}

PlayerFiles::Found PlayerFiles::read(const std::string& name, std::string& text) {
    followFolder();
    // What this session saved and the disk does not hold yet is the newest.
    if (const auto knownText = known_.find(name);
        knownText != known_.end() && (isWaiting(name) || !savesTo(name))) {
        text = knownText->second;
        return Found::Read;
    }
    int error = 0;
    const auto result = engine::Files::getInstance().readFile(getFilePath(name), text, &error);
    if (result == engine::Files::ReadResult::Read) {
        // The name must be looked up before known_[name] creates the entry, or it would never
        // enter knownOrder_ and could not be restored.
        if (!known_.count(name)) knownOrder_.push_back(name);
        known_[name] = text;
        return Found::Read;
    }
    if (result == engine::Files::ReadResult::Unreadable) {
        if (unreadable_.insert(name).second) {
            engine::EventLog::getInstance().write("read-failed", {{"file", name}, {"error", std::strerror(error)}});
            engine::messageBox("Your saved progress cannot be read (" + saveProblemWords(error) +
                                   "). The game leaves it as it is and will not save over it.",
                               kBoxTitle);
        }
        return Found::Unreadable;
    }
    // The data folder removed under the running game: what the game knows
    // of it goes back.
    const auto knownText = known_.find(name);
    auto& files = engine::Files::getInstance();
    // A file missing from a folder that still exists counts as Missing even when its text is
    // known; only the loss of the whole folder brings the text back.
    if (knownText == known_.end() || files.isDirectoryExist(files.getWritablePath())) return Found::Missing;
    text = knownText->second;
    save(name, text);
    return Found::Read;
}

// An unreadable file stays barred until the next startSession(), even if a later read of it
// succeeds.
bool PlayerFiles::savesTo(const std::string& name) const { return !anotherCopy_ && !unreadable_.count(name); }

bool PlayerFiles::save(const std::string& name, const std::string& text) {
    followFolder();
    if (!known_.count(name)) knownOrder_.push_back(name);
    // Kept even when the file may not be saved, so that read() still answers with the newest text
    // in this session.
    known_[name] = text;
    if (!savesTo(name)) return false;
    // A newer text of a file still waiting replaces it where it waits, so the
    // order in which the files reach the disk stays the order of the saves.
    auto waiting = std::find_if(pending_.begin(), pending_.end(), [&](const auto& entry) { return entry.first == name; });
    if (waiting != pending_.end())
        waiting->second = text;
    else
        pending_.emplace_back(name, text);
    flush();
    // The result of flush() would not do: it is also false when this file was written and one
    // queued behind it failed.
    return !isWaiting(name);
}

void PlayerFiles::retryWhenDue() {
    if (pending_.empty() || steadyNow() < nextTry_) return;
    followFolder();
    flush();
}

bool PlayerFiles::saveWhatIsLeft() {
    if (pending_.empty()) return true;
    followFolder();
    return flush();
}

void PlayerFiles::restoreRemovedFolder() {
    auto& files = engine::Files::getInstance();
    if (files.isDirectoryExist(files.getWritablePath())) return;
    // Each name here has a text in known_, as both are filled together. Names already waiting are
    // skipped, so a newer text is not queued twice.
    for (const std::string& name : knownOrder_)
        if (!isWaiting(name) && savesTo(name)) pending_.emplace_back(name, known_[name]);
}

bool PlayerFiles::flush() {
    restoreRemovedFolder();
    auto& files = engine::Files::getInstance();
    while (!pending_.empty()) {
        // These are references into the queue's front entry, so the entry is erased only after its
        // last use. A failed entry stays in front, and nothing behind it can overtake it.
        const auto& [name, text] = pending_.front();
        int error = 0;
        if (!files.writeFileAtomically(getFilePath(name), text, &error)) {
            // A failure at 100 s sets 105: retryWhenDue() holds back until then, while a new
            // save() tries at once.
            nextTry_ = steadyNow() + kRetrySeconds;
            tellCannotSave(saveProblemWords(error));
            return false;
        }
        pending_.erase(pending_.begin());
    }
    // Saving works again: a later failure is news to the player again.
    savingWorks();
    return true;
}

void PlayerFiles::tellCannotSave(const std::string& why) {
    if (toldFailure_) return;
    toldFailure_ = true;
    engine::messageBox("Your progress cannot be saved: " + why + ". The game keeps it and saves it as soon as it can.",
                       kBoxTitle);
}
