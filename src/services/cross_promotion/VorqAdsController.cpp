/*
 * Fetches the host's campaign list, keeps it and its media on disk, and shows elements from it as
 * interstitials, videos or lists for other views. The cached list is adopted first, then a
 * received one replaces it and its new or incomplete campaigns are downloaded one file at a time.
 * Disk work and parsing run in jobs off the frame, which coroutines carry and poll until done
 * before reading their results. The current index is the shared state: replacing the list ends a
 * download that belongs to the old one, and file sizes are written back to it on the frame.
 */
#include "services/cross_promotion/VorqAdsController.h"

#include <algorithm>
#include <utility>

#include "data/json/JsonValue.h"
#include "engine/graphics/PictureFile.h"
#include "engine/math/Random.h"
#include "engine/ports/Http.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/scene/Scene.h"
#include "services/Device.h"
#include "services/ads/FramedFile.h"
#include "services/cross_promotion/VorqAdsViews.h"

namespace quarnix {
namespace {

constexpr Wait kStartDelay = RealSeconds(4), kRetryDelay = RealSeconds(5);
constexpr std::size_t kMostListBytes = std::size_t{1} << 20;
constexpr double kDownloadSeconds = 120;

struct AdsCampaignStatus {
  std::string appId, deviceId, campId;
  int os = 0;
  CampaignAct act{};
  int type = 0;

  QUARNIX_FIELDS(appId, deviceId, campId, os, act, type)
};

HttpClient& Http() { return *App().GetPorts().http; }
DataFolder& Folder() { return *App().GetPorts().data; }
void Carry(std::shared_ptr<OffFrameJob> job) { App().GetPorts().pictures->Carry(std::move(job)); }

/// The least that a list would take in its file. Every field is written, so a list of elements that leave
/// theirs out grows when it is kept. Whatever is not a list of campaigns is left to the reader of records to
/// refuse.
std::uint64_t LeastKeptBytes(const JsonValue& json) {
  const auto result = json.IsRecord() ? json.Member("result") : std::nullopt;
  if (!result || !result->IsList()) return 0;
  // The size of a record with default values serves as the lower bound. If a campaign took 100
  // bytes and an element 50, two campaigns with 3 and 0 elements would count as 350.
  const std::uint64_t campaignBytes = ToJson(AdsCampaign{}).size(),
                      elementBytes = ToJson(AdsElement{}).size();
  std::uint64_t bytes = 0;
  for (std::size_t at = 0; at < result->Length(); ++at) {
    const JsonValue campaign = result->Entry(at);
    bytes += campaignBytes;
    // An entry that is no record, or has no element list, still counts as a campaign, and the
    // record reader decides about it later.
    const auto elements = campaign.IsRecord() ? campaign.Member("arrImages") : std::nullopt;
    if (elements && elements->IsList()) bytes += elements->Length() * elementBytes;
  }
  return bytes;
}

/// The list in its file, read and looked through away from the frame.
class CachedList final : public OffFrameJob {
 public:
  explicit CachedList(const DataFolder& folder) : folder_(folder) {}

  void Run() override {
    // The folder is asked for file sizes here as well, so that disk access also stays off the
    // frame.
    campaigns = CampaignIndex(std::make_shared<const AdsCampaignCollection>(Read()), folder_);
  }

  CampaignIndex campaigns;
  // Read by the coroutine once the job is done; empty means that nothing went wrong.
  std::string error;

 private:
  /// The game writes no list that is too large to keep, so a file that holds one has been damaged.
  AdsCampaignCollection Read() {
    constexpr std::string_view kName = AdsCampaignCollection::kFileName;
    AdsCampaignCollection list;
    try {
      const std::optional<std::string> text = ReadFramedText(folder_, kName, error);
      if (!text) return list;
      const JsonValue json = JsonValue::Parse(*text);
      if (LeastKeptBytes(json) > kMostFramedFileBytes) {
        error = fmt::format("{}: the list is too large to keep", kName);
        return list;
      }
      ReadJson(json, list);
    } catch (const DataError& failure) {
      error = fmt::format("{}: {}", kName, failure.what());
      // A fresh list is returned because the reader may have filled part of this one before it
      // failed.
      return {};
    }
    return list;
  }

