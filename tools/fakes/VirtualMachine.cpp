/*
 * Runs one application at a time over ports that belong to the machine, so what a run leaves in
 * them can be inspected afterwards or met by the next launch. Launch makes the application's link
 * to the data folder, and its decoder thread if asked for, before the application that uses them.
 * Quit and Kill end the application first and its decoder after it. Frame moves the clock and then
 * lets the application see the new time.
 */
#include "fakes/VirtualMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "host/files/SettingsFile.h"

namespace quarnix {

void MemoryLog::Write(std::string_view line) {
  lines.emplace_back(line);
  if (echo) fmt::print(stderr, "{}\n", line);
}

int MemoryLog::Count(std::string_view text) const {
  return int(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

VirtualMachine::VirtualMachine() : VirtualMachine(Options()) {}

VirtualMachine::VirtualMachine(const Options& options)
    : settings(LoadSettings(assets, options.settingsFile)),
      device{"playtest", "Virtual Machine", "Linux", QUARNIX_VERSION},
      display(options.screenWidth, options.screenHeight, options.slowFrameSeconds > 0, options.drawsNothing),
      isDecoderThreaded_(options.isDecoderThreaded),
      slowFrameSeconds_(options.slowFrameSeconds),
      disk_(options.dataFolder.empty() ? nullptr : std::make_unique<DiskDataFolder>(options.dataFolder)) {
  if (isDecoderThreaded_ && !disk_) Fatal("A threaded decoder needs a data folder on the disk");
}

VirtualMachine::~VirtualMachine() = default;

Ports VirtualMachine::GetPorts() {
  Ports ports;
  ports.settings = &settings;
  ports.device = &device;
  ports.clock = &clock;
  ports.data = connection_.get();
  ports.assets = &assets;
  ports.log = &log;
  ports.input = &input;
  ports.display = &display;
  ports.rasterizer = &decodes;
  // The cast gives both arms one type. The threaded decoder must exist before this is called.
  ports.pictures = threadedPictures_ ? static_cast<PictureDecoder*>(threadedPictures_.get()) : &pictures;
  ports.sound = &sound;
  ports.video = &video;
  ports.http = &http;
  ports.haptics = &haptics;
  ports.notifier = &notifier;
  ports.urlOpener = &urlOpener;
  ports.analytics = &analytics;
  ports.attribution = &attribution;
  ports.remoteConfig = &remoteConfig;
  ports.ads = &ads;
  ports.nativeAds = &nativeAds;
  return ports;
}

void VirtualMachine::Launch(SceneCatalog scenes, std::uint64_t seed) {
  RequireStopped();
  input.Clear();
  // Quit and Kill leave the old link in place. A severed one is replaced here, so the next
  // application can write again.
  connection_ = std::make_unique<SeverableDataFolder>(Data(), beforeDataChange);
  if (isDecoderThreaded_) threadedPictures_ = std::make_unique<ThreadedPictureDecoder>(decodes);
  application_ = std::make_unique<Application>(GetPorts(), seed, std::move(scenes));
}

void VirtualMachine::Quit() {
  RequireRunning();
  // The link is still whole, so what is written on the way to the background is kept.
  application_->GoToBackground();
  application_.reset();
  pictures.ForgetWaiting();
  threadedPictures_.reset();
}

void VirtualMachine::Kill() {
  RequireRunning();
  // Must come before the reset, or what the application writes while it is destroyed would reach
  // the folder.
  connection_->Sever();
  application_.reset();
  pictures.ForgetWaiting();
  threadedPictures_.reset();
}

void VirtualMachine::SeverData() {
  RequireRunning();
  connection_->Sever();
}

void VirtualMachine::RequireRunning() const {
  if (!IsRunning()) Fatal("the game is not running");
}

void VirtualMachine::RequireStopped() const {
  if (IsRunning()) Fatal("the game is running");
}

void VirtualMachine::Frame(double seconds) {
  // The clock moves even when nothing runs.
  clock.Advance(std::max(seconds, slowFrameSeconds_));
  if (application_) application_->Frame();
}

void VirtualMachine::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void VirtualMachine::Wait(double seconds) {
  constexpr double kRoundingInFrames = 1e-3;
  // Without the allowance, a quotient a hair above 30 would be rounded up to 31 frames. A true
  // remainder still counts: 0.51 s at 60 frames a second is 30.6 and gives 31.
  Frames(int(std::ceil(seconds / FrameSeconds() - kRoundingInFrames)));
}

}  // namespace quarnix
