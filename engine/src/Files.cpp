// Asset lookup over several roots, the writable folder, and the crash-safe
// replace that every save of the player's files goes through.
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

// A temporary name no other write uses: this process's id and a count, with
// a few bits of the clock so that a process id used again after a crash does
// not meet the stale file of its predecessor (and if it does, O_EXCL refuses
// it and the next count is tried).
std::string temporaryName(const std::string& folder, const std::string& base) {
    static std::atomic<unsigned> count{0};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld-%u-%lx.tmp", static_cast<long>(::getpid()), count++,
                  static_cast<unsigned long>(now.tv_nsec) & 0xfffffUL);
    return withSeparator(folder) + "." + base + suffix;
}

// The file a save really replaces: the path itself, or the target of a
// symbolic link (the player may keep the record elsewhere and link it in).
// False when the link leads nowhere.
bool resolveSaveTarget(const std::string& path, std::string& target) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return false;
    target = resolved;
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
    std::string bytes;
    readFile(path, bytes);
    return bytes;
}

Files::ReadResult Files::readFile(const std::string& fullPath, std::string& bytes, int* error) const {
    bytes.clear();
    auto unreadable = [&](int fd) {
        const int reason = errno;
        if (fd >= 0) ::close(fd);
        bytes.clear();  // a file that cannot be read whole is not read at all
        if (error) *error = reason;
        return ReadResult::Unreadable;
    };
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            if (error) *error = errno;
            return ReadResult::Missing;
        }
        return unreadable(-1);
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) return unreadable(fd);
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return unreadable(fd);
    }
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    // Read in large blocks: a stream copied into a string stream goes a
    // character at a time, which costs tens of milliseconds on the sheet.
    char block[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable(fd);
        if (n == 0) break;
        bytes.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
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
    if (isDirectory(path)) return true;
    errno = ENOTDIR;  // a file stands where a folder must be
    return false;
}

std::string Files::getWritablePath() const { return writable_; }

void Files::setWritablePath(const std::string& path) {
    const std::string folder = withSeparator(path);
    // Another folder's lock is let go: it is no longer this copy's to keep.
    if (folder != writable_ && writableLock_ >= 0) {
        ::close(writableLock_);
        writableLock_ = -1;
    }
    writable_ = folder;
    createDirectory(writable_);
}

bool Files::writeFileAtomically(const std::string& fullPath, const std::string& contents, int* error) const {
    // The file as the event log shows it: relative to the writable folder when inside it.
    const std::string logged = fullPath.compare(0, writable_.size(), writable_) == 0
                                   ? fullPath.substr(writable_.size())
                                   : fullPath;
    std::string temporary;

    auto fail = [&](int fd) {
        const int reason = errno;
        if (fd >= 0) ::close(fd);
        if (!temporary.empty()) ::unlink(temporary.c_str());
        if (error) *error = reason;
        EventLog::getInstance().write("write-failed", {{"file", logged}, {"error", std::strerror(reason)}});
        return false;
    };

    std::string target;
    if (!resolveSaveTarget(fullPath, target)) return fail(-1);
    if (baseNameOf(target).empty() || isDirectory(target)) {
        errno = EISDIR;
        return fail(-1);
    }
    // The folder may have been removed while the game ran: make it again.
    const std::string folder = folderOf(target);
    if (!isDirectory(folder) && !createDirectory(folder)) return fail(-1);

    // Keep the old file's permissions; a new file gets the usual rw-r--r--.
    mode_t mode = 0644;
    struct stat old{};
    if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;

    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        const std::string name = temporaryName(folder, baseNameOf(target));
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) temporary = name;
        else if (errno != EEXIST) break;
    }
    if (fd < 0) return fail(-1);
    if (::fchmod(fd, mode) != 0) return fail(fd);
    if (!writeAll(fd, contents)) return fail(fd);
    // The new bytes must be on disk before the rename makes them the file.
    if (::fsync(fd) != 0) return fail(fd);
    if (::close(fd) != 0) return fail(-1);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(-1);
    syncFolder(folder);

    EventLog::getInstance().write("write", {{"file", logged}});
    return true;
}

bool Files::lockWritablePath(int* error) {
    if (writableLock_ >= 0) return true;
    const int fd = ::open(writable_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        // A platform without locks (a browser's file system) has one copy anyway.
        if (reason == ENOSYS || reason == EINVAL || reason == ENOTSUP) {
            writableLock_ = fd;
            return true;
        }
        ::close(fd);
        if (error) *error = reason;
        return false;
    }
    writableLock_ = fd;
    return true;
}

}  // namespace engine
