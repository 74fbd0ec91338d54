// Events whose listeners end with their owner: an object, or a Subscription held by anything else.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Keeps a listener alive. It may outlive its event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> listener) : _listener(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void Cancel() { _listener.reset(); }

 private:
  std::shared_ptr<void> _listener;
};

// Listeners are called in the order in which they subscribed; one that throws is logged and the rest still run.
// They may subscribe, unsubscribe and raise the event again; a new listener first hears the next raising.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Listens until the owner is destroyed.
  void Subscribe(const Object& owner, Listener listener) {
    auto shared = std::make_shared<Listener>(std::move(listener));
    Add({shared, shared, owner});
  }

  // Listens for as long as the result is kept.
  Subscription Subscribe(Listener listener) {
    auto shared = std::make_shared<Listener>(std::move(listener));
    Add({shared, nullptr, nullptr});
    return Subscription(std::move(shared));
  }

  // Ends every listener of that owner.
  void Unsubscribe(const Object& owner) {
    for (Entry& entry : *_entries) {
      if (entry.Owner.Get() == &owner) entry = {};
    }
  }

  void Invoke(Args... args) const {
    const auto entries = _entries;  // a listener may destroy the event
    for (size_t i = 0, count = entries->size(); i < count; ++i) {
      const Entry& entry = (*entries)[i];
      if (entry.HasEnded()) continue;
      const auto listener = entry.Call.lock();
      Guarded(entry.Owner, [&] { (*listener)(args...); });
    }
  }

 private:
  struct Entry {
    std::weak_ptr<Listener> Call;
    std::shared_ptr<Listener> Owned;  // set when an object owns the listener
    Ref<const Object> Owner;

    bool HasEnded() const { return Owned ? !Owner : Call.expired(); }
  };

  void Add(Entry entry) {
    const bool isBeingRaised = _entries.use_count() > 1;
    if (!isBeingRaised) std::erase_if(*_entries, [](const Entry& old) { return old.HasEnded(); });
    _entries->push_back(std::move(entry));
  }

  std::shared_ptr<std::vector<Entry>> _entries = std::make_shared<std::vector<Entry>>();
};

}  // namespace engine
