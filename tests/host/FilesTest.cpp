/*
 * Checks what the data folder and the analytics log leave on disk, each test in a temporary folder
 * of its own. The `fsync` defined at the end takes the place of the C library's, notes the inode
 * in `Synced` and then calls the real one. A test can thus clear the list, replace a file and
 * compare the order of the syncs.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "host/ThisDevice.h"
#include "host/files/DiskFolders.h"
#include "host/services/AnalyticsFile.h"
#include "support/TemporaryFolder.h"

namespace quarnix {
namespace {

using namespace std::string_literals;

/// The files and folders that this program has synced, by inode, oldest first.
std::vector<ino_t>& Synced() {
  static std::vector<ino_t> synced;
  return synced;
}

// An inode stays with a file through a rename, so it also matches a sync made while the file had
// another name.
ino_t InodeOf(const std::filesystem::path& path) {
  struct stat status = {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_ino;
}

TEST(DiskDataFolder, FilesAndTheDeviceIdOutlastALaunchAndOnlyOneCopyGetsIn) {
  const TemporaryFolder temporary;
  const auto root = temporary.Path() / "not/yet/made";
  const std::string bytes = "\0save\xff"s + std::string(100'000, 'x');
  std::string id;
  {
    DiskDataFolder folder(root);
    EXPECT_EQ(folder.Read("data.dat"), std::nullopt);
    // The longer text goes first: overwriting in place without cutting the file would leave
    // "longer" at its end.
    folder.Replace("data.dat", bytes + "longer");
    folder.Replace("data.dat", bytes);
    id = DescribeThisDevice(folder, "1").id;
    // The folder is still open here, so a second one is refused. The end of the block lets go of
    // it, and `again` can open.
    EXPECT_THROW(DiskDataFolder{root}, FileError);
  }
  DiskDataFolder again(root);
  EXPECT_EQ(again.Read("data.dat"), bytes);
  EXPECT_EQ(DescribeThisDevice(again, "1").id, id);
  EXPECT_EQ(id.size(), 32u);
}

TEST(DiskDataFolder, AReplacedFileReachesTheDiskAndThenSoDoesItsName) {
  const TemporaryFolder temporary;
  DiskDataFolder folder(temporary.Path());
  folder.Replace("data.dat", "old");
  // Forgets the syncs of the setup, leaving those of the next replacement.
  Synced().clear();
  folder.Replace("data.dat", "new");
  // Contents first, then the folder that holds the name: the other order could leave the name
  // pointing at unwritten data after a crash.
  EXPECT_EQ(Synced(), (std::vector{InodeOf(temporary.Path() / "data.dat"), InodeOf(temporary.Path())}));
}

TEST(DiskDataFolder, NoNameLeadsOutOfTheFolder) {
  const TemporaryFolder temporary;
  std::ofstream(temporary.Path() / "outside") << "kept";
  DiskDataFolder folder(temporary.Path() / "data");
  // An absolute path replaces the folder it is joined to, and C calls would cut the last name at
  // its zero byte to "lock".
  for (const std::string& name :
       {"../outside"s, (temporary.Path() / "outside").string(), ""s, "."s, ".."s, "lock\0x"s}) {
    EXPECT_THROW(folder.Replace(name, "lost"), FileError) << name;
    EXPECT_THROW(folder.Read(name), FileError) << name;
    EXPECT_FALSE(folder.Exists(name)) << name;
    // Removing a bad name does nothing and does not throw; the check after the loop shows that the
    // outside file survived.
    folder.Remove(name);
  }
  EXPECT_EQ(ReadWholeFile(temporary.Path() / "outside"), "kept");
}

TEST(DiskDataFolder, AFileThatCannotBeReadIsNotTakenForAMissingOne) {
  const TemporaryFolder temporary;
  // A folder under the file's name exists but cannot be read as a file. Returning nothing, as for
  // a missing file, would pass existing data off as absent.
  std::filesystem::create_directory(temporary.Path() / "data.dat");
  EXPECT_THROW(DiskDataFolder(temporary.Path()).Read("data.dat"), FileError);
}

TEST(AnalyticsFile, KeepsReportsInOrderWithTheirKinds) {
  const TemporaryFolder temporary;
  AnalyticsFile analytics(temporary.Path());
  // The quote and newline must be escaped to keep each report on one line, and 2^40 does not fit
  // in 32 bits.
  analytics.LogEvent({"Spend", {{"source", "a\"\n"}, {"big", std::int64_t{1} << 40}, {"amount", 0.5}}});
  analytics.SetUserProperty("ad_user", "tier2");
  EXPECT_EQ(ReadWholeFile(temporary.Path() / DataFolder::kAnalyticsFile),
            R"({"event":"Spend","parameters":{"source":"a\"\n","big":1099511627776,"amount":0.5}})"
            "\n"
            R"({"property":"ad_user","value":"tier2"})"
            "\n");
}

TEST(AnalyticsFile, DropsTheOldestReportsToStayInBoundsAcrossLaunches) {
  const TemporaryFolder temporary;
  const auto line = [](int number) { return ToJson(AnalyticsEvent{std::to_string(number)}) + '\n'; };
  for (int number = 1; number <= 7; ++number) {
    // The limit is two lines, and each report opens the file anew, so the size must come from the
    // disk. Report 3 moves 1 and 2 to the older file, 5 moves 3 and 4 over them, and 7 does the
    // same with 5 and 6.
    AnalyticsFile(temporary.Path(), 2 * line(1).size()).LogEvent({std::to_string(number)});
  }
  EXPECT_EQ(ReadWholeFile(temporary.Path() / DataFolder::kOlderAnalyticsFile), line(5) + line(6));
  EXPECT_EQ(ReadWholeFile(temporary.Path() / DataFolder::kAnalyticsFile), line(7));
}

}  // namespace
}  // namespace quarnix

// Every sync of this program comes through here, so that a test sees what is sent to the disk and in what
// order.
extern "C" int fsync(int descriptor) {
  // Looks up the next `fsync` after this one, since calling it by name would recurse.
  static const auto sync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status = {};
  if (fstat(descriptor, &status) == 0) quarnix::Synced().push_back(status.st_ino);
  return sync(descriptor);
}
