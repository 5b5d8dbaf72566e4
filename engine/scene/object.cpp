/*
 * Keeps the object tree, the life cycle of its components and the cached world transforms. Changes
 * to the tree first settle all links and flags and then call the components, because those calls
 * may change the tree again. The components to call are gathered on the stack
 * World::current->waking through a Batch. Setters of the transform only mark it stale for the
 * object and what is below it, and ResolveWorld works it out later from the parent's.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Counts the components that the app has made, so that one made later has a larger serial.
struct ComponentSerials {
  std::uint64_t last = 0;
};

/// What is pushed on a shared stack during one call. Nested calls push above it, so it is walked by index.
class Batch {
 public:
  explicit Batch(std::vector<Ref<Component>>& stack) : stack(stack), begin(stack.size()) {}
  // Drops this call's entries and leaves those of the calls around it, so batches must end in the
  // reverse order of their start.
  ~Batch() { stack.resize(begin); }

  void AddAllWithin(Object& top) {
    top.Search(Inactive::kInclude, [&](Object& object) {
      for (const auto& component : object.Components()) stack.push_back(component.get());
      return false;
    });
  }

  void Sort(bool (*before)(const Component*, const Component*)) {
    // Sorts from `begin` only; the entries below belong to outer calls that are still walking
    // them.
    std::sort(stack.begin() + static_cast<std::ptrdiff_t>(begin), stack.end(), before);
  }

  void Call(void (Component::*step)()) const {
    for (std::size_t i = begin; i < stack.size(); ++i) {
      // An entry that has become null by its turn is skipped. The pointer is taken out before the
      // call, as a nested push may move the stack's storage.
      if (Component* component = stack[i]) (component->*step)();
    }
  }

 private:
  std::vector<Ref<Component>>& stack;
  std::size_t begin;
};

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

}  // namespace

void Object::Describe(Type<Object>& type) {
  type.Name("Object");
  type.Field("name", &Object::name);
  type.Field("tag", &Object::tag);
  type.Field("layer", &Object::layer);
  // The properties go through their setters, so reading them from JSON also refreshes the active
  // state or marks the world transform stale. The fields above are written directly.
  type.Property("active", &Object::IsActiveSelf, &Object::SetActive);
  type.Property("position", &Object::LocalPosition, &Object::SetLocalPosition);
  type.Property("rotation", &Object::LocalRotation, &Object::SetLocalRotation);
  type.Property("scale", &Object::LocalScale, [](Object& object, Vec3 scale) { object.SetLocalScale(scale); });
  type.Operation("SetActive", &Object::SetActive);
  type.Operation("Destroy", &Object::Destroy);
}

Object& Object::Create(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  object->MoveUnder(parent ? *parent : Scenes::Active().Root(), Keep::kLocal);
  return *object;
}

Object::~Object() {
  while (!children.empty()) {
    delete children.back();
    children.pop_back();
  }
  // Later components may depend on earlier ones.
  while (!components.empty()) {
    // Taken out of the list before it dies, so its destructor no longer finds it among the
    // components.
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
}

void Object::Destroy() {
  // Only queues the object. The flag keeps a second call from queueing it twice, which would
  // delete it twice.
  if (!std::exchange(doomed, true)) World::current->doomedObjects.push_back(this);
}

void Object::Retire() {
  // Deactivation comes first, so routines are stopped and every component is refreshed as inactive
  // before any of them finishes.
  SetActive(false);
  Batch batch(World::current->waking);
  batch.AddAllWithin(*this);
  batch.Sort(&Component::RunsBefore);
  batch.Call(&Component::Finish);
}

void Object::DestroyNow() {
  Retire();
  // Kept aside because `this` is gone by the time the parent is notified. The parent hears of it
  // only after the child has left its list. A scene's root has no parent and must not come here.
  Object& formerParent = *parent;
  std::erase(formerParent.children, this);
  delete this;
  formerParent.NotifyChildrenChanged();
}

void Object::KeepAcrossScenes() { Scenes::Persistent().Adopt(*this); }

std::string Object::Path() const { return Parent() ? Parent()->Path() + '/' + name : name; }

void Object::SetActive(bool value) {
  activeSelf = value;
  RefreshActive();
}

void Object::RefreshActive() {
  // An object is active when it and all above it are switched on. Under an inactive parent
  // SetActive(true) only records the wish, and the return below spares the components a call.
  const bool shouldBeActive = activeSelf && (!parent || parent->active);
  if (active == shouldBeActive) return;

  Batch batch(World::current->waking);
  PropagateActive(shouldBeActive, World::current->waking);
  batch.Sort(&Component::RunsBefore);
  // Every flag in the branch is set by now, and the step runs on all components before the first
  // Refresh, so none is refreshed while another still waits for it.
  batch.Call(shouldBeActive ? &Component::Create : &Component::StopAllRoutines);
  batch.Call(&Component::Refresh);
}

void Object::PropagateActive(bool value, std::vector<Ref<Component>>& affected) {
  active = value;
  for (const auto& component : components) affected.push_back(component.get());
  for (Object* child : children) {
    // A child that is switched off is inactive already and stays so, together with everything
    // below it.
    if (child->activeSelf) child->PropagateActive(value, affected);
  }
}

void Object::SetParent(Object* newParent, Keep keep) {
  // Such a move would close a loop and cut the branch off from its scene.
  if (newParent && newParent->IsWithin(*this)) {
    Log::Error("{} cannot become a child of {}, which is inside it.", Path(), newParent->Path());
    return;
  }
  MoveUnder(newParent ? *newParent : GetScene().Root(), keep);
}

void Object::MoveUnder(Object& newParent, Keep keep) {
  if (parent == &newParent) return;
  if (keep == Keep::kWorld) {
    // Worked out before the parent changes, while Position, Rotation and Scale still describe the
    // old place.
    localPosition = newParent.ToLocal(Position());
    localRotation = glm::inverse(newParent.Rotation()) * Rotation();
    // Under a parent that is scaled to nothing, no local scale would keep the size: keep the number instead.
    if (glm::all(glm::notEqual(newParent.Scale() * (parent ? parent->Scale() : Vec3(1)), Vec3(0)))) {
      localScale = Scale() / newParent.Scale();
    }
  }
  Object* formerParent = std::exchange(parent, &newParent);
  if (formerParent) std::erase(formerParent->children, this);
  newParent.children.push_back(this);
  InvalidateWorld();

  // Walked by index because a callback may add components and so move the list.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->loaded) components[i]->OnParentChanged(keep);
  }
  // Load must come before RefreshActive, which may create and refresh the same components.
  NotifyLoaded();
  RefreshActive();
  if (formerParent) formerParent->NotifyChildrenChanged();
  newParent.NotifyChildrenChanged();
}

void Object::NotifyLoaded() {
  // The flag is cleared before the calls, so a component that moves the object while loading does
  // not start a second round.
  if (!std::exchange(awaitsLoaded, false)) return;
  Batch batch(World::current->waking);
  batch.AddAllWithin(*this);
  batch.Call(&Component::Load);
}

void Object::NotifyChildrenChanged() {
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->created && !components[i]->finished) components[i]->OnChildrenChanged();
  }
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = parent->children;
  // The upper limit is also the end of the list once the object is taken out. In A, B, C, moving A
  // to 2 leaves B, C and inserts at 2, giving B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  parent->NotifyChildrenChanged();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Scene& Object::GetScene() const {
  for (const auto& scene : Scenes::All()) {
    if (IsWithin(scene->Root())) return *scene;
  }
  // An object that is under no scene's root counts as part of the active one.
  return Scenes::Active();
}

Object* Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // If the rest of the path fails below this child, later siblings of the same name are still
    // tried.
    if (Object* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
  for (Object* child : children) {
    // Depth first: a match deep inside the first child wins over a direct child that comes later.
    if (Object* found = child->name == descendantName ? child : child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

// Companions are attached first and so come earlier in the list, and a derived type satisfies the
// need. They must not require each other in a circle, as the recursion would not end. No life
// cycle step is called here: Add does that at once, while SceneBuilder fills the fields first.
Component& Object::Attach(const TypeInfo& type) {
  for (const auto companion : type.companions) {
    const auto fits = [&](const auto& component) { return component->type->IsA(companion()); };
    if (std::ranges::none_of(components, fits)) Attach(companion());
  }
  auto* component = static_cast<Component*>(type.asTracked(type.create()));
  component->object = this;
  component->type = &type;
  component->serial = ++Global<ComponentSerials>().last;
  return *components.emplace_back(component);
}

Component& Object::Add(const TypeInfo& type) {
  Batch batch(World::current->waking);
  const std::size_t first = components.size();
  Component& added = Attach(type);
  // Takes in the companions that Attach added, so all of them load before any is refreshed.
  for (const auto& component : Components().subspan(first)) World::current->waking.push_back(component.get());
  batch.Call(&Component::Load);
  batch.Call(&Component::Refresh);
  return added;
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition = position;
  InvalidateWorld();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  InvalidateWorld();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  InvalidateWorld();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // The conjugate equals the inverse for a unit quaternion and is cheaper.
  SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = Parent() ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in the reverse of the order ResolveWorld applies them.
  // With position 1 and scale 2 on an axis and no rotation, 5 becomes (5 - 1) / 2 = 2. An axis
  // scaled to 0 gives 0 instead of a division by zero.
  return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::InvalidateWorld() {
  // Below a stale object everything is stale already, so the walk can stop. This holds because
  // resolving an object also resolves its parent.
  if (std::exchange(worldIsStale, true)) return;
  for (Object* child : children) child->InvalidateWorld();
}

void Object::ResolveWorld() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation);
  worldMatrix = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
  worldRotation = localRotation;
  worldScale = localScale;
  if (Parent()) {
    // Asking for the parent's matrix must come first, since the next two lines read its cached
    // rotation and scale directly.
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldRotation = parent->worldRotation * localRotation;
    worldScale *= parent->worldScale;
  }
  ++worldVersion;
  worldIsStale = false;
}

}  // namespace engine
