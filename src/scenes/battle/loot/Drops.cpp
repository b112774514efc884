/*
 * Builds the things that lie in the arena to be picked up, and the hero's magnet. `BuildItem`
 * makes the physical core of an item, `BuildPickup` dresses it with light, shadow and a bobbing
 * picture, and chests get a rig and rays instead. Most of the functions return or serve as
 * templates: `MakeCollectibleController` stores them, and an item comes into being when one is
 * called with a scene. An item's origin hangs half a unit above the ground, and the helpers for
 * its looks count on that.
 */
#include "scenes/battle/loot/Drops.h"

#include "battle/drops/CollectibleController.h"
#include "battle/drops/SMagnet.h"
#include "battle/player/SPlayer.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/animation/RigRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

// About the magnet's own middle, and far wider than any item, so items are reached well before the
// hero stands on them.
constexpr float kMagnetRadius = 1.55f;
constexpr float kOrbRadius = 0.2f, kItemRadius = 0.45f, kChestRadius = 0.7f;
/// Orbs are too many to stay solid, and this is enough for those that drop together to part.
constexpr float kOrbSettleSeconds = 0.25f;
constexpr float kAmaterasuRadius = 3.6f;
/// Items hang half a unit above the ground.
constexpr Vec3 kGround{0, -0.5f, 0};
constexpr Color kCoinLight = Color::Hex(0xFFD54A), kRareLight = Color::Hex(0xD58BFF);

// Leaves the item switched off, and nothing in this function or its callers here switches it on.
// The item and its motion point at each other. Of the two colliders with the same radius, the one
// on `Layer::Item` is the plain one, and the solid one on `Layer::ItemBody` keeps items from lying
// in one another. The item holds on to the solid one so that it can be dealt with later.
template <class T>
Ref<T> BuildItem(Scene& scene, std::string name, float radius) {
  SceneObject& object = scene.Create(std::move(name));
  object.SetActive(false);
  const Ref<T> item = object.Add<T>();
  item->motion = object.Add<ItemMotion>();
  item->motion->item = item;
  object.Add<SphereCollider>(Layer::Item, radius);
  object.Add<Body>();
  item->preventOverlapCollider = object.Add<SphereCollider>(Layer::ItemBody, radius, Touch::Solid);
  return item;
}

// Orbs come in great numbers, so they have one sprite and go without the light, shadow and bobbing
// of `BuildPickup`.
Template<SExpItem> Orb(Picture picture) {
  return [picture](Scene& scene) {
    const auto orb = BuildItem<SExpItem>(scene, "Orb", kOrbRadius);
    orb->Object().SetTag(Tag::EXP);
    orb->Object().Add<SpriteRenderer>(picture, SpriteStyle{.layer = SortingLayer::Pickups});
    orb->settleSeconds = kOrbSettleSeconds;
    orb->pickUpAudio = "pickup_exp";
    orb->volume = 0.35f;
    return orb;
  };
}

// Cancels the height at which the item hangs: with the item at 0.5, a child at -0.5 lies at 0.
SceneObject& AddOnGround(const Item& item, std::string name) {
  SceneObject& child = item.Object().AddChild(std::move(name));
  child.SetLocalPosition(kGround);
  return child;
}

// The caller's alpha is replaced by 0.7, so only the colour itself counts.
void AddLight(const Item& item, Color light, float size) {
  AddOnGround(item, "Light")
      .Add<SpriteRenderer>("effects/glow", SpriteStyle{.layer = SortingLayer::GroundMarks,
                                                       .size = Vec2(size),
                                                       .color = light.WithAlpha(0.7f),
                                                       .flat = true});
}

/// A picture that bobs over its shadow, in a pool of light.
template <class T>
Ref<T> BuildPickup(Scene& scene, std::string name, Picture picture, Color light, float thickness = 0.9f) {
  const Ref<T> item = BuildItem<T>(scene, std::move(name), kItemRadius);
  AddLight(*item, light, 2);
  AddOnGround(*item, "Shadow")
      .template Add<SpriteRenderer>("pickups/shadow", SpriteStyle{.layer = SortingLayer::Pickups});
  SceneObject& figure = item->Object().AddChild("Picture");
  // Half a unit above the item, so about one unit above the ground.
  figure.SetLocalPosition({0, 0.5f, 0});
  figure.Add<SpriteRenderer>(picture, SpriteStyle{.layer = SortingLayer::Pickups})->order = 1;
  // Sits on the picture's object alone, so the shadow and the light stay still while the picture
  // moves.
  const auto rotation = figure.Add<ItemRotation>();
  rotation->thickness = thickness;
  rotation->bobHeight = 0.18f;
  return item;
}

