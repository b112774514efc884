/*
 * Launches pooled objects, destroys others after a delay, rations skill sounds and strikes sparks
 * on aliens. Each SHitSparks takes the scene's one shared emitter when it is created, so the cap
 * on live particles counts the sparks of all of them together.
 */
#include "skills/SkillObjects.h"

#include "core/SCoroutineController.h"
#include "core/Tag.h"
#include "core/sound/SSoundController.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr Wait kLinger = GameSeconds(1);
constexpr float kSoundWindow = 1.5f;
constexpr int kSoundsPerWindow = 5;
/// Beyond this, more sparks only hide the fight.
constexpr std::size_t kMostSparks = 80;

struct SharedSparks {
  Ref<ParticleSystem> emitter;
};

}  // namespace

void Launch(Component& pooled, Vec3 position, float heading) {
  SceneObject& object = pooled.Object();
  // Activation comes last, so whatever the object does on being enabled already sees its new place
  // and heading.
  object.SetPosition(position);
  object.SetHeading(heading);
  object.SetActive(true);
}

void DestroySoon(SceneObject& object) {
  ServiceAccess::CoroutineController().DelayCall({object, [&object] { object.Destroy(); }}, kLinger);
}

void PlaySkillSound(AudioClip clip, float volume) {
  ServiceAccess::SoundController().PlayWithTimeStamp(clip, AudioType::Skill, volume, kSoundWindow,
                                                     kSoundsPerWindow);
}

void EvolvingLook::Show(bool evolution) const {
  regular->SetActive(!evolution);
  evolved->SetActive(evolution);
}

void SHitSparks::OnCreated() {
  Ref<ParticleSystem>& shared = GetScene().Shared<SharedSparks>().emitter;
  // The first object created makes the emitter from its own template; later ones reuse it,
  // whatever template they carry.
  if (!shared) shared = Instantiate(sparks_);
  emitter_ = shared;
}

void SHitSparks::OnTriggerEnter(Collider& other) {
  // The cap is checked before a burst and not within it, so a burst that starts at 79 particles
  // may still end above 80.
  if (!Tag::CompareAlienTag(other) || emitter_->ParticleCount() >= kMostSparks) return;
  emitter_->Play();
  emitter_->Advance(0, other.Position());
}

}  // namespace quarnix