  const DataFolder& folder_;
};

/// The host's list, read, looked through and kept away from the frame, with the media that it wants fetched.
class ReceivedList final : public OffFrameJob {
 public:
  /// `stored` are the files of the current list that are there.
  ReceivedList(DataFolder& folder, std::shared_ptr<const HttpReply> reply,
               std::shared_ptr<const AdsCampaignCollection> current, std::vector<std::string> stored)
      : folder_(folder), reply_(std::move(reply)), current_(std::move(current)), stored_(std::move(stored)) {}

  void Run() override {
    constexpr std::string_view kTooLarge = "The campaign list is ignored: it is too large to keep";
    auto received = std::make_shared<AdsCampaignCollection>();
    try {
      const JsonValue json = JsonValue::Parse(reply_->body);
      // One that could not be kept is not made into records, which take several times as much room.
      if (LeastKeptBytes(json) > kMostFramedFileBytes) {
        error = kTooLarge;
        return;
      }
      ReadJson(json, *received);
    } catch (const DataError& failure) {
      error = fmt::format("The campaign list is ignored: {}", failure.what());
      return;
    }
    // An answer without a result leaves `campaigns` empty and sets no error. The current list and
    // its files stay as they are.
    if (!received->result) return;
    // The check above is a lower bound, so a list may pass it and still prove too large once it is
    // really written out.
    const std::optional<std::string> bytes = FramedFileBytes(*received);
    if (!bytes) {
      error = kTooLarge;
      return;
    }

    // Made before files are removed or the list is written, so its sizes are those of the media
    // already on disk.
    CampaignIndex index(received, folder_);
    const std::vector<std::pair<std::string_view, std::int64_t>> known = KnownCampaigns();
    for (std::size_t at = 0; at < received->result->size(); ++at) {
      const AdsCampaign& campaign = (*received->result)[at];
      // A campaign counts as known only with the same id and time. One that comes back with a new
      // time has its files fetched again even if they are all there; an unchanged one is fetched
      // when a file is missing.
      if (!std::ranges::binary_search(
              known, std::pair<std::string_view, std::int64_t>(campaign.id, campaign.time)) ||
          !index.IsCached(at)) {
        std::ranges::copy(index.PlacesOf(at), std::back_inserter(wanted));
      }
    }
    // The files of campaigns that the list no longer has go.
    for (const std::string& name : stored_) {
      // The test is by name over the whole new list, so a file that has moved to another campaign
      // stays.
      if (!index.Names(name)) folder_.Remove(name);
    }
    try {
      folder_.Replace(AdsCampaignCollection::kFileName, *bytes);
    } catch (const FileError& failure) {
      // A failed write is reported apart from `error`, because the received list is still taken
      // and used for this run.
      writeError = failure.what();
    }
    campaigns = std::move(index);
  }

  /// Nothing when the list is not taken.
  std::optional<CampaignIndex> campaigns;
  /// Those of the elements of its new or incomplete campaigns that name a file of their own, in order.
  std::vector<CampaignIndex::Place> wanted;
  std::string error, writeError;

 private:
  /// The id and time of each campaign of the current list, in order.
  std::vector<std::pair<std::string_view, std::int64_t>> KnownCampaigns() const {
    std::vector<std::pair<std::string_view, std::int64_t>> known;
    if (!current_ || !current_->result) return known;
    for (const AdsCampaign& campaign : *current_->result) known.emplace_back(campaign.id, campaign.time);
    // The search in `Run` is a binary one and depends on this order.
    std::ranges::sort(known);
    return known;
  }

  DataFolder& folder_;
  std::shared_ptr<const HttpReply> reply_;
  std::shared_ptr<const AdsCampaignCollection> current_;
  std::vector<std::string> stored_;
};

/// Lets go of a list away from the frame, since freeing a large one takes a while.
class Release final : public OffFrameJob {
 public:
  explicit Release(CampaignIndex campaigns) : campaigns_(std::move(campaigns)) {}

