#include "services/cross_promotion/VorqAdsController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/graphics/PictureFile.h"
#include "engine/math/Random.h"
#include "engine/ports/Http.h"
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

void Store(std::string_view name, std::string_view bytes) {
  try {
    Folder().Replace(name, bytes);
  } catch (const FileError& error) {
    Log("Fail to cache ads{}", error.what());
  }
}

/// A picture that its view would refuse is refused before it takes up room.
bool IsAcceptable(const AdsElement& element, std::string_view body) {
  const std::int64_t mostPixels = MostPicturePixels(element.type);
  if (mostPixels == 0) return true;
  const auto extent = ReadPictureExtent(body);
  return extent && extent->Pixels() <= mostPixels;
}

}  // namespace

bool VorqAdsController::IsVideoRewardAdsReady() const {
  return IsReady({AdsElement::kLandscapeVideo, AdsElement::kVerticalVideo});
}

void VorqAdsController::LoadRewardedVideo() { Fatal("Loading a campaign's video is not implemented"); }

void VorqAdsController::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed) {
  const auto element = PickElement({AdsElement::kLandscapeVideo, AdsElement::kVerticalVideo});
  if (!element) return;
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
  if (!campaigns_.result) return elements;
  for (const AdsCampaign& campaign : *campaigns_.result) {
    for (const AdsElement& element : campaign.arrImages) {
      if (element.type != type || !element.IsAdsAvaiable(Folder())) continue;
      AdsElement& picked = elements.emplace_back(element);
      picked.id = campaign.id;
      picked.pknId = campaign.pknId;
      picked.targetUrl = campaign.targetUrl;
    }
  }
  return elements;
}

std::optional<AdsElement> VorqAdsController::PickElement(
    std::initializer_list<std::string_view> types) const {
  std::vector<AdsElement> elements;
  for (const std::string_view type : types) {
    std::ranges::move(GetAdsElementWithType(type), std::back_inserter(elements));
  }
  if (elements.empty()) return std::nullopt;
  return LooksRandom().Pick(elements);
}

void VorqAdsController::UpdateAdsCampaign(std::string campId, CampaignAct act, int type) {
  if (host.empty()) return;
  StartCoroutine(PostStatus(
      ToJson(AdsCampaignStatus{zelkAppKey, ThisDevice().id, std::move(campId), OsNumber(), act, type})));
}

void VorqAdsController::Report(const AdsElement& element, CampaignAct act) {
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
  Store(*path, "");
}

bool VorqAdsController::IsReady(std::initializer_list<std::string_view> types) const {
  const auto hasElements = [this](std::string_view type) { return !GetAdsElementWithType(type).empty(); };
  return std::ranges::any_of(types, hasElements) && Http().IsNetworkReachable();
}

Routine VorqAdsController::RequestCampaigns() {
  if (zelkAppKey.empty()) LogError("App key is null. Assign to Inspector!!!");
  if (androidPackageName.empty()) LogError("Android package name is null. Assign to Inspector!!!");
  if (host.empty()) co_return;
  co_yield kStartDelay;

  const HttpRequest request{
      .url = fmt::format("{}/api/camp/get?appId={}&os={}", host, zelkAppKey, OsNumber()),
      .maxReplyBytes = kMostListBytes};
  while (true) {
    campaigns_ = ReadFramedFile<AdsCampaignCollection>().value_or(AdsCampaignCollection{});
    const auto reply = Http().Send(request);
    while (!reply->done) co_yield NextFrame();
    if (reply->Succeeded()) co_return AdoptCampaigns(reply->body);
    Log("{}", reply->error);
    co_yield kRetryDelay;
  }
}

void VorqAdsController::AdoptCampaigns(std::string_view json) {
  AdsCampaignCollection received;
  try {
    ReadJson(json, received);
  } catch (const DataError& error) {
    return LogError("The campaign list is ignored: {}", error.what());
  }
  if (!received.result) return;
  // Every field is written, so a list of elements that leave theirs out grows when it is kept.
  if (!FitsFramedFile(received)) return LogError("The campaign list is ignored: it is too large to keep");

  std::vector<AdsElement> wanted;
  for (const AdsCampaign& campaign : *received.result) {
    if (campaigns_.IsCampaignNew(campaign) || !campaign.IsCampaignCached(Folder())) {
      std::ranges::copy(campaign.arrImages, std::back_inserter(wanted));
    }
  }
  ForgetDropped(received);
  campaigns_ = std::move(received);
  WriteFramedFile(campaigns_);
  StartCoroutine(Download(std::move(wanted)));
}

void VorqAdsController::ForgetDropped(const AdsCampaignCollection& received) const {
  if (!campaigns_.result) return;
  std::set<std::string_view> kept;
  for (const AdsCampaign& campaign : *received.result) {
    for (const AdsElement& element : campaign.arrImages) kept.insert(element.name);
  }
  for (const AdsCampaign& campaign : *campaigns_.result) {
    for (const AdsElement& element : campaign.arrImages) {
      const auto path = element.GetAdsPath();
      if (path && !kept.contains(*path)) Folder().Remove(*path);
    }
  }
}

std::pair<int, std::uint64_t> VorqAdsController::StoredMedia() const {
  if (!campaigns_.result) return {};
  std::set<std::string_view> names;
  for (const AdsCampaign& campaign : *campaigns_.result) {
    for (const AdsElement& element : campaign.arrImages) {
      if (const auto path = element.GetAdsPath()) names.insert(*path);
    }
  }
  std::pair<int, std::uint64_t> stored;
  for (const std::string_view name : names) {
    const auto bytes = Folder().SizeOf(name);
    stored.first += bytes.has_value();
    stored.second += bytes.value_or(0);
  }
  return stored;
}

Routine VorqAdsController::Download(std::vector<AdsElement> elements) {
  auto [files, stored] = StoredMedia();
  int leftOut = 0;
  for (const AdsElement& element : elements) {
    const auto path = element.GetAdsPath();
    if (!path) continue;
    const auto replaced = Folder().SizeOf(*path);
    const std::uint64_t others = stored - std::min(stored, replaced.value_or(0));
    const std::uint64_t room = kMostMediaBytes - std::min(kMostMediaBytes, others);
    const int otherFiles = files - replaced.has_value();
    if (room == 0 || otherFiles >= kMostMediaFiles) {
      ++leftOut;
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
    } else if (IsAcceptable(element, reply->body)) {
      Store(*path, reply->body);
    } else {
      Refuse(element);
    }
    const auto bytes = Folder().SizeOf(*path);
    files = otherFiles + bytes.has_value();
    stored = others + bytes.value_or(0);
  }
  if (leftOut > 0) Log("{} campaign media are left out, since the others take up all their room", leftOut);
}

Routine VorqAdsController::PostStatus(std::string body) {
  const HttpRequest request{.url = host + "/api/camp/update", .jsonBody = std::move(body)};
  const auto reply = Http().Send(request);
  while (!reply->done) co_yield NextFrame();
  Log("Status Code: {}", reply->status);
}

}  // namespace quarnix
