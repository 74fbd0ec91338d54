// Turns a snapshot's items into a bounded number of draws, however many different meshes are in view.
// Each item is culled on its own. The meshes that add up to the most vertices are drawn instanced; the long tail of
// small and rare ones is copied into one stream, and so is everything transparent, from back to front.
#pragma once

#include <array>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

struct Instance {
  std::array<Vec4, 3> Rows;  // of the object-to-world matrix
  Vec4 TintAndGlow;
};

struct Range {
  int First = 0;
  int Count = 0;
};

// What is in view and what casts a shadow into view overlap, and so do their ranges. What is in view is split by
// whether it reaches into the light of lamps, since only that pays for looking the light up.
struct PassRanges {
  Range Seen;
  Range Casting;
  Range SeenInLamplight;
};

struct InstancedBatch {
  const PaintedMesh* Painted = nullptr;
  PassRanges Instances;
};

struct Batches {
  std::vector<Instance> Instances;  // the first changes nothing; the stream is drawn with it
  std::vector<InstancedBatch> Instanced;
  Geometry Stream;
  PassRanges SolidIndices;  // in the stream
  Range TransparentIndices;
  Range GhostIndices;  // faint copies of the items that show through others
};

class Batcher {
 public:
  static constexpr int kMaxInstancedBatches = 39;  // two draws each; the rest of a frame's 120 is for new icons

  // The result holds until the next call. `lamplight` is the part of the world that lamps may light.
  const Batches& Build(const Snapshot& snapshot, Painter& painter, const Bounds& lamplight = {});

 private:
  enum class Role { Seen, SeenAndCasting, Casting };

  struct Entry {
    const DrawItem* Item;
    const PaintedMesh* Painted;
    Role Use;
    float Depth;
    bool InLamplight;  // seen where lamps may light it
  };

  // Where an entry goes in the stream, so that each of the three ranges of a pass is unbroken.
  static int Place(const Entry& entry);

  void Cull(const Snapshot& snapshot, Painter& painter, const Bounds& lamplight);
  void InstanceHeaviest();
  void StreamSolid();
  void StreamTransparent();
  void StreamGhosts();
  static void Extend(PassRanges& ranges, const Entry& entry, size_t first, size_t end);

  std::vector<Entry> _solid;
  std::vector<Entry> _streamed;
  std::vector<Entry> _transparent;
  std::vector<Entry> _ghosts;
  Batches _batches;
};

}  // namespace engine
