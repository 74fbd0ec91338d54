#include "engine/routines/routine.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

// One started routine with the routines that it is awaiting.
class RoutineRun {
 public:
  enum class Until { SwitchedOff, Destroyed };

  RoutineRun(Component& owner, Routine routine, Until until)
      : _root(std::move(routine)), _owner(owner), _until(until), _deactivations(owner.Owner().TimesDeactivated()) {
    Enter(_root);
  }

  bool HasEnded() const {
    if (_isStopped || _calls.empty() || !_owner) return true;
    const SceneObject& object = _owner->Owner();
    return _until == Until::SwitchedOff && (!object.IsActive() || object.TimesDeactivated() != _deactivations);
  }

  // The frames stay until the scheduler lets go of the run, so a routine can be stopped while it executes.
  void Stop() { _isStopped = true; }

  void Enter(Routine& callee) {
    callee._frame.promise()._run = this;
    _calls.push_back(callee._frame);
  }

  void WaitFor(std::function<bool()> condition) {
    _condition = std::move(condition);
    _firstFrame = Time().FrameCount() + 1;
  }

  void ResumeIfDue() {
    if (HasEnded() || Time().FrameCount() < _firstFrame) return;
    const bool succeeded = Guarded(_owner, [this] {
      if (!_condition || _condition()) RunToNextWait();
    });
    if (!succeeded) Stop();
  }

 private:
  void RunToNextWait() {
    while (!HasEnded()) {
      const Routine::Frame innermost = _calls.back();
      innermost.resume();
      if (innermost.done()) {
        _calls.pop_back();
      } else if (_calls.back() == innermost) {
        return;
      }
    }
    _root._frame.promise().RethrowFailure();
  }

  Routine _root;
  std::vector<Routine::Frame> _calls;  // outermost first; each frame owns the next
  std::function<bool()> _condition;
  int64_t _firstFrame = 0;  // in which the wait can be over
  Ref<Component> _owner;
  Until _until;
  uint32_t _deactivations;
  bool _isStopped = false;
};

namespace {

// Frame times are rounded, and sixty sixtieths must still make a second.
constexpr double kTimeTolerance = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<RoutineRun>> Runs;  // in the order they were started
  Subscription Stepping = Phases().Routines.Subscribe([this] { Step(); });

  void Step() {
    for (size_t i = 0, count = Runs.size(); i < count; ++i) Runs[i]->ResumeIfDue();

    // The ended ones are let go of only when the list is whole again, as their locals' destructors may start routines.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (std::shared_ptr<RoutineRun>& run : Runs) {
      if (run->HasEnded()) ended.push_back(std::move(run));
    }
    std::erase(Runs, nullptr);
  }
};

RoutineHandle Start(Component& owner, Routine routine, RoutineRun::Until until) {
  const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), until);
  if (run->HasEnded()) return {};
  Global<Scheduler>().Runs.push_back(run);
  run->ResumeIfDue();
  return RoutineHandle(run);
}

Routine WaitAndCall(float seconds, std::function<void()> action) {
  co_await WaitSeconds{seconds};
  action();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(_frame, other._frame);
  return *this;
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(NextFrame /*wait*/) {
  _run->WaitFor(nullptr);
  return {};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(WaitSeconds wait) {
  _run->WaitFor([end = Time().Now() + wait.Seconds] { return Time().Now() + kTimeTolerance >= end; });
  return {};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(WaitRealSeconds wait) {
  _run->WaitFor([end = Time().RealNow() + wait.Seconds] { return Time().RealNow() + kTimeTolerance >= end; });
  return {};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const WaitUntil& wait) {
  if (wait.Condition()) return {{}, true};
  _run->WaitFor(wait.Condition);
  return {};
}

Routine::promise_type::Call Routine::promise_type::await_transform(Routine&& callee) {
  _run->Enter(callee);
  return {{}, callee._frame};
}

void Routine::promise_type::RethrowFailure() const {
  if (_failure) std::rethrow_exception(_failure);
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && !run->HasEnded();
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return Start(owner, std::move(routine), RoutineRun::Until::SwitchedOff);
}

RoutineHandle CallAfter(Component& owner, float seconds, std::function<void()> action) {
  return Start(owner, WaitAndCall(seconds, std::move(action)), RoutineRun::Until::Destroyed);
}

}  // namespace engine
