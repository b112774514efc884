#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "host/ThisDevice.h"
#include "host/files/File.h"
#include "host/services/AnalyticsFile.h"
#include "playtest/Playtest.h"
#include "support/TemporaryFolder.h"

namespace quarnix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The end of a pipe that this process holds while the game may open the pipe, and whether the game has read
/// from it or written to it since.
std::atomic<int> heldPipe = -1;
std::atomic<bool> isPipeTouched = false;

/// Lets go of the pipe's end as soon as the game reads from the pipe or writes to it, so that its read comes
/// to the pipe's end, and its write fails, instead of waiting for ever.
void LetGoOfThePipe(int) {
  isPipeTouched = true;
  if (const int pipe = heldPipe.exchange(-1); pipe >= 0) close(pipe);
}

/// Something that takes the place of a file in the data folder, with whatever it holds open.
class Planted {
 public:
  Planted() { isPipeTouched = false; }
  ~Planted() {
    if (const int pipe = heldPipe.exchange(-1); pipe >= 0) close(pipe);
    if (socket_ >= 0) close(socket_);
  }

  /// A pipe of which this process holds both ends, without blocking, so that an open by the game returns at
  /// once. A full pipe tells this process when the game reads from it, and an empty one when the game
  /// writes to it.
  void Pipe(const fs::path& path, bool isFull) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    const int pipe = open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0) << std::strerror(errno);
    const std::string page(4096, 'x');
    fcntl(pipe, F_SETPIPE_SZ, page.size());
    while (isFull && write(pipe, page.data(), page.size()) > 0) continue;
    struct sigaction action = {};
    action.sa_handler = LetGoOfThePipe;
    sigaction(SIGIO, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);
    const f_owner_ex owner{F_OWNER_TID, gettid()};
    fcntl(pipe, F_SETOWN_EX, &owner);
    fcntl(pipe, F_SETFL, O_RDWR | O_NONBLOCK | O_ASYNC);
    heldPipe = pipe;
  }

  void Socket(const fs::path& path) {
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(path.string().size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0)
        << std::strerror(errno);
  }

  /// That the game did not read from a pipe or write to it.
  bool IsLeftAlone() const { return !isPipeTouched; }

 private:
  int socket_ = -1;
};

struct Kind {
  std::string_view name;
  /// A regular file in the end, which the game may open.
  bool isFile;
  /// Told whether the game would write to the file rather than read it.
  std::function<void(const fs::path&, Planted&, bool isWritten)> plant;
};

const Kind kKinds[] = {
    {"an empty folder", false, [](const fs::path& path, Planted&, bool) { fs::create_directory(path); }},
    {"a folder with a file in it", false,
     [](const fs::path& path, Planted&, bool) {
       fs::create_directory(path);
       close(open((path / "kept").c_str(), O_WRONLY | O_CREAT, 0600));
     }},
    {"a pipe", false,
     [](const fs::path& path, Planted& planted, bool isWritten) { planted.Pipe(path, !isWritten); }},
    {"a socket", false, [](const fs::path& path, Planted& planted, bool) { planted.Socket(path); }},
    {"a link to an endless device", false,
     [](const fs::path& path, Planted&, bool) { fs::create_symlink("/dev/zero", path); }},
    {"a link to a random device", false,
     [](const fs::path& path, Planted&, bool) { fs::create_symlink("/dev/urandom", path); }},
    {"a link that leads nowhere", false,
     [](const fs::path& path, Planted&, bool) {
       fs::create_symlink(path.filename().string() + ".gone", path);
     }},
    {"a link to itself", false,
     [](const fs::path& path, Planted&, bool) { fs::create_symlink(path.filename(), path); }},
    // The memory of a process is a file that cannot be read where nothing is mapped, as at its start, and
    // says that it is empty: what an unreadable file is, even to the superuser.
    {"a file that cannot be read", true,
     [](const fs::path& path, Planted&, bool) { fs::create_symlink("/proc/self/mem", path); }},
    // Sparse, so that it takes no room on the disk.
    {"a file of a gigabyte", true,
     [](const fs::path& path, Planted&, bool) {
       close(open(path.c_str(), O_WRONLY | O_CREAT, 0600));
       fs::resize_file(path, std::uintmax_t{1} << 30);
     }},
};

