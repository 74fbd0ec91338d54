/*
 * Plays at random for a given time: it picks a deed, does it through the driver, pauses briefly
 * and starts again. Its choices come from a generator of its own, seeded from the run's seed and
 * the current frame. Afterwards the input is released and the screen gets its former size back, so
 * that the script can go on.
 */
#include "tools/playtest/monkey.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/queries.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

constexpr float kLongestPause = 0.3F;  // seconds
constexpr float kLongestDragLeg = 1.0F;
constexpr int kMostDragLegs = 3;
constexpr std::array kScreenSizes = {engine::Int2(720, 1280), engine::Int2(1280, 720), engine::Int2(1080, 2400),
                                     engine::Int2(540, 960),  engine::Int2(800, 800),  engine::Int2(2400, 1080)};

class Monkey {
 public:
  // Adding the frame count gives a later run in the same script other deeds, while the same seed
  // at the same frame gives the same start.
  Monkey(Driver& driver, double seconds)
      : _driver(driver),
        _random(engine::Random(driver.Seed()).Next() + engine::Time().FrameCount()),
        _end(engine::Time().RealNow() + seconds) {}

  void Run() {
    // Listed as often as they should happen.
    constexpr std::array kDeeds = {&Monkey::Tap,   &Monkey::Tap,  &Monkey::DoubleTap, &Monkey::Click, &Monkey::Click,
                                   &Monkey::Click, &Monkey::Drag, &Monkey::Drag,      &Monkey::Drag,  &Monkey::Key,
                                   &Monkey::Key,   &Monkey::Key,  &Monkey::Resize};
    while (engine::Time().RealNow() < _end) {
      (this->*Pick(kDeeds))();
      Linger(kLongestPause);
    }
  }

 private:
  // The list must not be empty. The upper end of `Range` is excluded, so the index stays within
  // it.
  template <class List>
  typename List::value_type Pick(const List& list) {
    return list[_random.Range(0, static_cast<int>(list.size()))];
  }

  engine::Vec2 AnyPoint() {
    // Drawn in two statements, because the order in which arguments are evaluated is not fixed and
    // could swap x and y.
    const float x = _random.Value();
    const float y = _random.Value();
    return engine::Vec2(x, y) * engine::Vec2(engine::Screen().Size());
  }

  // Half of the time a control, where there is one.
  engine::Vec2 AnyControlOrPoint() { return _random.Value() < 0.5F ? AnyControl() : AnyPoint(); }

  engine::Vec2 AnyControl() {
    const std::vector<engine::TapTarget> controls = engine::ClickableObjects();
    return controls.empty() ? AnyPoint() : Pick(controls).Point;
  }

  // Cut to the time that is left. After a deed that overran the end this is negative, and the wait
  // then runs no frame.
  void Linger(float atMostSeconds) {
    _driver.Wait(std::min<double>(_random.Range(0.0F, atMostSeconds), _end - engine::Time().RealNow()));
  }

  void Tap() { _driver.Tap(AnyPoint()); }
  void Click() { _driver.Tap(AnyControl()); }
  void Resize() { _driver.Resize(Pick(kScreenSizes)); }

  void DoubleTap() {
    const engine::Vec2 point = AnyControlOrPoint();
    _driver.Tap(point);
    _driver.Tap(point);
  }

  void Drag() {
    _driver.Press(AnyControlOrPoint());
    // One to three legs, each a jump to a new point with a pause while the pointer is held.
    for (int legs = _random.Range(1, kMostDragLegs + 1); legs > 0; --legs) {
      _driver.Move(AnyPoint());
      Linger(kLongestDragLeg);
    }
    _driver.Release();
  }

  // Keys stay as they are left, so that the other deeds also happen on the move.
  void Key() {
    const engine::Key key = Pick(engine::kKeys);
    _driver.SetKey(key, !engine::Input().IsHeld(key));
  }

  Driver& _driver;
  engine::Random _random;  // its own, so that the game draws the same numbers with and without it
  double _end;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
  const engine::Int2 size = engine::Screen().Size();
  Monkey(driver, seconds).Run();
  // Keys may still be down here. The release is only queued, and the frame that the resize runs
  // delivers it.
  engine::Input().QueueReleaseOfAll();
  driver.Resize(size);
}

}  // namespace playtest
