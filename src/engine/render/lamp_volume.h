// The light of all lamps, summed into a 3D texture, so that a pixel pays one look-up however many there are.
// It is rebuilt whenever a lamp changes, which suits lanterns and not sparks.
#pragma once

#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/snapshot.h"

namespace engine {

class LampVolume {
 public:
  static constexpr float kBrightest = 2;  // the light that a full texel stands for

  // Returns whether any lamp shines into view. If none does, the texture is left as it is.
  bool Update(const Snapshot& snapshot);

  void Bind(int unit) const;

  // The part of the world that the texture spans. Its outermost texels are dark.
  const Bounds& Box() const { return _box; }

 private:
  void Rebuild();

  GpuObject _texture{GpuObject::Kind::Texture};
  std::vector<LampLight> _lamps;
  float _groundLevel = 0;
  Bounds _box;
};

}  // namespace engine
