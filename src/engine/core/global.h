// State of which one run of the game has exactly one: made on first use, ended with the engine, newest first.
// Nothing else is process-wide, so a test can quit the game and start it again.
#pragma once

namespace engine {
namespace detail {

template <class T>
inline T* globalInstance = nullptr;

void AtEngineEnd(void (*destroy)());
void DestroyGlobals();

template <class T>
[[gnu::noinline]] T& CreateGlobal() {
  globalInstance<T> = new T();
  AtEngineEnd([] {
    delete globalInstance<T>;
    globalInstance<T> = nullptr;
  });
  return *globalInstance<T>;
}

}  // namespace detail

// The first use must be on the main thread.
template <class T>
T& Global() {
  T* instance = detail::globalInstance<T>;
  return instance != nullptr ? *instance : detail::CreateGlobal<T>();
}

// The instance, if anything has asked for it yet.
template <class T>
T* FindGlobal() {
  return detail::globalInstance<T>;
}

}  // namespace engine
