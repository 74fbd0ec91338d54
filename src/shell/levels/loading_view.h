// What covers the game while a level loads.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace shell {

class LevelLoadingView : public engine::Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RecordProgress(float progress) = 0;  // may pass 1 while a loaded level is held back
  virtual void ShowFailure() = 0;                   // the level is not going to come
};

// It counts as shown when its scene starts.
class AnimatedLevelLoadingView final : public LevelLoadingView {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void OnMessage(std::string_view message) override;  // "Disable", from the end of the hiding clip

  void Show() override;
  void Hide() override;
  void RecordProgress(float progress) override;
  void ShowFailure() override { SetFailed(true); }

  void Enable();
  void Disable();

 private:
  void SetFailed(bool failed) const;

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Slider> _progress;
  bool _hasProgressView = false;
  std::string _showCode = "Show";
  std::string _hideCode = "Hide";
  engine::Ref<engine::SceneObject> _busyView;  // gives way to the failure view; both are optional
  engine::Ref<engine::SceneObject> _failureView;
  bool _shown = true;
};

}  // namespace shell
