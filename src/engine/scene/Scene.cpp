/*
 * Owns the scene's objects and decides when their components are created, enabled, stepped and
 * destroyed. A change of activity first spreads through the tree and collects the components it
 * touches in changed_, and only then does Refresh run their steps, so each sees the whole tree in
 * its new state. Newly enabled components wait in awaitingFirstFrame_ before they join the step
 * lists. Destruction is put off in the same way: objects gather in doomed_ and are freed together
 * by DestroyDoomed.
 */
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

// Announce gathers the objects, parents before children, ahead of calling any component, so a step
// that changes the tree does not disturb the walk.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
  tree.push_back(&object);
  for (SceneObject* child : object.Children()) CollectTree(*child, tree);
}

}  // namespace

Scene::Scene() = default;
Scene::~Scene() = default;

SceneObject& Scene::Create(std::string name) { return NewObject(std::move(name), nullptr); }

SceneObject& Scene::NewObject(std::string name, SceneObject* parent) {
  SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>(*this, std::move(name)));
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  // Only roots need the mark, because a child cannot be active below an inactive parent.
  if (!parent && constructionDepth_ > 0) {
    object.underConstruction_ = true;
    underConstruction_.push_back(&object);
  }
  SpreadActivity(object);
  return object;
}

size_t Scene::BeginConstruction() {
  ++constructionDepth_;
  // The mark tells EndConstruction where its own objects start. If a builder makes A and a nested
  // one makes B, the inner end returns early and the outer end wakes both from its mark.
  return underConstruction_.size();
}

void Scene::EndConstruction(size_t mark) {
  // What a builder instantiates wakes together with the rest of what it builds.
  if (--constructionDepth_ > 0) return;
  const size_t changedMark = changed_.size();
  for (size_t i = mark; i < underConstruction_.size(); ++i) {
    underConstruction_[i]->underConstruction_ = false;
    SpreadActivity(*underConstruction_[i]);
  }
  // The list is cut back before any component wakes, since waking may begin a construction of its
  // own.
  underConstruction_.resize(mark);
  RefreshChanged(changedMark);
}

void Scene::Place(SceneObject& object, const Placement& placement) {
  // The main component may sit below the top of the copy.
  SceneObject* top = &object;
  while (top->parent_ && !top->underConstruction_) top = top->parent_;
  if (placement.inactive) top->SetActive(false);
  if (placement.position) top->SetLocalPosition(*placement.position);
  if (placement.parent) top->SetParent(placement.parent);
}

void Scene::RefreshActivity(SceneObject& object) {
  // Calls can nest, because a component's step may switch other objects. Each call works above its
  // own mark and cuts the list back to it.
  const size_t mark = changed_.size();
  SpreadActivity(object);
  RefreshChanged(mark);
}

void Scene::SpreadActivity(SceneObject& object) {
  const bool active =
      object.active_ && !object.underConstruction_ && (!object.parent_ || object.parent_->activeInHierarchy_);
  // If this object's state stays the same, nothing below it can change either, so the walk stops.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  for (const auto& component : object.components_) {
    if (!active) component->StopAllCoroutines();
    changed_.push_back(component.get());
  }
  for (SceneObject* child : object.children_) SpreadActivity(*child);
}

void Scene::RefreshChanged(size_t mark) {
  const size_t end = changed_.size();
  // With A, S and B changed and S a singleton, the list becomes A, S, B, S. The last S is
  // refreshed first, then A, S and B, where the second visit to S finds nothing to do. Indices are
  // used because nested calls may make the vector grow and move.
  for (size_t i = mark; i < end; ++i) {
    if (Register(*changed_[i])) changed_.push_back(changed_[i]);
  }
  for (size_t i = end, singletonsEnd = changed_.size(); i < singletonsEnd; ++i) Refresh(*changed_[i]);
  for (size_t i = mark; i < end; ++i) Refresh(*changed_[i]);
  changed_.resize(mark);
}

bool Scene::Register(Component& component) {
  // An object that starts inactive registers its components when it first becomes active.
  if (component.registered_ || !component.object_->activeInHierarchy_) return false;
  component.registered_ = true;
  return component.RegisterSingleton();
}

