/*
 * Turns a unit's scene object into an entity that carries resource data. The content fields name a
 * catalogue and a type id, validation checks that pair, and spawning looks the type up and copies
 * its amount and money flag into a ResourceUnit component. The catalogue must therefore be set
 * before OnSpawn runs.
 */
#include "mechanic/resources/unit.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace mechanic {
namespace {

struct UnitNumbers {
  int Last = 0;
};

}  // namespace

void ResourceUnitTemplate::Describe(engine::Fields& fields) {
  ViewElement::Describe(fields);
  fields("resourceConfig", resourceConfig);
  fields("resourceTypeId", resourceTypeId);
}

void ResourceUnitTemplate::Validate(engine::ContentCheck& check) const {
  ExpectResource(check, *this, resourceConfig, resourceTypeId);
}

ResourceUnitTemplate& ResourceUnitTemplate::Of(const engine::SceneObject& unit) {
  auto* element = unit.GetComponentInChildren<ResourceUnitTemplate>();
  if (element == nullptr) engine::Fail("{} has no ResourceUnitTemplate", unit.Path());
  return *element;
}

void ResourceUnitTemplate::OnSpawn(ecs::Entity entity, ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  const ResourceParameters& type = resourceConfig->GetResourceParameters(resourceTypeId);
  // The counter is raised before it is read, so the first unit of a run gets 1 and the default 0
  // stays free.
  entity.Set(ResourceUnit{.ResourceAmount = type.resourceAmountInOneUnit,
                          .ResourceTypeId = resourceTypeId,
                          .IsMoney = type.isMoney,
                          .ResourceGUID = ++engine::Global<UnitNumbers>().Last,
                          .Transform = Owner()});
}

bool ExpectResource(engine::ContentCheck& check, const engine::Object& about, engine::Ref<ResourcesConfig> catalogue,
                    int resourceTypeId) {
  // The && matters: the second check calls through the catalogue, so it may run only once the
  // first has passed.
  return check.Expect(static_cast<bool>(catalogue), about, "the resource catalogue is not set") &&
         check.Expect(catalogue->HasResource(resourceTypeId), about,
                      fmt::format("the catalogue has no resource {}", resourceTypeId));
}

}  // namespace mechanic
