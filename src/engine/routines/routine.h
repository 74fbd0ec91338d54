// Routines: functions that run over several frames, written as coroutines.
//
//   Routine Door::OpenLater() {
//     co_await WaitSeconds{2};
//     co_await Creak();  // another routine, to its end
//     co_await TweenScale(_leaf, Vec3(0), 0.5F);
//   }
//   RoutineHandle opening = StartRoutine(*this, OpenLater());
//
// A routine outlives the call that starts it: take its parameters by value, and don't write one as a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineRun;

// What a routine can wait for. Each lasts at least until the next frame.
struct NextFrame {};
struct WaitSeconds {
  float Seconds = 0;  // of game time
};
struct WaitRealSeconds {
  float Seconds = 0;  // whatever the time scale
};

// Checked once a frame; doesn't wait at all if the condition already holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
  std::function<bool()> Condition;
};

// A routine that has not begun. It runs when it is started, or awaited by another.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Refers to a started routine. Letting go of it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  // Does nothing if it has ended. Called from inside the routine, it lets it go on as far as its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> _run;
};

// Runs the routine as far as its first wait before returning. It ends when its owner is destroyed or the owner's
// object is switched off, and doesn't begin on one that is off. An exception ends it and is logged.
RoutineHandle StartRoutine(Component& owner, Routine routine);

// Calls `action` once after `seconds` of game time, unless the owner has been destroyed by then.
RoutineHandle CallAfter(Component& owner, float seconds, std::function<void()> action);

// The compiler's side of a routine.
class Routine::promise_type {
 public:
  struct Suspension : std::suspend_always {
    bool IsReady = false;
    bool await_ready() const noexcept { return IsReady; }
  };
  struct Call : std::suspend_always {
    Frame Callee;
    void await_resume() const { Callee.promise().RethrowFailure(); }
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _failure = std::current_exception(); }

  Suspension await_transform(NextFrame);
  Suspension await_transform(WaitSeconds wait);
  Suspension await_transform(WaitRealSeconds wait);
  Suspension await_transform(const WaitUntil& wait);
  Call await_transform(Routine&& callee);

 private:
  friend class RoutineRun;
  void RethrowFailure() const;

  RoutineRun* _run = nullptr;
  std::exception_ptr _failure;
};

}  // namespace engine
