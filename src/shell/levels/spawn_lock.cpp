/*
 * Counts the locks that hold levels back, in one global state that all callers share.
 */
#include "shell/levels/spawn_lock.h"

#include <algorithm>

#include "engine/core/global.h"

namespace shell {
namespace {

struct SpawnLockState {
  int LockCount = 0;
};

int& LockCount() { return engine::Global<SpawnLockState>().LockCount; }

}  // namespace

void LevelSpawnerControl::LockLevelSpawn() { ++LockCount(); }

// Stopping at 0 keeps a surplus unlock from cancelling the next lock.
void LevelSpawnerControl::UnlockLevelSpawn() { LockCount() = std::max(0, LockCount() - 1); }

bool LevelSpawnerControl::IsLoadLocked() { return LockCount() > 0; }

}  // namespace shell
