// Asset search order, folders and the crash-safe replace of engine::Files.
#include <engine/Files.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "testsupport/TempFolder.h"

namespace {

// Files is one instance shared by the whole process, so each test points its writable path at a
// fresh folder and clears the search roots afterwards, or the next test would still look under
// this one's `assets`.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { files.setWritablePath(data.path()); }
    void TearDown() override { files.setSearchRoots({}); }

    engine::Files& files = engine::Files::getInstance();
    // The writable folder is kept apart from `assets`, which becomes searchable only in a test
    // that passes parts of it to setSearchRoots.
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
    // The sub-path is tried under each root in turn: overlay/, overlay/Particles/, shipped/,
    // shipped/Particles/. fire.plist sits in the second and third of these, so the overlay's copy
    // must win.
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
        // An empty expected path stands for "not found", so both calls have to agree on every row,
        // the empty name included.
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FilesTest, AbsolutePathsAndWholeFileBytes) {
    // The length is given because a string built from the bare literal would end at the NUL; 21
    // counts all bytes, with the \r and the NUL among them.
    const std::string bytes("line 1\r\nnul \0 inside\n", 21);
    const std::string full = data.put("blob.bin", bytes);
    EXPECT_EQ(files.fullPathForFilename(full), full);
    EXPECT_EQ(files.getStringFromFile(full), bytes);
    EXPECT_EQ(files.fullPathForFilename(data.path() + "none.bin"), "");
    // A missing file reads as "", the same as an empty one, so the contents alone cannot tell the
    // two apart.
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
    // "plain" is a file, so no folder can be made beneath it.
    EXPECT_FALSE(files.createDirectory(data.path() + "plain/sub"));

    // The path has no closing separator and does not exist yet; the setter has to add the one and
    // create the other, parents included.
    files.setWritablePath(data.path() + "fresh/data");
    EXPECT_EQ(files.getWritablePath(), data.path() + "fresh/data/");
    EXPECT_TRUE(files.isDirectoryExist(data.path() + "fresh/data"));
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    // The old text is longer than the new, so a write in place that did not cut the file would
    // leave a tail to be seen.
    const std::string path = data.put("record.txt", "old contents that are longer");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(files.writeFileAtomically(path, "new"));
    EXPECT_EQ(TempFolder::read(path), "new");
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits alone. A new file
    // put in the old one's place would not have 0640 by itself.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ASSERT_TRUE(files.writeFileAtomically(data.path() + "created.txt", ""));
    EXPECT_TRUE(std::filesystem::exists(data.path() + "created.txt"));
    EXPECT_EQ(TempFolder::read(data.path() + "created.txt"), "");

    // record.txt and created.txt make two; the iterator lists dot files as well, so a leftover
    // ".record.txt.tmp" would make three.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.path())) ++entries;
    EXPECT_EQ(entries, 2) << "a temporary file was left behind";
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
    const std::string path = data.put("record.txt", "old");
    // The temporary's place is taken by a folder, so the new file cannot be made.
    std::filesystem::create_directory(data.path() + ".record.txt.tmp");
    EXPECT_FALSE(files.writeFileAtomically(path, "new"));
    EXPECT_EQ(TempFolder::read(path), "old");

    // Unlike createDirectory, an atomic write does not make missing parents.
    EXPECT_FALSE(files.writeFileAtomically(data.path() + "no/such/folder/file.txt", "new"));
    EXPECT_FALSE(std::filesystem::exists(data.path() + "no"));

    std::filesystem::create_directory(data.path() + "aFolder");
    EXPECT_FALSE(files.writeFileAtomically(data.path() + "aFolder", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() + "aFolder"));
}

}  // namespace
