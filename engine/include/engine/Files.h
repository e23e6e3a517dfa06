#pragma once
// Asset lookup and the writable folder.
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
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;  // with parents

    // The per-user writable folder, ending in a separator.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);  // adds the separator, creates the folder

    // Crash-safe replace: writes a temporary file in the same folder, flushes it
    // to disk and renames it over the old one. Returns false and leaves the old
    // file untouched on any failure. Logged as a "write" event.
    bool writeFileAtomically(const std::string& fullPath, const std::string& contents) const;

    // A host that brings most assets after the first frame (a page shows the
    // studio logo while they download) says so; the opening waits for them.
    void setAssetsArriving(bool arriving) { assetsArriving_ = arriving; }
    bool assetsArriving() const { return assetsArriving_; }

private:
    std::vector<std::string> roots_;
    std::vector<std::string> subPaths_;
    std::string writable_;
    bool assetsArriving_ = false;
};

}  // namespace engine
