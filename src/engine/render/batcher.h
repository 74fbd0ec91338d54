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

// What is in view and what casts a shadow into view overlap, and so do their ranges.
struct PassRanges {
  Range Seen;
  Range Casting;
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

  // The result holds until the next call.
  const Batches& Build(const Snapshot& snapshot, Painter& painter);

 private:
  enum class Role { Seen, SeenAndCasting, Casting };  // in the order in which they are laid out

  struct Entry {
    const DrawItem* Item;
    const PaintedMesh* Painted;
    Role Use;
    float Depth;
  };

  void Cull(const Snapshot& snapshot, Painter& painter);
  void InstanceHeaviest();
  void StreamSolid();
  void StreamTransparent();
  void StreamGhosts();
  static void Extend(PassRanges& ranges, Role role, size_t first, size_t end);

  std::vector<Entry> _solid;
  std::vector<Entry> _streamed;
  std::vector<Entry> _transparent;
  std::vector<Entry> _ghosts;
  Batches _batches;
};

}  // namespace engine
