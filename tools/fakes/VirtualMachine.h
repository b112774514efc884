#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/ports/InputQueue.h"
#include "engine/ports/LogSink.h"
#include "engine/ports/Ports.h"
#include "engine/ports/Settings.h"
#include "engine/scene/SceneCatalog.h"
#include "fakes/DecodeMeter.h"
#include "fakes/FakeAdNetwork.h"
#include "fakes/FakeFiles.h"
#include "fakes/FakePictureDecoder.h"
#include "fakes/FakeServices.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/VirtualClock.h"
#include "host/files/DiskFolders.h"
#include "host/graphics/SdlDisplay.h"
#include "host/graphics/SdlRasterizer.h"
#include "host/graphics/ThreadedPictureDecoder.h"
#include "host/services/HttpRemoteConfig.h"
#include "host/video/TheoraDecoder.h"

namespace quarnix {

class Application;

struct MemoryLog final : LogSink {
  std::vector<std::string> lines;
  /// Also writes each line to standard error.
  bool echo = false;

  void Write(std::string_view line) override;
  /// How many lines contain the text.
  int Count(std::string_view text) const;
};

/// A machine without a screen, a network or a will of its own, on which an application can be launched, run
/// frame by frame, ended and launched again. Assets, text and pictures are real; the other ports are fakes
/// that are open to inspection and outlast the application.
class VirtualMachine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct Options {
    int screenWidth = 1080, screenHeight = 1920;
    /// Empty keeps the files in `memory`.
    std::filesystem::path dataFolder;
    /// Empty for the shipped settings alone.
    std::filesystem::path settingsFile;
    /// Pictures and jobs are done on a thread of their own, as on the desktop, rather than at the next poll.
    /// What a frame sees of them then depends on the machine's speed, so only benchmarks want it. The files
    /// must then be on the disk, since those in `memory` are for one thread.
    bool isDecoderThreaded = false;
    /// Above 0, every frame lasts at least so many seconds and is painted as a window paints it, on time, as
    /// on a machine that cannot keep up. Hits are then tested as they are in a window, against what the
    /// player saw.
    double slowFrameSeconds = 0;
    /// The display then draws nothing, as pixels are the most of a slow frame's time, and uses no driver,
    /// whose threads a copy of the process would lack: for a test of what can be tapped, not of what is seen.
    /// `afterPaint` is not called.
    bool drawsNothing = false;
  };

  VirtualMachine();
  explicit VirtualMachine(const Options& options);
  virtual ~VirtualMachine();

  /// Runs no frame yet.
  void Launch(SceneCatalog scenes = {}, std::uint64_t seed = 1);
  /// Ends the application as closing its window does: by way of the background.
  void Quit();
  /// Ends the application without notice. Nothing that it writes as it goes reaches the data folder.
  void Kill();
  /// Nothing that the application writes from now on reaches the data folder, as if it had died here, but it
  /// runs on until it is killed.
  void SeverData();
  bool IsRunning() const { return application_ != nullptr; }

  /// Lets a frame's time pass and, if an application runs, runs the frame.
  virtual void Frame(double seconds = kFrameSeconds);
  void Frames(int count);
  /// As many whole frames as it takes to fill the time.
  void Wait(double seconds);
  /// The time that a frame takes at least.
  double FrameSeconds() const { return std::max(kFrameSeconds, slowFrameSeconds_); }
  bool HasSlowFrames() const { return slowFrameSeconds_ > 0; }

  DataFolder& Data() { return disk_ ? static_cast<DataFolder&>(*disk_) : memory; }

  const DiskAssetFolder shippedAssets;
  PatchedAssets assets{shippedAssets};
  Settings settings;
  DeviceInfo device;
  VirtualClock clock;
  MemoryDataFolder memory;
  MemoryLog log;
  InputQueue input;
  SdlRasterizer rasterizer;
  /// The application's way to `rasterizer`.
  DecodeMeter decodes{rasterizer};
  /// Through `decodes`. What it has not started when the application ends is forgotten, as it is with the
  /// process.
  FakePictureDecoder pictures{decodes};
  OffscreenDisplay display;
  TheoraDecoder video;
  FakeSoundOutput sound;
  FakeHttpClient http;
  FakeHaptics haptics;
  FakeNotifier notifier;
  FakeUrlOpener urlOpener;
  FakeAnalytics analytics;
  FakeAttribution attribution;
  HttpRemoteConfig remoteConfig{http, settings};
  FakeAdNetwork ads;
  HouseNativeAds nativeAds;
  /// Sees each change that the application is about to make in its data folder.
  SeverableDataFolder::Watch beforeDataChange;

 protected:
  void RequireRunning() const;
  void RequireStopped() const;

 private:
  Ports GetPorts();

  bool isDecoderThreaded_;
  double slowFrameSeconds_;
  std::unique_ptr<DiskDataFolder> disk_;
  std::unique_ptr<SeverableDataFolder> connection_;
  /// Made for each launch, and gone with the application, as with its process, before the folder that its
  /// jobs use.
  std::unique_ptr<ThreadedPictureDecoder> threadedPictures_;
  std::unique_ptr<Application> application_;
};

}  // namespace quarnix