  // Drops this index's share of the list. A download that still holds the same list keeps it alive
  // until it ends.
  void Run() override { campaigns_ = {}; }

 private:
  CampaignIndex campaigns_;
};

}  // namespace

/// Stores a media file, or empties it for one that is refused, away from the frame, and then tells what the
/// file holds.
class VorqAdsController::MediaWrite final : public OffFrameJob {
 public:
  /// Without a reply, the file is refused.
  MediaWrite(DataFolder& folder, std::string name, std::string type, std::shared_ptr<const HttpReply> reply)
      : name(std::move(name)), folder_(folder), type_(std::move(type)), reply_(std::move(reply)) {}

  void Run() override {
    // The null reply is tested first, since `IsAcceptable` reads the reply's body.
    isRefused = !reply_ || !IsAcceptable();
    try {
      // A refused file is kept with no bytes instead of being removed. It then has a size, so its
      // campaign can count as cached and isn't fetched at every start, while size 0 keeps it from
      // being shown.
      folder_.Replace(name, isRefused ? std::string_view() : std::string_view(reply_->body));
    } catch (const FileError& failure) {
      error = failure.what();
    }
    // The body may be large, so this job gives up its share here and not when the job itself is
    // freed.
    reply_.reset();
    // The size is asked of the folder, not taken from the body, so that after a failed write it
    // tells what is really there.
    size = folder_.SizeOf(name);
  }

  const std::string name;
  /// Whether a picture that the view would refuse was refused before it took up room.
  bool isRefused = false;
  std::optional<std::uint64_t> size;
  std::string error;

 private:
  bool IsAcceptable() const {
    const std::int64_t mostPixels = MostPicturePixels(type_);
    // A limit of 0 means that the type has none, and its content is accepted without being looked
    // at.
    if (mostPixels == 0) return true;
    const auto extent = ReadPictureExtent(reply_->body);
    // A picture whose extent can't be read is refused like one with too many pixels.
    return extent && extent->Pixels() <= mostPixels;
  }

  DataFolder& folder_;
  const std::string type_;
  std::shared_ptr<const HttpReply> reply_;
};

bool VorqAdsController::IsVideoRewardAdsReady() const {
  return IsReady({AdsElement::kLandscapeVideo, AdsElement::kVerticalVideo});
}

void VorqAdsController::LoadRewardedVideo() { Fatal("Loading a campaign's video is not implemented"); }

void VorqAdsController::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed) {
  const auto element = PickElement({AdsElement::kLandscapeVideo, AdsElement::kVerticalVideo});
  // With nothing available neither callback is called, so a caller that waits for one should ask
  // `IsVideoRewardAdsReady` first.
  if (!element) return;
  // The picked element's type decides which of the two views is made, as the pick runs over both.
  Instantiate(element->type == AdsElement::kLandscapeVideo ? landscapeVideo : verticalVideo)
      ->Init(*element, std::move(onUserEarnedReward), std::move(onAdClosed));
  Report(*element, CampaignAct::Shown);
}

bool VorqAdsController::IsInterstitialAdsReady() const {
  return IsReady({AdsElement::kLandscapeInterstitial, AdsElement::kVerticalInterstitial});
}

void VorqAdsController::LoadInterstitial() { Fatal("Loading a campaign's interstitial is not implemented"); }

void VorqAdsController::ShowInterstitial() {
  const auto element = PickElement({AdsElement::kLandscapeInterstitial, AdsElement::kVerticalInterstitial});
  if (!element) return;
  Instantiate(element->type == AdsElement::kLandscapeInterstitial ? landscapeInterstitial
                                                                  : verticalInterstitial)
      ->Init(*element);
  Report(*element, CampaignAct::Shown);
}

std::vector<AdsElement> VorqAdsController::GetAdsElementWithType(std::string_view type) const {
  std::vector<AdsElement> elements;
  for (const CampaignIndex::Place& place : campaigns_.Available(type))
    elements.push_back(campaigns_.Picked(place));
  return elements;
}

