// Asset search order, folders and the crash-safe replace of engine::Files.
#include <engine/Files.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>

#include "testsupport/TempFolder.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { files.setWritablePath(data.path()); }
    void TearDown() override { files.setSearchRoots({}); }

    engine::Files& files = engine::Files::getInstance();
    TempFolder data;
    TempFolder assets;
};

TEST_F(FilesTest, EarlierRootsWinAndSubPathsComeAfterTheirRoot) {
    const std::string overlay = assets.path() + "overlay/";
    const std::string shipped = assets.path() + "shipped/";
    assets.put("overlay/both.txt", "overlay");
    assets.put("shipped/both.txt", "shipped");
    assets.put("shipped/onlyShipped.txt", "shipped");
    assets.put("overlay/Particles/fire.plist", "overlay particles");
    assets.put("shipped/fire.plist", "shipped root");
    assets.put("shipped/Particles/spark.plist", "shipped particles");
    files.setSearchRoots({overlay, shipped.substr(0, shipped.size() - 1)});  // separator is optional
    files.addSearchPath("Particles");

    struct Case {
        std::string name, expected;
    } cases[] = {
        {"both.txt", overlay + "both.txt"},
        {"onlyShipped.txt", shipped + "onlyShipped.txt"},
        // A sub-path of the first root beats the second root itself.
        {"fire.plist", overlay + "Particles/fire.plist"},
        {"spark.plist", shipped + "Particles/spark.plist"},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FilesTest, AbsolutePathsAndWholeFileBytes) {
    const std::string bytes("line 1\r\nnul \0 inside\n", 21);
    const std::string full = data.put("blob.bin", bytes);
    EXPECT_EQ(files.fullPathForFilename(full), full);
    EXPECT_EQ(files.getStringFromFile(full), bytes);
    EXPECT_EQ(files.fullPathForFilename(data.path() + "none.bin"), "");
    EXPECT_EQ(files.getStringFromFile(data.path() + "none.bin"), "");
    // A folder is not a file.
    EXPECT_FALSE(files.isFileExist(data.path()));
}

TEST_F(FilesTest, FoldersAreCreatedWithTheirParents) {
    const std::string deep = data.path() + "a/b/c";
    EXPECT_FALSE(files.isDirectoryExist(deep));
    EXPECT_TRUE(files.createDirectory(deep));
    EXPECT_TRUE(files.isDirectoryExist(deep));
    EXPECT_TRUE(files.createDirectory(deep + "/"));  // already there
    data.put("plain", "x");
    EXPECT_FALSE(files.createDirectory(data.path() + "plain/sub"));

    files.setWritablePath(data.path() + "fresh/data");
    EXPECT_EQ(files.getWritablePath(), data.path() + "fresh/data/");
    EXPECT_TRUE(files.isDirectoryExist(data.path() + "fresh/data"));
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string path = data.put("record.txt", "old contents that are longer");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(files.writeFileAtomically(path, "new"));
    EXPECT_EQ(TempFolder::read(path), "new");
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ASSERT_TRUE(files.writeFileAtomically(data.path() + "created.txt", ""));
    EXPECT_TRUE(std::filesystem::exists(data.path() + "created.txt"));
    EXPECT_EQ(TempFolder::read(data.path() + "created.txt"), "");

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.path())) ++entries;
    EXPECT_EQ(entries, 2) << "a temporary file was left behind";
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFileAndSaysWhy) {
    const std::string path = data.put("record.txt", "old");
    // A folder on the way that is a file: nothing can be made below it.
    int error = 0;
    EXPECT_FALSE(files.writeFileAtomically(path + "/inside.txt", "new", &error));
    EXPECT_EQ(error, ENOTDIR);
    EXPECT_EQ(TempFolder::read(path), "old");

    std::filesystem::create_directory(data.path() + "aFolder");
    EXPECT_FALSE(files.writeFileAtomically(data.path() + "aFolder", "new", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(data.path() + "aFolder"));
}

// The data folder, or a folder in it, removed while the game runs: a save makes it again.
TEST_F(FilesTest, AtomicWriteMakesMissingFolders) {
    ASSERT_TRUE(files.writeFileAtomically(data.path() + "gone/again/file.txt", "new"));
    EXPECT_EQ(TempFolder::read(data.path() + "gone/again/file.txt"), "new");
}

// Nothing planted beside the file is ever written into: not a file or a hard
// link at a temporary's name, and a symbolic link is followed to its target,
// which is replaced while the link stays.
TEST_F(FilesTest, AtomicWriteNeverWritesIntoAFileItDidNotCreate) {
    const std::string secret = data.put("secret.txt", "secret");
    ::chmod(secret.c_str(), 0600);
    const std::string path = data.put("record.txt", "old");
    ::chmod(path.c_str(), 0644);
    // Hard links at the names a save might pick, as a fixed name once was.
    ASSERT_EQ(::link(secret.c_str(), (data.path() + ".record.txt.tmp").c_str()), 0);
    ASSERT_TRUE(files.writeFileAtomically(path, "new"));
    EXPECT_EQ(TempFolder::read(path), "new");
    EXPECT_EQ(TempFolder::read(secret), "secret");
    struct stat st{};
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the planted file keeps its permissions";

    const std::string target = data.put("kept/elsewhere.txt", "old");
    const std::string link = data.path() + "linked.txt";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_TRUE(files.writeFileAtomically(link, "through the link"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempFolder::read(target), "through the link");

    // A link that leads nowhere is refused, and stays as it was.
    const std::string dangling = data.path() + "dangling.txt";
    ASSERT_EQ(::symlink((data.path() + "nowhere/none.txt").c_str(), dangling.c_str()), 0);
    int error = 0;
    EXPECT_FALSE(files.writeFileAtomically(dangling, "new", &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
}

// Read failure is not absence: a first run starts only where no file is.
TEST_F(FilesTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
    using Result = engine::Files::ReadResult;
    std::string bytes;
    EXPECT_EQ(files.readFile(data.path() + "none.txt", bytes), Result::Missing);
    EXPECT_EQ(files.readFile(data.put("there.txt", "5"), bytes), Result::Read);
    EXPECT_EQ(bytes, "5");
    std::filesystem::create_directory(data.path() + "folder.txt");
    int error = 0;
    EXPECT_EQ(files.readFile(data.path() + "folder.txt", bytes, &error), Result::Unreadable);
    EXPECT_EQ(error, EISDIR);
}

}  // namespace
