/*
 * Gives each object a slot in one table for as long as it lives, and hands out the slot's index
 * and generation as its handle. Destruction puts the slot on a free list, and the next tenant
 * raises the generation, so old handles stop matching.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// The table outlives every engine, so a reference from one run never names an object of the next. Slot 0 stays empty.
struct SlotTable {
  std::vector<detail::Slot> Slots{1};
  uint32_t FirstFree = 0;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

constinit detail::Slot emptySlot;

}  // namespace

// Points at an empty slot from the start, so that an unset reference resolves to null before any
// object exists.
constinit detail::Slot* detail::slots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& type, Handle handle) {
  Fail("followed a reference to a {} that {}", TypeName(type), handle == Handle{} ? "is not set" : "was destroyed");
}

Object::Object() {
  SlotTable& table = Table();
  if (table.FirstFree == 0) {
    table.FirstFree = static_cast<uint32_t>(table.Slots.size());
    table.Slots.emplace_back();
    // Growing may move the slots, so the shared pointer must follow.
    detail::slots = table.Slots.data();
  }
  detail::Slot& slot = table.Slots[table.FirstFree];
  slot.Tenant = this;
  _handle = {table.FirstFree, ++slot.Generation};
  // Zero for a fresh slot, which marks the free list as empty.
  table.FirstFree = slot.NextFree;
}

Object::~Object() {
  SlotTable& table = Table();
  detail::Slot& slot = table.Slots[_handle.Index];
  slot.Tenant = nullptr;
  slot.NextFree = table.FirstFree;
  table.FirstFree = _handle.Index;
}

void ReportException(Ref<const Object> owner, const std::exception& exception) {
  if (owner) {
    LogError("{}: {}", owner->Path(), exception.what());
  } else {
    Log(LogLevel::Error, exception.what());
  }
}

}  // namespace engine
