/*
 * Drives the loading cover through its animator, an optional progress slider and optional busy and
 * failure objects. Show activates the object at once, while Hide only starts a clip, whose
 * "Disable" message later deactivates it.
 */
#include "shell/levels/loading_view.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace shell {

void AnimatedLevelLoadingView::Describe(engine::Fields& fields) {
  fields("animator", _animator);
  fields("progress", _progress);
  fields("hasProgressView", _hasProgressView);
  fields("showCode", _showCode);
  fields("hideCode", _hideCode);
  fields("busyView", _busyView);
  fields("failureView", _failureView);
}

void AnimatedLevelLoadingView::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_animator, *this, "animator");
  if (_hasProgressView) check.ExpectSet(_progress, *this, "progress");
}

void AnimatedLevelLoadingView::OnMessage(std::string_view message) {
  if (message == "Disable") Disable();
}

void AnimatedLevelLoadingView::Show() {
  Enable();
  // A cover that is already up is reset by Enable but doesn't play its clip again. This includes
  // the first Show after the scene starts, as _shown begins as true.
  if (!_shown) _animator->Play(_showCode, 0, 0);
  _shown = true;
}

void AnimatedLevelLoadingView::Hide() {
  _animator->Play(_hideCode, 0, 0);
  _shown = false;
}

void AnimatedLevelLoadingView::RecordProgress(float progress) {
  // Validate asks for the slider only when this flag is set.
  if (_hasProgressView) _progress->SetValue(progress);
}

void AnimatedLevelLoadingView::Enable() {
  Owner().SetActive(true);
  SetFailed(false);
  RecordProgress(0);
}

void AnimatedLevelLoadingView::Disable() { Owner().SetActive(false); }

void AnimatedLevelLoadingView::SetFailed(bool failed) const {
  if (_busyView) _busyView->SetActive(!failed);
  if (_failureView) _failureView->SetActive(failed);
}

}  // namespace shell
