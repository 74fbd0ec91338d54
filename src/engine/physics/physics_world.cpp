/*
 * Keeps the simulation and the scene's colliders in step and reports new contacts to listeners.
 * Changed colliders wait in a queue that is flushed before a step, an impulse, a sweep or a
 * raycast, so that these work on the current scene. A step then moves objects after their
 * simulated shapes, looks for contacts that were not there before, and calls the listeners last.
 * `_members` leads from a shape's id back to its collider and body.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Steps use the fixed time step, but the motion of bodies is measured once at the end of a frame,
// over that frame's own time.
PhysicsWorld::PhysicsWorld()
    : _stepping(Phases().Physics.Subscribe([this] { Step(Clock::kFixedDeltaTime); })),
      _measuring(Phases().EndOfFrame.Subscribe([this] { MeasureBodies(Time().DeltaTime()); })) {}

void PhysicsWorld::Step(float seconds) {
  Flush();
  const std::vector<ShapeId> simulated = _simulation.Step(seconds);
  for (const ShapeId id : simulated) FollowSimulation(id);
  // With nothing simulated the known pairs are left as they are, so they are not announced again
  // when the simulation next moves something.
  if (!simulated.empty()) FindCollisions();
  // Holds shapes placed by the flush as well as those just simulated, so a trigger also notices an
  // object that was moved by hand.
  for (const ShapeId id : std::exchange(_moved, {})) FindTriggerContacts(id);
  DeliverNotices();
}

void PhysicsWorld::MeasureBodies(float seconds) {
  std::erase_if(_measured, [&](Ref<Rigidbody> body) { return !body || !body->MeasureMotion(seconds); });
}

void PhysicsWorld::Queue(Collider& collider) {
  // The flag keeps a collider from entering the queue twice, however often it moves before the
  // next flush.
  if (!std::exchange(collider._queued, true)) _queue.emplace_back(collider);
}

// A collider that was queued but never placed has no shape, and there is nothing to undo.
// Otherwise every record of the id has to go, or a later shape with the same id would be taken for
// this one. The queue may still hold the collider: Flush skips it if it is off, and adds it anew
// if it is on again.
void PhysicsWorld::Remove(Collider& collider) {
  if (!collider._shape) return;
  const ShapeId id = *collider._shape;
  collider._shape.reset();
  _simulation.Remove(id);
  _moved.erase(id);
  if (const Ref<Rigidbody> body = _members[id].Body) std::erase(body->_shapes, id);
  EndTriggerContacts(id);
  std::erase_if(_collisions, [&](const Pair& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsWorld::Measure(Rigidbody& body) { _measured.emplace_back(body); }

// Does not flush, so a collider enabled since the last flush still reports zero.
Vec3 PhysicsWorld::VelocityOf(const Collider& collider) const {
  return collider._shape ? _simulation.VelocityOf(*collider._shape) : kZero;
}

void PhysicsWorld::AddImpulse(const Collider& collider, Vec3 impulse) {
  Flush();
  if (collider._shape) _simulation.AddImpulse(*collider._shape, impulse);
}

std::optional<RaycastHit> PhysicsWorld::Sweep(const Rigidbody& body, Vec3 direction, float distance) {
  // Must come before the loop, because placing a collider is what adds its id to the body's
  // `_shapes`.
  Flush();
  std::optional<ShapeHit> nearest;
  for (const ShapeId id : body._shapes) {
    const std::optional<ShapeHit> hit = _simulation.Sweep(id, direction, distance);
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
  }
  return Resolve(nearest);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float distance, std::string_view layer) {
  Flush();
  return Resolve(_simulation.Raycast(ray.Origin, ray.Direction, distance, layer.empty() ? kAllLayers : MaskOf(layer)));
}

// A layer's place in the list is its bit, so the third name gets the mask 4. Unknown names are
// added, even when they come from a raycast, and each uses up one of the mask's bits.
LayerMask PhysicsWorld::MaskOf(std::string_view layer) {
  const auto bit = std::ranges::find(_layers, layer) - _layers.begin();
  Require(bit < std::numeric_limits<LayerMask>::digits, "there is no room for another physics layer, `{}`", layer);
  if (bit == std::ssize(_layers)) _layers.emplace_back(layer);
  return LayerMask{1} << bit;
}

// Read only when a shape is added. Later changes to the layer, the trigger flag or the body's
// settings take effect once the collider is disabled and enabled again.
ShapeSettings PhysicsWorld::SettingsOf(const Collider& collider, Rigidbody* body) {
  ShapeSettings settings{.Layer = MaskOf(collider.layer), .IsTrigger = collider.isTrigger};
  if (body == nullptr) return settings;

  // Numbers start at 1, as 0 marks a body that has none yet.
  if (body->_number == 0) body->_number = ++_bodyCount;
  settings.Body = body->_number;
  settings.UseGravity = body->useGravity;
  // Only the main collider carries the mass, so a body with several colliders is not given it
  // several times.
  if (!body->IsKinematic() && body->MainCollider() == &collider) settings.Mass = body->mass;
  if (body->blockedBy) {
    // Starts from no layers, so an empty list ends up as 0, while a body without a list keeps the
    // default.
    settings.BlockedBy = 0;
    for (const std::string& layer : *body->blockedBy) settings.BlockedBy |= MaskOf(layer);
  }
  return settings;
}

void PhysicsWorld::Flush() {
  for (const Ref<Collider> queued : _queue) {
    // The flag is cleared before the check for being live, so a collider that was switched off can
    // be queued again later.
    if (!queued || !std::exchange(queued->_queued, false) || !queued->IsLive()) continue;
    Guarded(queued, [&] { Place(*queued); });
  }
  _queue.clear();
}

void PhysicsWorld::Place(Collider& collider) {
  // A shape already in the simulation keeps its id and gets only a new form and pose.
  if (collider._shape) {
    _simulation.Place(*collider._shape, collider.WorldShape(), collider.WorldPose());
    _moved.insert(*collider._shape);
    return;
  }
  Rigidbody* body = collider.Body();
  const ShapeId id = _simulation.Add(collider.WorldShape(), collider.WorldPose(), SettingsOf(collider, body));
  collider._shape = id;
  if (id >= std::ssize(_members)) _members.resize(id + 1);
  _members[id] = {collider, body};
  if (body != nullptr) body->_shapes.push_back(id);
  _moved.insert(id);
}

// Undoes the collider's offset to find the object's position: with a `center` of (0, 1, 0), a
// scale of 2 and no rotation, a shape at height 5 puts its object at height 3.
void PhysicsWorld::FollowSimulation(ShapeId id) {
  Collider& collider = *_members[id].Shape;
  SceneObject& object = collider.Owner();
  const ShapePose pose = _simulation.PoseOf(id);
  collider._queued = true;  // the simulation need not be told of its own move
  object.SetRotation(pose.Rotation);
  object.SetPosition(pose.Position - pose.Rotation * (collider.center * object.Scale()));
  collider.Placed();  // reading the placement asks to hear of the next move
  // Has to be cleared again, since Queue ignores a collider whose flag is set and later moves
  // would go unheard.
  collider._queued = false;
  _moved.insert(id);
}

void PhysicsWorld::FindCollisions() {
  const std::set<Pair> before = std::exchange(_collisions, {});
  for (const ShapeContact& contact : _simulation.Contacts()) {
    const Pair pair{contact.First, contact.Second};
    // The insert fails for a further contact of the same pair, so a pair touching at several
    // points is announced once.
    if (_collisions.insert(pair).second && !before.contains(pair)) Announce(contact, false);
  }
}

// Drops all of the shape's trigger contacts and puts back those that still overlap, announcing
// only the new ones. When both shapes of a pair have moved, the second pass finds the pair already
// recorded and stays quiet.
void PhysicsWorld::FindTriggerContacts(ShapeId id) {
  const std::vector<ShapeId> before = EndTriggerContacts(id);
  for (const ShapeId other : _simulation.TriggerCandidates(id)) {
    // Asked before the overlap test to spare that work where nobody listens. Such a pair is not
    // recorded either.
    const bool isHeard = !ListenersOf(id).empty() || !ListenersOf(other).empty();
    if (!isHeard || !_simulation.Overlap(id, other)) continue;
    _triggerContacts.insert({{id, other}, {other, id}});
    // The search needs sorted ids, which EndTriggerContacts returns because it walks an ordered
    // set.
    if (!std::ranges::binary_search(before, other)) Announce({id, other}, true);
  }
}

// Each contact is stored in both directions, so all partners of a shape lie next to each other,
// starting at {id, 0}. Both entries must be erased together.
std::vector<ShapeId> PhysicsWorld::EndTriggerContacts(ShapeId id) {
  std::vector<ShapeId> others;
  auto contact = _triggerContacts.lower_bound({id, 0});
  while (contact != _triggerContacts.end() && contact->first == id) {
    others.push_back(contact->second);
    _triggerContacts.erase({contact->second, id});
    contact = _triggerContacts.erase(contact);
  }
  return others;
}

std::vector<Component*> PhysicsWorld::ListenersOf(ShapeId id) const {
  std::vector<Component*> listeners;
  const auto collect = [&](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (dynamic_cast<ContactListener*>(component.get()) != nullptr) listeners.push_back(component.get());
    }
  };
  const auto& [collider, body] = _members[id];
  collect(collider->Owner());
  // When the body sits on the collider's own object, its listeners have already been collected.
  if (body && &body->Owner() != &collider->Owner()) collect(body->Owner());
  return listeners;
}

void PhysicsWorld::Announce(const ShapeContact& contact, bool isTrigger) {
  const auto tell = [&](ShapeId id, ShapeId other, Vec3 normal) {
    for (Component* listener : ListenersOf(id)) {
      _notices.push_back({listener, {_members[other].Shape, contact.Point, normal}, isTrigger});
    }
  };
  // Both sides are told of the same point, with the normal flipped for the second.
  tell(contact.First, contact.Second, contact.Normal);
  tell(contact.Second, contact.First, -contact.Normal);
}

// Listeners may switch and move colliders, so they are called only when the step's own work is done.
void PhysicsWorld::DeliverNotices() {
  for (const Notice& notice : std::exchange(_notices, {})) {
    // A listener called earlier in this loop may have switched this one off.
    if (!notice.Listener->IsLive()) continue;
    ContactListener& listener = *notice.Listener.As<ContactListener>();
    Guarded(notice.Listener, [&] {
      if (notice.IsTrigger) return listener.OnTriggerEnter(*notice.Contact.Other);
      listener.OnCollisionEnter(notice.Contact);
    });
  }
}

std::optional<RaycastHit> PhysicsWorld::Resolve(const std::optional<ShapeHit>& hit) const {
  if (!hit) return std::nullopt;
  return RaycastHit{_members[hit->Shape].Shape, hit->Point, hit->Normal, hit->Distance};
}

}  // namespace engine