std::optional<AdsElement> VorqAdsController::PickElement(
    std::initializer_list<std::string_view> types) const {
  const int count = campaigns_.CountAvailable(types);
  if (count == 0) return std::nullopt;
  // The draw is over elements, not types: with 3 landscape and 1 vertical available, landscape
  // comes up three times in four. The index must stay below the count, or `AvailableAt` ends in
  // `Fatal`.
  return campaigns_.Picked(campaigns_.AvailableAt(types, LooksRandom().Range(0, count)));
}

void VorqAdsController::UpdateAdsCampaign(std::string campId, CampaignAct act, int type) {
  if (host.empty()) return;
  StartCoroutine(PostStatus(
      ToJson(AdsCampaignStatus{zelkAppKey, ThisDevice().id, std::move(campId), OsNumber(), act, type})));
}

void VorqAdsController::Report(const AdsElement& element, CampaignAct act) {
  // The type is a number kept as text, and `stoi` throws on text that doesn't begin with one. The
  // elements reported in this code come from `PickElement`, whose types are among the known
  // constants.
  UpdateAdsCampaign(element.id, act, std::stoi(element.type));
}

void VorqAdsController::OnClickAd(const AdsElement& element) const {
  const std::string& link = element.targetUrl;
  if (link.starts_with("https://") || link.starts_with("market://")) App().GetPorts().urlOpener->Open(link);
}

void VorqAdsController::Refuse(const AdsElement& element) {
  const auto path = element.GetAdsPath();
  if (!path) return;
  Log("The media file {} is refused", *path);
  // Set at once, so that the element can't be picked again while the write is still under way. The
  // write then makes the same true on disk, and `AwaitWrite` replaces this size with the one found
  // there.
  campaigns_.SetSize(*path, 0);
  const auto write = std::make_shared<MediaWrite>(Folder(), std::string(*path), element.type, nullptr);
  Carry(write);
  StartCoroutine(AwaitWrite(write));
}

bool VorqAdsController::IsReady(std::initializer_list<std::string_view> types) const {
  // The network is asked only when something is available. It is required even though the media
  // are already stored.
  return campaigns_.CountAvailable(types) > 0 && Http().IsNetworkReachable();
}

Routine VorqAdsController::RequestCampaigns() {
  if (zelkAppKey.empty()) LogError("App key is null. Assign to Inspector!!!");
  if (androidPackageName.empty()) LogError("Android package name is null. Assign to Inspector!!!");
  // Missing keys are logged and the request goes on, but without a host the routine ends before
  // even the cached list is read.
  if (host.empty()) co_return;
  co_yield kStartDelay;

  const HttpRequest request{
      .url = fmt::format("{}/api/camp/get?appId={}&os={}", host, zelkAppKey, OsNumber()),
      .maxReplyBytes = kMostListBytes};
  while (true) {
    // Each retry reads the file again and adopts it anew.
    const auto cached = std::make_shared<CachedList>(Folder());
    Carry(cached);
    while (!cached->done) co_yield NextFrame();
    if (!cached->error.empty()) LogError("{}", cached->error);
    // Adopted before the host is asked, so that stored campaigns can be shown while the reply is
    // awaited or fails to come.
    Adopt(std::move(cached->campaigns));

    const auto reply = Http().Send(request);
    while (!reply->done) co_yield NextFrame();
    if (reply->Succeeded()) {
      // The job gets the current list and the names of its stored files as they are now, so it
      // needn't touch the controller's index from off the frame.
      const auto received =
          std::make_shared<ReceivedList>(Folder(), reply, campaigns_.List(), campaigns_.StoredFiles());
      Carry(received);
      while (!received->done) co_yield NextFrame();
      if (!received->error.empty()) LogError("{}", received->error);
      if (!received->writeError.empty()) LogError("{}", received->writeError);
      // A reply that arrived but isn't taken ends the routine without a retry, and the cached list
      // stays in use.
      if (!received->campaigns) co_return;
      Adopt(std::move(*received->campaigns));
      // Has to follow `Adopt`: the wanted places are positions in the new list, and `Download`
      // stops as soon as the current list isn't the one it was given.
      StartCoroutine(Download(campaigns_.List(), std::move(received->wanted)));
      co_return;
    }
    Log("{}", reply->error);
    co_yield kRetryDelay;
  }
}

