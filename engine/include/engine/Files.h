#pragma once
// Asset lookup and the writable folder.
#include <set>
#include <string>
#include <vector>

namespace engine {

// The per-user data folder of a desktop run, ending in a separator:
// $XDG_DATA_HOME/sugartrail/, else ~/.local/share/sugartrail/.
std::string defaultDataDir();

class Files {
public:
    static Files& getInstance();

    // Asset roots, first match wins; added sub-paths (such as "Particles") are
    // tried under every root after the root itself.
    void setSearchRoots(const std::vector<std::string>& roots);
    const std::vector<std::string>& searchRoots() const { return roots_; }
    void addSearchPath(const std::string& subPath);
    // Full path of an asset, or the path itself when it is absolute and exists;
    // empty when it is found nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& pathOrAsset) const;
    // Whole file as bytes (an asset name or a full path); empty when missing.
    std::string getStringFromFile(const std::string& pathOrAsset) const;

    // What reading a file by its full path found: the bytes, no file there at
    // all, or a file that is there but could not be read (permissions, an
    // I/O error, a folder in its place). Only a missing file is a first run.
    enum class ReadResult { Read, Missing, Unreadable };
    ReadResult readFile(const std::string& fullPath, std::string& bytes, int* error = nullptr) const;
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;  // with parents

    // The per-user writable folder, ending in a separator.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);  // adds the separator, creates the folder

    // Crash-safe replace: writes a temporary file in the same folder, flushes it
    // to disk and renames it over the old one. The temporary gets a name of its
    // own, created afresh (never a file that was already there, so two copies
    // of the game or a planted link cannot meet in it). Missing folders on the
    // way are created; a symbolic link is written through to its target.
    // Returns false and leaves the old file untouched on any failure, with the
    // reason in `error` (an errno value); logged as a "write" event, or as
    // "write-failed" with the reason.
    bool writeFileAtomically(const std::string& fullPath, const std::string& contents, int* error = nullptr) const;

    // Takes the writable folder for this process alone (an advisory lock held
    // until the process ends or the folder changes). False, with the reason in
    // `error`, when another running copy of the game holds it (EWOULDBLOCK) or
    // the folder cannot be opened.
    bool lockWritablePath(int* error = nullptr);

    // A host that brings the assets in parts after the first frame (a page
    // shows the studio logo while they download) names each part it will
    // bring before the game starts, then says when each is in; the game waits
    // for the part a screen needs. Without parts every asset is there.
    void expectAssets(const std::string& part) { partsArriving_.insert(part); }
    void assetsArrived(const std::string& part) { partsArriving_.erase(part); }
    bool assetsArriving(const std::string& part) const { return partsArriving_.count(part) != 0; }
    bool assetsArriving() const { return !partsArriving_.empty(); }  // some part still on its way

private:
    std::vector<std::string> roots_;
    std::vector<std::string> subPaths_;
    std::string writable_;
    int writableLock_ = -1;  // the open folder whose lock this process holds
    std::set<std::string> partsArriving_;
};

}  // namespace engine
