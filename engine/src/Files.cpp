// Asset lookup over several roots, the writable folder, and the crash-safe
// replace that every save of the player's files goes through.
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/EventLog.h"

namespace engine {

namespace {

constexpr char kSeparator = '/';

std::string withSeparator(std::string path) {
    if (!path.empty() && path.back() != kSeparator) path += kSeparator;
    return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == kSeparator; }

bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder part of a path ("." when it has none) and the file name after it.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind(kSeparator);
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind(kSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut. Some file systems cannot sync a
// folder; the file itself is already in place then, so this is best effort.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// A relative XDG_DATA_HOME or HOME is ignored, as the desktop's own rules say:
// the player's progress must not move with the folder the game starts in.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && isAbsolute(xdg))
        return withSeparator(xdg) + "sugartrail/";
    if (const char* home = std::getenv("HOME"); home && isAbsolute(home))
        return withSeparator(home) + ".local/share/sugartrail/";
    // No home folder: beside the current folder, still as a full path so that
    // it is never mistaken for an asset name.
    char current[4096];
    if (::getcwd(current, sizeof current)) return withSeparator(current) + "sugartrail-data/";
    return "/tmp/sugartrail-data/";
}

Files& Files::getInstance() {
    static Files* instance = [] {
        auto* files = new Files();
        files->writable_ = defaultDataDir();
        return files;
    }();
    return *instance;
}

void Files::setSearchRoots(const std::vector<std::string>& roots) {
    roots_.clear();
    for (const auto& root : roots)
        if (!root.empty()) roots_.push_back(withSeparator(root));
}

void Files::addSearchPath(const std::string& subPath) {
    if (subPath.empty()) return;
    const std::string normalised = withSeparator(subPath);
    for (const auto& existing : subPaths_)
        if (existing == normalised) return;
    subPaths_.push_back(normalised);
}

std::string Files::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    // Without roots, relative names are looked up from the current folder.
    static const std::vector<std::string> currentFolder{""};
    for (const auto& root : roots_.empty() ? currentFolder : roots_) {
        if (isRegularFile(root + name)) return root + name;
        for (const auto& sub : subPaths_) {
            std::string path = root;
            path.append(sub).append(name);
            if (isRegularFile(path)) return path;
        }
    }
    return {};
}

bool Files::isFileExist(const std::string& pathOrAsset) const {
    return !fullPathForFilename(pathOrAsset).empty();
}

std::string Files::getStringFromFile(const std::string& pathOrAsset) const {
    const std::string path = fullPathForFilename(pathOrAsset);
    if (path.empty()) return {};
    // Read in large blocks: a stream copied into a string stream goes a
    // character at a time, which costs tens of milliseconds on the sheet.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string bytes;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char block[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) bytes.clear();  // a file that cannot be read whole is not read at all
        if (n <= 0) break;
        bytes.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool Files::isDirectoryExist(const std::string& path) const { return isDirectory(path); }

bool Files::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    // Create every missing folder from the top down, like `mkdir -p`.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != kSeparator) continue;
        const std::string prefix = path.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return isDirectory(path);
}

std::string Files::getWritablePath() const { return writable_; }

void Files::setWritablePath(const std::string& path) {
    writable_ = withSeparator(path);
    createDirectory(writable_);
}

bool Files::writeFileAtomically(const std::string& fullPath, const std::string& contents) const {
    // The file as the event log shows it: relative to the writable folder when inside it.
    const std::string logged = fullPath.compare(0, writable_.size(), writable_) == 0
                                   ? fullPath.substr(writable_.size())
                                   : fullPath;
    const std::string folder = folderOf(fullPath);
    // One fixed temporary name per file: a write cut short leaves at most one
    // stale temporary behind, and the next write of that file reuses it.
    const std::string temporary = withSeparator(folder) + "." + baseNameOf(fullPath) + ".tmp";

    auto fail = [&](int fd) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        EventLog::getInstance().write("write-failed", {{"file", logged}, {"error", std::strerror(error)}});
        return false;
    };

    if (baseNameOf(fullPath).empty() || isDirectory(fullPath)) {
        errno = EISDIR;
        return fail(-1);
    }

    // Keep the old file's permissions; a new file gets the usual rw-r--r--.
    mode_t mode = 0644;
    struct stat old{};
    if (::stat(fullPath.c_str(), &old) == 0) mode = old.st_mode & 07777;

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return fail(-1);
    if (::fchmod(fd, mode) != 0) return fail(fd);
    if (!writeAll(fd, contents)) return fail(fd);
    // The new bytes must be on disk before the rename makes them the file.
    if (::fsync(fd) != 0) return fail(fd);
    if (::close(fd) != 0) return fail(-1);
    if (::rename(temporary.c_str(), fullPath.c_str()) != 0) return fail(-1);
    syncFolder(folder);

    EventLog::getInstance().write("write", {{"file", logged}});
    return true;
}

}  // namespace engine