// Any step may switch objects on or off, so this compares what is with what should be and is safe to repeat.
void Scene::Refresh(Component& component) {
  const SceneObject& object = *component.object_;
  // The flag is set before the call, so a nested Refresh from OnCreated does not create the
  // component twice.
  if (object.activeInHierarchy_ && !std::exchange(component.created_, true)) component.OnCreated();

  // Worked out after OnCreated, which may have switched the component or its object off.
  const bool running = component.enabled_ && object.activeInHierarchy_;
  if (running == std::exchange(component.running_, running)) return;
  if (running) {
    // A component that has had its first frame rejoins the steps at once; any other waits for
    // RunFirstFrameSteps.
    if (component.started_) {
      JoinSteps(component);
    } else {
      awaitingFirstFrame_.push_back(component);
    }
    component.OnEnabled();
  } else {
    for (StepList* steps : {&frameSteps_, &afterFrameSteps_, &physicsSteps_}) steps->Leave(component);
    component.OnDisabled();
  }
}

void Scene::JoinSteps(Component& component) {
  for (StepList* steps : {&frameSteps_, &afterFrameSteps_, &physicsSteps_}) steps->Join(component);
}

void Scene::RunFirstFrameSteps() {
  // The size is read anew each time, so components enabled by a first-frame step get theirs in
  // this same pass.
  for (size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component* component = awaitingFirstFrame_[i].Get();
    // A component switched off and on again while waiting is listed twice, and started_ makes the
    // second entry do nothing.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    // Joining comes first, so that a component that disables itself in OnFirstFrame can leave the
    // lists again.
    JoinSteps(*component);
    component->OnFirstFrame();
  }
  awaitingFirstFrame_.clear();
}

void Scene::RunPhysicsSteps(float seconds) {
  physicsSteps_.Run([seconds](Component& component) { component.OnPhysicsStep(seconds); });
}

void Scene::RunFrameSteps() {
  frameSteps_.Run([](Component& component) { component.OnFrame(); });
}

void Scene::RunAfterFrameSteps() {
  afterFrameSteps_.Run([](Component& component) { component.OnAfterFrame(); });
}

void Scene::Announce(bool background) {
  std::vector<SceneObject*> tree;
  for (SceneObject* root : roots_) CollectTree(*root, tree);
  for (SceneObject* object : tree) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.running_) background ? component.OnBackground() : component.OnForeground();
    }
  }
}

void Scene::DestroyDoomed() {
  if (doomed_.empty()) return;

  // Everything is disabled, then told, and only then freed, so that these steps can still reach each other.
  // They may doom more objects, which join the end of the list.
  for (size_t done = 0; done < doomed_.size();) {
    // The list may grow as children are doomed, and this loop reaches them too. All are disabled
    // before the first is told.
    for (size_t i = done; i < doomed_.size(); ++i) {
      SceneObject& object = *doomed_[i];
      object.SetActive(false);
      for (SceneObject* child : object.children_) child->Destroy();
    }
    // The end is fixed here: an object doomed by OnDestroyed must first be disabled, in the next
    // round of the outer loop.
    for (const size_t end = doomed_.size(); done < end; ++done) {
      const auto& components = doomed_[done]->components_;
      for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->created_) components[i]->OnDestroyed();
      }
    }
    // These steps may also have given a child to an object whose turn is past.
    for (size_t i = 0; i < done; ++i) {
      for (SceneObject* child : doomed_[i]->children_) child->Destroy();
    }
  }

  const auto isDoomed = [](const auto& object) { return object->doomed_; };
  for (SceneObject* object : doomed_) {
    // All lifelines are cut before anything is freed, so a destructor that checks a Ref to another
    // doomed object finds it empty.
    object->CutLifeline();
    for (const auto& component : object->components_) component->CutLifeline();
    // Only a parent that survives needs its list of children corrected.
    if (object->parent_ && !object->parent_->doomed_) std::erase(object->parent_->children_, object);
  }
  doomed_.clear();
  // The roots go first, because the test reads each object, which the next line frees.
  std::erase_if(roots_, isDoomed);
  std::erase_if(objects_, isDoomed);
}

void Scene::Load(std::string name, const std::function<void(Scene&)>& build) {
  Unload(false);
  name_ = std::move(name);
  // The whole build counts as one construction, so no component of the new scene wakes before all
  // of it is in place.
  const size_t mark = BeginConstruction();
  build(*this);
  EndConstruction(mark);
}

void Scene::Unload(bool includingKept) {
  // A last step may create objects of its own, and those go too.
  for (;;) {
    for (SceneObject* root : roots_) {
      if (includingKept || !root->kept_) root->Destroy();
    }
    // The loop ends when a pass over the roots leaves nothing doomed.
    if (doomed_.empty()) break;
    DestroyDoomed();
  }
  // Cleared last, so the state shared within the scene is still there for the final OnDestroyed
  // steps.
  shared_.Clear();
}

}  // namespace quarnix
