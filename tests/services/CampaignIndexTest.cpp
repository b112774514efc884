/*
 * Checks the index that tells which elements of a campaign list have a stored file. The index is
 * built from a parsed list and a fake folder that counts its lookups; after that, SetSize alone
 * tells it of changes to files. The last test compares its answers with the slower checks that the
 * records make against the folder themselves.
 */
#include "services/cross_promotion/CampaignIndex.h"

#include <gmock/gmock.h>

#include "data/json/RecordJson.h"
#include "fakes/FakeFiles.h"

namespace quarnix {
namespace {

using testing::ElementsAre;

// Walks every position below CountAvailable, so the count and AvailableAt must agree. The id is
// the campaign's, which tells apart elements that share a file.
std::vector<std::string> NamesOf(const CampaignIndex& index, std::initializer_list<std::string_view> types) {
  std::vector<std::string> names;
  for (int at = 0; at < index.CountAvailable(types); ++at) {
    const AdsElement picked = index.Picked(index.AvailableAt(types, at));
    names.push_back(picked.id + "/" + picked.name);
  }
  return names;
}

class CampaignIndexTest : public testing::Test {
 protected:
  CampaignIndexTest() {
    // An empty file stands for a refused one: it is stored, but no element that names it is
    // available.
    folder.files = {{"a", "x"}, {"b", "x"}, {"shared", "x"}, {"refused", ""}, {"other", "x"}};
  }

  CampaignIndex Index() const {
    // "gone" has no file, "shared" is named by three elements in two campaigns, and "../a" is no
    // plain name. The last campaign has no elements.
    return CampaignIndex(std::make_shared<const AdsCampaignCollection>(FromJson<AdsCampaignCollection>(R"({
      "result": [
        {"id": "c0", "pknId": "p0", "targetUrl": "https://0", "arrImages": [
          {"type": "4", "name": "a", "id": "own"}, {"type": "5", "name": "shared"}, {"type": "4", "name": "gone"},
          {"type": "9", "name": "other"}, {"type": "4", "name": "refused"}]},
        {"id": "c1", "arrImages": [{"type": "5", "name": "b"}, {"type": "4", "name": "shared"},
          {"type": "6", "name": "shared"}, {"type": "4", "name": "../a"}]},
        {"id": "c2", "arrImages": []}
      ]})")),
                         folder);
  }

  MemoryDataFolder folder;
};

TEST_F(CampaignIndexTest, TheAvailableElementsComeTypeByTypeInListOrderAsTheirCampaignsHaveThem) {
  const CampaignIndex index = Index();
  // The order of the types asked for comes first, then that of the list: both elements of type 5
  // precede those of type 4.
  EXPECT_THAT(NamesOf(index, {"5", "4"}), ElementsAre("c0/shared", "c1/b", "c0/a", "c1/shared"));
  EXPECT_THAT(NamesOf(index, {"6", "7", "1"}), ElementsAre("c1/shared"));
  // "other" has a file with content, and still type 9 counts none.
  EXPECT_EQ(index.CountAvailable({"9", "x"}), 0);

  // The element's own id is "own", but the picked copy carries the id, pknId and link of its
  // campaign.
  const AdsElement picked = index.Picked(index.AvailableAt({"4"}, 0));
  EXPECT_EQ(picked.id, "c0");
  EXPECT_EQ(picked.pknId, "p0");
  EXPECT_EQ(picked.targetUrl, "https://0");
  EXPECT_EQ(index.Available("4").size(), 2u);
  EXPECT_FALSE(CampaignIndex().HasAvailable("4"));
}

TEST_F(CampaignIndexTest, AskingTheFolderOnceForEachFileAndFollowingItsChanges) {
  folder.lookups = 0;
  CampaignIndex index = Index();
  // "a", "b", "gone", "other", "refused" and "shared"; "../a" names none.
  EXPECT_EQ(folder.lookups, 6);
  // Five files are stored, but only four bytes, because "refused" is empty.
  EXPECT_EQ(index.StoredMedia(), std::make_pair(5, std::uint64_t{4}));
  EXPECT_THAT(index.StoredFiles(), ElementsAre("a", "b", "other", "refused", "shared"));
  // A name that is no plain one leaves the second campaign incomplete, as a missing file does the first.
  EXPECT_FALSE(index.IsCached(0));
  EXPECT_FALSE(index.IsCached(1));
  EXPECT_TRUE(index.IsCached(2));
  EXPECT_EQ(index.PlacesOf(1).size(), 3u);

  // One change of size reaches all three places that name the file.
  index.SetSize("shared", 0);
  EXPECT_THAT(NamesOf(index, {"5", "4", "6"}), ElementsAre("c1/b", "c0/a"));
  index.SetSize("gone", 3);
  index.SetSize("refused", 1);
  index.SetSize("shared", 2);
  index.SetSize("not in the list", 1);
  EXPECT_THAT(NamesOf(index, {"4"}), ElementsAre("c0/a", "c0/gone", "c0/refused", "c1/shared"));
  EXPECT_TRUE(index.IsCached(0));
  // A size of nullopt means that the file is gone, which also makes its campaign incomplete again.
  index.SetSize("a", std::nullopt);
  EXPECT_THAT(NamesOf(index, {"4"}), ElementsAre("c0/gone", "c0/refused", "c1/shared"));
  EXPECT_FALSE(index.IsCached(0));
  EXPECT_EQ(folder.lookups, 6);
}

TEST_F(CampaignIndexTest, AgreesWithTheRecordsOwnChecks) {
  const CampaignIndex index = Index();
  const std::vector<AdsCampaign>& campaigns = *index.List()->result;
  for (const std::string_view type : {"4", "5", "6"}) {
    std::vector<std::string> expected;
    for (const AdsCampaign& campaign : campaigns) {
      for (const AdsElement& element : campaign.arrImages) {
        if (element.type == type && element.IsAdsAvaiable(folder))
          expected.push_back(campaign.id + "/" + element.name);
      }
    }
    EXPECT_EQ(NamesOf(index, {type}), expected) << type;
  }
  for (std::size_t campaign = 0; campaign < campaigns.size(); ++campaign) {
    EXPECT_EQ(index.IsCached(campaign), campaigns[campaign].IsCampaignCached(folder)) << campaign;
    EXPECT_FALSE(index.List()->IsCampaignNew(campaigns[campaign]));
  }
  // The list gives "c0" no time, so the same id with time 1 counts as new.
  EXPECT_TRUE(index.List()->IsCampaignNew({.id = "c0", .time = 1}));
}

}  // namespace
}  // namespace quarnix
