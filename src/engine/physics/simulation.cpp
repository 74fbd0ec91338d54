/*
 * Simulates bodies and answers contact, ray and sweep queries on a Bullet world, naming shapes by
 * integer ids. Each shape is an Entry, a Bullet body that also carries its id and settings, so
 * callbacks can get from a Bullet object to the rules on layers, bodies and triggers. Solid pairs
 * go through the solver and come out of Contacts; triggers are kept from it and are found by
 * TriggerCandidates, then Overlap. Place and Step refresh the bounding boxes that these lookups
 * rely on.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {
namespace {

constexpr float kGravity = 9.81F;
constexpr float kFriction = 0.7F;
constexpr float kSpinDamping = 0.3F;       // brings rolling things to rest
constexpr float kContactDistance = 0.01F;  // solid shapes this close are touching
constexpr float kSmallestBody = 0.02F;     // half its size; a smaller one never comes to rest
constexpr float kSweepLift = 0.05F;        // keeps a swept shape clear of the floor that it stands on
constexpr float kFloorNormalY = 0.5F;      // what faces upwards more than this is walked on, not into
constexpr float kGrazing = 0.01F;          // the sine of the angle under which a sweep only brushes a wall

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(const ShapePose& pose) {
  const Quat& turn = pose.Rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.Position));
}

struct Entry : btRigidBody {
  Entry(ShapeId id, const ShapeSettings& settings) : btRigidBody(0, nullptr, nullptr), Id(id), Settings(settings) {}

  bool IsSimulated() const { return Settings.Mass > 0; }

  void Reshape(const CollisionShape& shape) {
    Shape = shape;
    Volume = MakeVolume();
    setCollisionShape(Volume.get());
    if (!IsSimulated()) return;
    btVector3 inertia;
    Volume->calculateLocalInertia(Settings.Mass, inertia);
    setMassProps(Settings.Mass, inertia);
    updateInertiaTensor();
  }

  std::unique_ptr<btCollisionShape> MakeVolume() {
    const Vec3 half = glm::max(Shape.HalfSize, IsSimulated() ? kSmallestBody : 0);
    switch (Shape.Form) {
      case CollisionShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(half));
      case CollisionShape::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
      // Bullet wants the length between the centres of the caps: half sizes of 0.3 and 1 give 2 *
      // (1 - 0.3) = 1.4, and the caps add 0.6 to make 2.
      case CollisionShape::Kind::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
      case CollisionShape::Kind::Mesh: break;
    }
    return Settings.Body != 0 || Settings.IsTrigger ? MakeHull() : MakeMesh();
  }

  // Loose triangles have no inside, which a body needs to be pushed out by and a trigger to hold things in.
  std::unique_ptr<btCollisionShape> MakeHull() const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are worked out once at the end, after the margin
    // that they include.
    for (const Vec3 corner : Shape.Triangles) hull->addPoint(ToBullet(corner), false);
    hull->optimizeConvexHull();
    hull->setMargin(kContactDistance);
    hull->recalcLocalAabb();
    return hull;
  }

  std::unique_ptr<btCollisionShape> MakeMesh() {
    const std::vector<Vec3>& corners = Shape.Triangles;
    // The Bullet shape only points at these triangles, so they must outlive it; Faces is declared
    // before Volume and is therefore destroyed after it.
    Faces = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < corners.size(); i += 3) {
      Faces->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    return std::make_unique<btBvhTriangleMeshShape>(Faces.get(), true);
  }

  ShapeId Id;
  ShapeSettings Settings;
  CollisionShape Shape;
  std::unique_ptr<btTriangleMesh> Faces;
  std::unique_ptr<btCollisionShape> Volume;
};

const Entry& EntryOf(const btCollisionObject* object) { return *static_cast<const Entry*>(object); }
// The proxy holds an untyped pointer to the collision object, which is also the Entry's address as
// long as btRigidBody stays its first base.
Entry& EntryOf(const btBroadphaseProxy* proxy) { return *static_cast<Entry*>(proxy->m_clientObject); }

// Both sides must agree: if a is blocked by b's layer but b is not blocked by a's, they pass
// through each other. Scenery shapes share Body 0, so they never block one another.
bool Blocks(const ShapeSettings& a, const ShapeSettings& b) {
  return !a.IsTrigger && !b.IsTrigger && a.Body != b.Body && (a.BlockedBy & b.Layer) && (b.BlockedBy & a.Layer);
}

// Only pairs that can push each other reach the solver.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Entry& a = EntryOf(first);
    const Entry& b = EntryOf(second);
    return (a.IsSimulated() || b.IsSimulated()) && Blocks(a.Settings, b.Settings);
  }
};

struct NeighbourVisitor final : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    Visit(EntryOf(proxy));
    return true;
  }

  std::function<void(Entry&)> Visit;
};

struct OverlapResult final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points where the shapes are merely near, with a distance above zero;
    // these are no overlap.
    Found = Found || point.getDistance() <= 0;
    return 0;
  }

  bool Found = false;
};

struct RayResult final : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ShapeSettings& settings = EntryOf(proxy).Settings;
    return !settings.IsTrigger && (settings.Layer & Layers);
  }

  LayerMask Layers = kAllLayers;
};

struct SweepResult final : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(Swept, EntryOf(proxy).Settings); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool inWorldSpace) override {
    const btMatrix3x3& basis = hit.m_hitCollisionObject->getWorldTransform().getBasis();
    const btVector3 normal = inWorldSpace ? hit.m_hitNormalLocal : basis * hit.m_hitNormalLocal;
    const btVector3 direction = (m_convexToWorld - m_convexFromWorld).normalized();
    // Returning the closest fraction so far drops this hit and keeps the search open for others. A
    // normal with y at 0.5 belongs to a slope of 60 degrees, so gentler slopes count as floor; a
    // dot above -0.01 means moving away or sliding along.
    if (normal.y() > kFloorNormalY || normal.dot(direction) > -kGrazing) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(hit, inWorldSpace);
  }

  ShapeSettings Swept;
};

// The pools are sized for a few hundred loose things; more than that come from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

struct Simulation::World {
  // Works from the box last stored in the broadphase, not from the current pose. The entry itself
  // may be visited too, and both callers drop it because its Body number equals its own.
  void ForNeighbours(const Entry& entry, std::function<void(Entry&)> visit) {
    NeighbourVisitor visitor;
    visitor.Visit = std::move(visit);
    const btBroadphaseProxy& proxy = *entry.getBroadphaseHandle();
    Broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, visitor);
  }

  // What rests on a shape must notice when it goes.
  void WakeNeighbours(const Entry& entry) {
    if (Simulated.empty() || entry.Settings.IsTrigger) return;
    ForNeighbours(entry, [&](Entry& other) {
      if (other.IsSimulated() && Blocks(entry.Settings, other.Settings)) other.activate();
    });
  }

  std::vector<std::unique_ptr<Entry>> Entries;  // by id; declared first, as the Bullet world reads them when it ends
  std::vector<ShapeId> FreeIds;
  std::vector<Entry*> Simulated;

  PairFilter Filter;
  btDefaultCollisionConfiguration Configuration{SmallPools()};
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Simulation::Simulation() : _world(std::make_unique<World>()) {
  // Stepping then leaves the boxes of inactive shapes alone, which is why Place has to update them
  // itself.
  _world->Dynamics.setForceUpdateAllAabbs(false);
  _world->Dynamics.getPairCache()->setOverlapFilterCallback(&_world->Filter);
}

// Defined here because destroying the pointer needs the complete World, which the header only
// declares.
Simulation::~Simulation() = default;

ShapeId Simulation::Add(const CollisionShape& shape, const ShapePose& pose, const ShapeSettings& settings) {
  if (_world->FreeIds.empty()) {
    _world->FreeIds.push_back(static_cast<ShapeId>(_world->Entries.size()));
    _world->Entries.emplace_back();
  }
  const ShapeId id = _world->FreeIds.back();
  _world->FreeIds.pop_back();

  Entry& entry = *(_world->Entries[id] = std::make_unique<Entry>(id, settings));
  entry.Reshape(shape);
  entry.setCenterOfMassTransform(ToBullet(pose));
  entry.setFriction(kFriction);
  entry.setDamping(0, kSpinDamping);
  // Bullet reads the bounding box, and whether the body is static, as it is added, so shape, mass
  // and pose must be set first.
  _world->Dynamics.addRigidBody(&entry);
  if (entry.IsSimulated()) {
    // Adding a body gives it the world's gravity, so its own must be set afterwards.
    entry.setGravity({0, settings.UseGravity ? -kGravity : 0, 0});
    _world->Simulated.push_back(&entry);
  }
  return id;
}

void Simulation::Remove(ShapeId id) {
  // Held until the end of the method, so that neighbours can be looked up through its broadphase
  // proxy and Bullet can let go of the body before it is destroyed.
  const std::unique_ptr<Entry> entry = std::move(_world->Entries[id]);
  _world->WakeNeighbours(*entry);
  _world->Dynamics.removeRigidBody(entry.get());
  std::erase(_world->Simulated, entry.get());
  _world->FreeIds.push_back(id);
}

void Simulation::Place(ShapeId id, const CollisionShape& shape, const ShapePose& pose) {
  Entry& entry = *_world->Entries[id];
  // Looks around the box at the old place, so it must run before the move; otherwise sleeping
  // bodies that leaned on the shape there would stay hanging.
  _world->WakeNeighbours(entry);
  if (shape != entry.Shape) entry.Reshape(shape);
  entry.setCenterOfMassTransform(ToBullet(pose));
  entry.activate();
  _world->Dynamics.updateSingleAabb(&entry);
}

ShapePose Simulation::PoseOf(ShapeId id) const {
  const btTransform& transform = _world->Entries[id]->getWorldTransform();
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

Vec3 Simulation::VelocityOf(ShapeId id) const {
  const Entry& entry = *_world->Entries[id];
  return entry.isActive() ? FromBullet(entry.getLinearVelocity()) : Vec3(0);
}

void Simulation::AddImpulse(ShapeId id, Vec3 impulse) {
  Entry& entry = *_world->Entries[id];
  entry.activate();
  entry.applyCentralImpulse(ToBullet(impulse));
}

std::vector<ShapeId> Simulation::Step(float seconds) {
  std::vector<ShapeId> moved;
  // Also true when nothing is simulated. Skipping the step leaves the manifolds as they were, for
  // Contacts to read.
  if (std::ranges::none_of(_world->Simulated, &Entry::isActive)) return moved;

  // Zero substeps make Bullet advance once by exactly `seconds`, instead of cutting the time into
  // fixed steps.
  _world->Dynamics.stepSimulation(seconds, 0);
  for (Entry* entry : _world->Simulated) {
    if (!entry->isActive()) continue;
    // Bullet set the boxes before it moved the bodies, so they are brought up to date for later
    // lookups.
    _world->Dynamics.updateSingleAabb(entry);
    moved.push_back(entry->Id);
  }
  return moved;
}

std::vector<ShapeContact> Simulation::Contacts() const {
  std::vector<ShapeContact> contacts;
  for (int index = 0; index < _world->Dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *_world->Dispatcher.getManifoldByIndexInternal(index);
    const ShapeId a = EntryOf(manifold.getBody0()).Id;
    const ShapeId b = EntryOf(manifold.getBody1()).Id;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      // Manifolds also keep points that are slightly apart: one at 0.03 m counts only if an
      // impulse passed through it.
      if (point.getDistance() > kContactDistance && point.getAppliedImpulse() == 0) continue;
      // Bullet's normal points towards a. With a = 7 and b = 3 the pair is stored as 3 and 7, and
      // the normal is flipped to point towards 3.
      const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (a < b ? 1.0F : -1.0F);
      contacts.push_back({std::min(a, b), std::max(a, b), FromBullet(point.getPositionWorldOnB()), normal});
      break;
    }
  }
  return contacts;
}

std::vector<ShapeId> Simulation::TriggerCandidates(ShapeId id) const {
  const Entry& entry = *_world->Entries[id];
  std::vector<ShapeId> found;
  _world->ForNeighbours(entry, [&](const Entry& other) {
    const bool eitherIsTrigger = entry.Settings.IsTrigger || other.Settings.IsTrigger;
    // Layers play no part here. A scenery trigger ignores other scenery, since both have Body 0.
    if (eitherIsTrigger && entry.Settings.Body != other.Settings.Body) found.push_back(other.Id);
  });
  std::ranges::sort(found);
  return found;
}

bool Simulation::Overlap(ShapeId first, ShapeId second) const {
  OverlapResult result;
  _world->Dynamics.contactPairTest(_world->Entries[first].get(), _world->Entries[second].get(), result);
  return result.Found;
}

std::optional<ShapeHit> Simulation::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) const {
  RayResult result(ToBullet(origin), ToBullet(origin + direction * distance));
  result.Layers = layers;
  _world->Dynamics.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction runs from 0 to 1 along the ray: 0.25 of 10 m is 2.5 m, which holds only for a
  // direction of length 1.
  return ShapeHit{EntryOf(result.m_collisionObject).Id, FromBullet(result.m_hitPointWorld),
                  FromBullet(result.m_hitNormalWorld), distance * result.m_closestHitFraction};
}

// `distance` must be above zero, or there is no direction of travel to compare normals with;
// Rigidbody::SweepTest turns other values away.
std::optional<ShapeHit> Simulation::Sweep(ShapeId id, Vec3 direction, float distance) const {
  const Entry& entry = *_world->Entries[id];
  // Bullet sweeps convex shapes only, and the cast below relies on this test; scenery made of
  // loose triangles fails it.
  if (entry.Settings.IsTrigger || !entry.Volume->isConvex()) return std::nullopt;

  btTransform from = entry.getWorldTransform();
  // Start and end are raised alike, as `to` is copied afterwards, so the path keeps its direction.
  from.getOrigin() += btVector3(0, kSweepLift, 0);
  btTransform to = from;
  to.getOrigin() += ToBullet(direction * distance);

  SweepResult result(from.getOrigin(), to.getOrigin());
  result.Swept = entry.Settings;
  _world->Dynamics.convexSweepTest(static_cast<const btConvexShape*>(entry.Volume.get()), from, to, result);
  if (!result.hasHit()) return std::nullopt;
  return ShapeHit{EntryOf(result.m_hitCollisionObject).Id, FromBullet(result.m_hitPointWorld),
                  FromBullet(result.m_hitNormalWorld), distance * result.m_closestHitFraction};
}

}  // namespace engine
