// The chain that an analytics event passes on a worker task: the log at its inner end, and one link for each back end.
// A link only reads its own state there, and queues whatever touches the engine on the MainThreadDispatcher.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "sdk/analytics_service.h"

namespace monetization {

using EventArgs = sdk::Fields;

// Booleans read "True" or "False", and a missing value is empty.
std::string ValueText(const sdk::FieldValue& value);

class IEventSubmitter {
 public:
  virtual ~IEventSubmitter() = default;

  virtual void SubmitEvent(const std::string& eventCode, const std::optional<EventArgs>& args) const = 0;
  virtual void SubmitEvent(const std::string& eventCode) const = 0;
};

class DebugLogEventSubmitter final : public IEventSubmitter {
 public:
  void SubmitEvent(const std::string& eventCode, const std::optional<EventArgs>& args) const override;
  void SubmitEvent(const std::string& eventCode) const override;

  static std::string ArgsToString(const std::optional<EventArgs>& args);
};

// Passes events inward. A subclass calls this first, so that an event is logged even if its back end fails.
class EventSubmitterDecorator : public IEventSubmitter {
 public:
  const IEventSubmitter* EventSubmitter() const { return _eventSubmitter.get(); }
  void SetEventSubmitter(std::unique_ptr<IEventSubmitter> inner) { _eventSubmitter = std::move(inner); }

  void SubmitEvent(const std::string& eventCode, const std::optional<EventArgs>& args) const override;
  void SubmitEvent(const std::string& eventCode) const override;

 private:
  std::unique_ptr<IEventSubmitter> _eventSubmitter;
};

class IEventSubmitterDecoratorFactory {
 public:
  virtual ~IEventSubmitterDecoratorFactory() = default;

  // The lowest wraps the log; the highest is the head of the chain.
  virtual int InitialisationOrder() const = 0;
  // Also starts the link's back end. Main thread.
  virtual std::unique_ptr<EventSubmitterDecorator> CreateSubmitter() = 0;
};

class ASOEventSubmitterDecoratorFactory : public engine::Asset, public IEventSubmitterDecoratorFactory {
 public:
  void Describe(engine::Fields& fields) override;
  int InitialisationOrder() const override { return _initialisationOrder; }

 private:
  int _initialisationOrder = 0;
};

class AMBEventSubmitterDecoratorFactory : public engine::Component, public IEventSubmitterDecoratorFactory {
 public:
  void Describe(engine::Fields& fields) override;
  int InitialisationOrder() const override { return _initialisationOrder; }

 private:
  int _initialisationOrder = 0;
};

}  // namespace monetization
