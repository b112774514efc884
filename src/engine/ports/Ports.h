#pragma once

namespace quarnix {

class AdNetwork;
class AnalyticsSink;
class AssetFolder;
class Attribution;
class Clock;
class DataFolder;
class Display;
class Haptics;
class HttpClient;
class InputSource;
class LogSink;
class NativeAdNetwork;
class Notifier;
class PictureDecoder;
class Rasterizer;
class RemoteConfig;
class SoundOutput;
class UrlOpener;
class VideoDecoder;
struct DeviceInfo;
struct Settings;

/// Everything that the game knows of the machine. Whoever makes the application fills in every port and
/// keeps it alive for longer than the application. Ports are used from the main thread only, but for what the
/// picture decoder's jobs may use (`OffFrameJob`).
struct Ports {
  const Settings* settings = nullptr;
  const DeviceInfo* device = nullptr;
  Clock* clock = nullptr;
  DataFolder* data = nullptr;
  const AssetFolder* assets = nullptr;
  InputSource* input = nullptr;
  Display* display = nullptr;
  Rasterizer* rasterizer = nullptr;
  PictureDecoder* pictures = nullptr;
  SoundOutput* sound = nullptr;
  VideoDecoder* video = nullptr;
  HttpClient* http = nullptr;
  Haptics* haptics = nullptr;
  Notifier* notifier = nullptr;
  UrlOpener* urlOpener = nullptr;
  AnalyticsSink* analytics = nullptr;
  Attribution* attribution = nullptr;
  RemoteConfig* remoteConfig = nullptr;
  AdNetwork* ads = nullptr;
  NativeAdNetwork* nativeAds = nullptr;
  /// Optional.
  LogSink* log = nullptr;
};

}  // namespace quarnix