// The template may be called many times. The captured `name` is passed on as a copy, so the move
// inside `BuildPickup` leaves it intact for the next call. Without a sound, the item gets an empty
// clip.
template <class T>
Template<Item> Pickup(std::string name, Picture picture, Color light, AudioClip sound = {}) {
  return [=](Scene& scene) {
    const Ref<T> item = BuildPickup<T>(scene, name, picture, light);
    item->pickUpAudio = sound;
    return item;
  };
}

// With 10 and 2, a coin is worth 10 at first and its chapter step is 2. The flag has to be set for
// the step to be meant at all. `thickness` lets a thin coin turn differently from a round bag.
Template<Item> Coins(std::string name, Picture picture, int coins, int morePerChapter, float thickness) {
  return [=](Scene& scene) {
    const auto item = BuildPickup<SCoinItem>(scene, name, picture, kCoinLight, thickness);
    item->numberOfCoins = coins;
    item->increaseByEachChapter = true;
    item->increasement = morePerChapter;
    item->pickUpAudio = "pickup_coin";
    return item;
  };
}

// The collider, the field and the flames all take their size from `kAmaterasuRadius`, so that the
// fire burns where it is seen. Change the constant and not the single sizes.
Ref<SAmaterasuFX> BuildAmaterasuFire(Scene& scene) {
  SceneObject& fire = scene.Create("AmaterasuFire");
  fire.SetTag(Tag::AMATERATSU);
  fire.Add<SphereCollider>(Layer::PlayerAttack, kAmaterasuRadius);
  fire.Add<CameraFacingBillboardUpdate>();
  // One particle that lasts as long as the whole effect. Its size is a diameter: 2 * 3.6 = 7.2.
  fire.Add<ParticleSystem>(ParticleStyle{.picture = "effects/amaterasu_field",
                                         .burst = 1,
                                         .lifetime = SAmaterasuFX::kSeconds,
                                         .size = 2 * kAmaterasuRadius,
                                         .pulse = 0.03f,
                                         .fadeIn = 0.03f,
                                         .fadeOut = 0.06f,
                                         .spin = 50,
                                         .flat = true});
  // No flame starts in the last 0.6 seconds. As a flame lives at most 0.6 seconds, the last has
  // gone out when the effect ends. They start within 92% of the radius, about 3.3, so their width
  // does not spill far over the edge.
  fire.Add<ParticleSystem>(ParticleStyle{.picture = "effects/amaterasu_flame",
                                         .rate = 36,
                                         .duration = SAmaterasuFX::kSeconds - 0.6f,
                                         .lifetime = {0.4f, 0.6f},
                                         .size = {0.5f, 0.9f},
                                         .endScale = 1.3f,
                                         .fadeIn = 0.25f,
                                         .radius = kAmaterasuRadius * 0.92f,
                                         .rise = 1.5f});
  return fire.Add<SAmaterasuFX>();
}

// The item carries the builder of its fire, so a field is made only when the item calls for it.
Ref<Item> BuildAmaterasu(Scene& scene) {
  const auto item = BuildPickup<SAmaterasuItem>(scene, "Amaterasu", "pickups/amaterasu", kRareLight);
  item->amaterasuFXPrefab = BuildAmaterasuFire;
  return item;
}

// Chests use `BuildItem` directly, with a wider radius. Their rays are a single particle that
// lasts until it is stopped, so they turn for as long as the chest lies there.
Ref<SSkillChest> BuildChest(Scene& scene, std::string name, Rig figure, Color light) {
  const auto chest = BuildItem<SSkillChest>(scene, std::move(name), kChestRadius);
  AddOnGround(*chest, "Rays")
      .Add<ParticleSystem>(ParticleStyle{.picture = "effects/light_rays",
                                         .burst = 1,
                                         .lifetime = kUntilStopped,
                                         .size = 3.6f,
                                         .pulse = 0.08f,
                                         .color = light,
                                         .spin = 30,
                                         .flat = true});
  AddOnGround(*chest, "Figure").Add<RigRenderer>(figure, "idle");
  return chest;
}

