// Holding a level back: while the lock is taken, a level that has loaded is not put in place.
#pragma once

namespace shell {

// Locks nest. An unlock without a lock does nothing.
class LevelSpawnerControl {
 public:
  static void LockLevelSpawn();
  static void UnlockLevelSpawn();
  static bool IsLoadLocked();
};

}  // namespace shell
