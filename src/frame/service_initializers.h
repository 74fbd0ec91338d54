// Work that the init scene does, one piece after another, before the game scene is loaded.
#pragma once

#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace frame {

class IServiceInitializer {
 public:
  virtual ~IServiceInitializer() = default;
};

class ISyncServiceInitializer : public IServiceInitializer {
 public:
  virtual void InitService() = 0;
};

class IAsyncServiceInitializer : public IServiceInitializer {
 public:
  // The start-up waits until the routine has ended.
  virtual engine::Routine InitService() = 0;
};

class SyncMonoServiceInitializer : public engine::Component, public ISyncServiceInitializer {};
class SyncSOServiceInitializer : public engine::Asset, public ISyncServiceInitializer {};
class AsyncMonoServiceInitializer : public engine::Component, public IAsyncServiceInitializer {};
class AsyncSOServiceInitializer : public engine::Asset, public IAsyncServiceInitializer {};

// Paces the game by a target frame rate instead of by the display, then removes itself.
class FPSLocker final : public SyncMonoServiceInitializer {
 public:
  void Describe(engine::Fields& fields) override;
  void InitService() override;

 private:
  int _targetFPS = 60;
};

}  // namespace frame
