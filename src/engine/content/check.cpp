/*
 * Gathers the faults of the content into one list. Run loads the files first, validates the assets
 * that loaded, and goes on to components and registered rules only if loading left no fault. Each
 * load, validation and rule runs inside Attempt, which turns a thrown exception into entries of
 * the list, so one failure doesn't stop the next step.
 */
#include "engine/content/check.h"

#include <fmt/core.h>

#include "engine/content/library.h"

namespace engine {

std::vector<std::string> ContentCheck::Run() {
  ContentCheck check;
  check.LoadEverything();
  // Taken before validation can add faults, so it speaks of loading alone.
  const bool isWhole = check._faults.empty();
  for (const Asset* asset : check._assets) check.Attempt(asset, [&] { asset->Validate(check); });
  // A file that failed to load may be the one that completes a template, so the rest would only mislead.
  if (!isWhole) return std::move(check._faults);

  for (const Component* component : check.Components<Component>()) {
    check.Attempt(component, [&] { component->Validate(check); });
  }
  for (const auto& rule : Content().Types().Rules()) check.Attempt(nullptr, [&] { rule(check); });
  return std::move(check._faults);
}

void ContentCheck::LoadEverything() {
  for (const std::string& file : Content().ListFiles("")) {
    Attempt(nullptr, [&] { _assets.push_back(&Content().LoadFile(file, {})); });
  }
  if (_faults.empty()) {
    for (const auto& asset : Content()._withoutFile) _assets.push_back(asset.get());
  }
  for (const Template* hierarchy : Assets<Template>()) {
    if (!hierarchy->IsIncluded()) _wholeRoots.push_back(&hierarchy->Root());
  }
}

void ContentCheck::Error(const Object& about, std::string_view message) {
  Add(ContentError(about.Source(), fmt::format("{}: {}", about.Path(), message)).what());
}

bool ContentCheck::Expect(bool condition, const Object& about, std::string_view message) {
  if (!condition) Error(about, message);
  return condition;
}

void ContentCheck::Attempt(const Object* about, const std::function<void()>& step) {
  try {
    step();
  } catch (const ContentError& error) {
    // These messages go in unchanged, while another exception gets the source and path of `about`,
    // if there is one.
    for (const std::string& message : error.Messages()) Add(message);
  } catch (const std::exception& error) {
    about != nullptr ? Error(*about, error.what()) : Add(error.what());
  }
}

void ContentCheck::Add(std::string message) {
  // The set turns away a repeated message, and the vector keeps the order in which they first came
  // up.
  if (_seen.insert(message).second) _faults.push_back(std::move(message));
}

}  // namespace engine