Ref<Item> BuildSkillChest(Scene& scene) {
  return BuildChest(scene, "SkillChest", "props/skill_chest", Color::Hex(0x9FE6FF));
}

// Shared by the controller's drops and by the spawner for beginners, so both give the same item.
Template<Item> HealthItem() {
  return Pickup<SHealthItem>("HealthItem", "pickups/health", Color::Hex(0x8CF26B), "pickup_health");
}

}  // namespace

// Fills in the templates and builds no item yet. A new kind of drop needs its template here.
std::shared_ptr<CollectibleController> MakeCollectibleController() {
  auto drops = std::make_shared<CollectibleController>();
  drops->expItemPrefab = Orb("pickups/exp_green");
  drops->blueExpItemPrefab = Orb("pickups/exp_blue");
  drops->mergedExpItemPrefab = Orb("pickups/exp_gold");
  drops->redExpItemPrefab = Orb("pickups/exp_red");
  // The bags differ from the coin in amount, step and thickness: 40 with 10 more per chapter, and
  // 150 with 30 more.
  drops->coinItemPrefab = Coins("Coin", "pickups/coin", 10, 2, 0.3f);
  drops->coinBagPrefab = Coins("CoinBag", "pickups/coin_bag", 40, 10, 0.9f);
  drops->coinBigBagPrefab = Coins("BigCoinBag", "pickups/coin_bag_big", 150, 30, 0.9f);
  drops->healthItemPrefab = HealthItem();
  drops->magnetItemPrefab = Pickup<SMagnetItem>("MagnetItem", "pickups/magnet", kWhite);
  drops->dynamiteItemPrefab = Pickup<SDynamiteItem>("Dynamite", "pickups/dynamite", kWhite);
  drops->snowflakeItemPrefab =
      Pickup<SSnowFlakeItem>("Snowflake", "pickups/snowflake", Color::Hex(0x9FE6FF), "freeze");
  drops->amaterasuItemPrefab = BuildAmaterasu;
  drops->skillChestPrefab = BuildSkillChest;
  drops->blueprintBoxItemPrefab =
      Pickup<SBlueprintBoxItem>("BlueprintBox", "pickups/blueprint_box", kRareLight);
  drops->equipmentBoxItemPrefab =
      Pickup<SEquipmentBoxItem>("EquipmentBox", "pickups/equipment_box", kRareLight);
  return drops;
}

Ref<SSkillChest> BuildCoinChest(Scene& scene) {
  const auto chest = BuildChest(scene, "CoinChest", "props/coin_chest", kCoinLight);
  // Lifts the chest to the half unit at which items hang, so that its figure and rays, placed at
  // -0.5, stand on the ground at 0.
  chest->Object().SetLocalPosition(-kGround);
  chest->rewardType = SkillChestRewardType::Coin;
  chest->indicatorType = IndicatorType::CoinChest;
  // The battle gives it its indicator, once the screen has a place for it.
  chest->assignIndicatorOnEnable = false;
  return chest;
}

void AddMagnet(SPlayer& player) {
  SceneObject& object = player.Object().AddChild("Magnet");
  object.SetTag(Tag::MAGNET);
  player.magnet = object.Add<SMagnet>();
  player.magnet->sphereCollider = object.Add<SphereCollider>(Layer::Magnet, kMagnetRadius);
  // Raises the sphere to the height of the items, which hang half a unit above the hero's feet.
  player.magnet->sphereCollider->centre = -kGround;
}

// Goes under `parent` and not under the hero, so the parent's switch governs it. The hero is the
// target.
void AddHealthItemSpawner(SceneObject& parent, SPlayer& player) {
  const auto spawner = parent.AddChild("HealthItemSpawner").Add<SHealthItemSpawner>();
  spawner->target = player.Object();
  spawner->healthItemPrefab = HealthItem();
}

}  // namespace quarnix