void VorqAdsController::Adopt(CampaignIndex campaigns) {
  // After the swap the parameter holds the old index, which the job below frees.
  std::swap(campaigns_, campaigns);
  Carry(std::make_shared<Release>(std::move(campaigns)));
}

// Holding the list by value keeps its elements alive through the waits, even when another list is
// adopted meanwhile.
Routine VorqAdsController::Download(std::shared_ptr<const AdsCampaignCollection> list,
                                    std::vector<CampaignIndex::Place> places) {
  // Running totals of the files on disk and their bytes, including those this download may
  // replace. They are brought up to date at the end of each round.
  auto [files, stored] = campaigns_.StoredMedia();
  int leftOut = 0;
  for (const CampaignIndex::Place& place : places) {
    // The places are those of this list.
    if (campaigns_.List() != list) co_return;
    const AdsElement& element = campaigns_.ElementAt(place);
    const auto replaced = campaigns_.SizeAt(place.file);
    // Bytes of the other files, since a file that is fetched again gives its own back. With 90
    // stored, 15 of them its own, and room for 100 in all, the others take 75 and 25 are left. The
    // `min` calls keep these unsigned differences from wrapping below zero.
    const std::uint64_t others = stored - std::min(stored, replaced.value_or(0));
    const std::uint64_t room = kMostMediaBytes - std::min(kMostMediaBytes, others);
    const int otherFiles = files - replaced.has_value();
    if (room == 0 || otherFiles >= kMostMediaFiles) {
      ++leftOut;
      // Goes on instead of stopping, because a later place may replace a stored file and so have
      // room.
      continue;
    }
    const HttpRequest request{.url = element.url,
                              .timeoutSeconds = kDownloadSeconds,
                              .maxReplyBytes = std::size_t(std::min(room, kMostFileBytes))};
    const auto reply = Http().Send(request);
    while (!reply->done) co_yield NextFrame();
    if (!reply->Succeeded()) {
      Log("{}", reply->error);
      // One that no room could hold is fetched again only when its campaign changes.
      if (reply->tooLarge && request.maxReplyBytes == kMostFileBytes) Refuse(element);
    } else {
      const auto write = std::make_shared<MediaWrite>(Folder(), element.name, element.type, reply);
      Carry(write);
      while (!write->done) co_yield NextFrame();
      // The list may have changed during the write. The size then isn't recorded here, as the
      // totals and places belong to the old list.
      if (campaigns_.List() != list) co_return;
      if (write->isRefused) Log("The media file {} is refused", write->name);
      Written(*write);
    }
    // Read back from the index, which covers every outcome: a stored file, one refused with 0
    // bytes, or a failed fetch that left the old file as it was.
    const auto bytes = campaigns_.SizeAt(place.file);
    files = otherFiles + bytes.has_value();
    // Continuing the numbers above, a new file of 10 bytes makes the total 85.
    stored = others + bytes.value_or(0);
  }
  if (leftOut > 0) Log("{} campaign media are left out, since the others take up all their room", leftOut);
}

void VorqAdsController::Written(const MediaWrite& write) {
  if (!write.error.empty()) Log("Fail to cache ads{}", write.error);
  // The size is recorded even after a failed write, as it is what the folder reported. A name that
  // the current list doesn't have is passed over.
  campaigns_.SetSize(write.name, write.size);
}

// Sharing the job keeps it alive until its result has been read, after `Refuse` has long returned.
Routine VorqAdsController::AwaitWrite(std::shared_ptr<MediaWrite> write) {
  while (!write->done) co_yield NextFrame();
  Written(*write);
}

Routine VorqAdsController::PostStatus(std::string body) {
  const HttpRequest request{.url = host + "/api/camp/update", .jsonBody = std::move(body)};
  const auto reply = Http().Send(request);
  while (!reply->done) co_yield NextFrame();
  // The status is logged whatever it is; a report that fails isn't sent again.
  Log("Status Code: {}", reply->status);
}

}  // namespace quarnix
