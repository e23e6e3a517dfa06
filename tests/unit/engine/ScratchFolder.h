/*
 * Gives a test its own folder under the system's temporary directory, emptied on construction,
 * filled through write() and deleted with its contents by the destructor.
 */
#pragma once
// A fresh folder of this test process, removed at the end of the test.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        // Process ids are reused, so a killed run's leftovers could otherwise turn up here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }
    void write(const std::string& relative, const std::string& contents) const {
        // The relative name may contain subfolders.
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << contents;
    }

private:
    std::filesystem::path path_;
};