/// A file of the data folder that the game must do without, or that it must refuse to start without.
struct Place {
  std::string_view name;
  enum class Matters { Refused, Logged, Draft } matters;
  /// A part of the refusal, or of the log line.
  std::string_view told;
};

const Place kPlaces[] = {
    {"data.dat", Place::Matters::Refused, "the save cannot be read, and is left as it is"},
    {"lock", Place::Matters::Refused, "cannot write"},
    {"preferences.json", Place::Matters::Logged, "Error: Cannot read the preferences"},
    {"ads_data.dat", Place::Matters::Logged, "Error: ads_data.dat"},
    {"ads_inhouse_data.dat", Place::Matters::Logged, "Error: ads_inhouse_data.dat"},
    {"data.dat.tmp", Place::Matters::Draft, ""},
    {"preferences.json.tmp", Place::Matters::Draft, ""},
    {"ads_data.dat.tmp", Place::Matters::Draft, ""},
};

TEST(DamagedFolder, EachKindOfFileInEachPlaceIsRefusedAtOnceOrDoneWithout) {
  for (const Place& place : kPlaces) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(testing::Message() << kind.name << " as " << place.name);
      const TemporaryFolder temporary;
      const fs::path folder = temporary.Path() / "data";
      fs::create_directory(folder);
      {
        Playtest first(1, {.dataFolder = folder});
        first.PatchSave(R"({"playerData": {"level": 5}})");
      }
      const std::string before = ReadWholeFile(folder / "data.dat").value();
      fs::remove(folder / place.name);
      Planted planted;
      kind.plant(folder / place.name, planted,
                 place.matters == Place::Matters::Draft || place.name == "lock");
      const fs::file_type planting = fs::symlink_status(folder / place.name).type();

      // A lock needs only to be a file; the save needs to be read.
      const bool isRefused = place.name == "data.dat" || (place.name == "lock" && !kind.isFile);
      try {
        Playtest game(1, {.dataFolder = folder});
        game.settings.campaignHost = "https://host";
        game.LaunchIntoMain();
        game.Wait(6);
        EXPECT_EQ(CurrentScene().Name(), "Main");
        game.Quit();
        EXPECT_FALSE(isRefused) << "The game started";
        if (place.matters == Place::Matters::Logged) {
          EXPECT_GT(game.log.Count(place.told), 0);
        }
        EXPECT_EQ(nlohmann::json::parse(game.SaveJson()).at("/playerData/level"_json_pointer), 5);
        // The first launch's tutorial saves.
        EXPECT_NE(ReadWholeFile(folder / "data.dat"), before);
      } catch (const FileError& error) {
        EXPECT_TRUE(isRefused) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(place.told));
        // Left as it was.
        EXPECT_EQ(fs::symlink_status(folder / place.name).type(), planting);
      }
      EXPECT_TRUE(planted.IsLeftAlone());
    }
  }
}

TEST(DamagedFolder, TheDeviceIdAndTheAnalyticsAreMadeAgainOrLoggedForEachKindOfFile) {
  for (const std::string_view name : {DataFolder::kDeviceIdFile, DataFolder::kAnalyticsFile}) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(testing::Message() << kind.name << " as " << name);
      const TemporaryFolder temporary;
      Planted planted;
      kind.plant(temporary.Path() / name, planted, name == DataFolder::kAnalyticsFile);
      DiskDataFolder folder(temporary.Path());
      testing::internal::CaptureStderr();
      const std::string id = DescribeThisDevice(folder, "1").id;
      AnalyticsFile(temporary.Path()).LogEvent({"Spend"});
      const std::string log = testing::internal::GetCapturedStderr();

      EXPECT_EQ(id.size(), 32u);
      if (name == DataFolder::kDeviceIdFile) {
        EXPECT_THAT(log, HasSubstr("The device's id is made again"));
        // A new file cannot take the place of a folder.
        if (kind.name.ends_with("folder") || kind.name.ends_with("in it")) {
          EXPECT_THAT(log, HasSubstr("will not outlast this launch"));
        } else {
          EXPECT_EQ(DescribeThisDevice(folder, "1").id, id);
        }
      } else if (!kind.isFile) {
        EXPECT_THAT(log, HasSubstr("Cannot keep analytics"));
      }
      EXPECT_TRUE(planted.IsLeftAlone());
    }
  }
}

}  // namespace
}  // namespace quarnix
