// Loading a template by its address, which is its path below content/templates/, without holding up the caller.
#pragma once

#include <memory>
#include <string>

#include "engine/content/template.h"

namespace engine {

// Copies share one load. The default is a load that never started.
class AddressLoad {
 public:
  struct State;

  // The template is read at the end of this frame.
  static AddressLoad Start(std::string address);

  bool IsDone() const;  // also when it failed
  bool HasFailed() const;
  float Progress() const;
  const std::string& Error() const;  // why it failed; nothing is logged
  Ref<Template> Result() const;

  // Lets ContentLibrary::UnloadUnusedAssets free the template. Copies made from it are not affected.
  void Release();

 private:
  std::shared_ptr<State> _state;
};

}  // namespace engine
