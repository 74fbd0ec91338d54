// How content refers to objects, components and assets.
#include <fmt/core.h>

#include "engine/content/library.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// "Body/Arm:Animator" in its two halves.
struct SceneReference {
  std::string_view ObjectPath;
  std::string_view ComponentType;

  // For `Body/Arm:Animator` the path is the first 8 characters and the type starts at 9. Without a
  // colon the path is the whole text and the type stays empty. Both are views into `text`, which
  // must outlive them.
  explicit SceneReference(std::string_view text) : ObjectPath(text.substr(0, text.find(':'))) {
    if (ObjectPath.size() < text.size()) ComponentType = text.substr(ObjectPath.size() + 1);
  }
};

SceneObject* FindNearest(SceneObject& origin, std::string_view name) {
  for (SceneObject* scope = &origin; scope != nullptr; scope = scope->Parent()) {
    // Each scope is searched below before its own name is compared, so a descendant wins over an
    // ancestor of the same name.
    if (SceneObject* found = scope->FindDescendant(name)) return found;
    if (scope->Name() == name) return scope;
  }
  return nullptr;
}

SceneObject& FindObject(const SceneObject* origin, std::string_view path, const Node& reference) {
  if (origin == nullptr) reference.Fail("an asset can't refer to an object of a scene");
  auto* object = const_cast<SceneObject*>(origin);  // only looked at here; the field decides what may be done with it
  while (path.starts_with('/') && object->Parent() != nullptr) object = object->Parent();
  // In `Body/Arm` only `Body`, at position 0, is searched for outwards; `Arm` is then looked up in
  // what was found. In `/Body` the empty name before the slash uses up position 0, so `Body` is
  // looked up in the root alone. An empty path gives the origin itself, and `..` above the root
  // gives null, which fails below.
  for (size_t begin = 0; begin < path.size() && object != nullptr;) {
    const std::string_view name = path.substr(begin, path.find('/', begin) - begin);
    if (name == "..") {
      object = object->Parent();
    } else if (!name.empty() && name != ".") {
      object = begin == 0 ? FindNearest(*object, name) : object->Find(name);
    }
    begin += name.size() + 1;
  }
  if (object == nullptr) reference.Fail(fmt::format("there is no object `{}`", path));
  return *object;
}

// The object itself if that is what the field holds, else the first of its components that fits.
Object* PickFrom(SceneObject& object, std::string_view typeName, const RefTarget& target, const Node& reference) {
  if (target.Type == typeid(SceneObject)) return &object;
  const ContentType* named = Content().Types().Find(typeName);
  if (!typeName.empty() && named == nullptr) reference.Fail(fmt::format("unknown type `{}`", typeName));
  // Where an asset would do as well, a bare object name doesn't say which component is meant, so
  // more than one is refused.
  if (named == nullptr && target.Where == RefTarget::Kind::Either && object.Components().size() > 1) {
    reference.Fail(fmt::format("`{0}` has several components: write `{0}:Type`", object.Name()));
  }
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    // A named type must match exactly, not through a derived class; without a name the first
    // component the target accepts is taken.
    if (target.Accepts(component) && (named == nullptr || typeid(component) == *named->Info)) return &component;
  }
  return nullptr;
}

}  // namespace

Object* Reader::Resolve(const Node& reference, const RefTarget& target) {
  using Kind = RefTarget::Kind;
  if (reference.IsNull()) return nullptr;
  if (target.Where != Kind::InScene && reference.IsMap()) return &Content().ReadInPlace(reference, target);

  const std::string& text = reference.AsText();
  // Where both are allowed, an existing content file wins over a scene object of the same name.
  if (target.Where == Kind::Asset || (target.Where == Kind::Either && Content().Exists(text))) {
    return &Content().Load(text, target, reference.Where);
  }
  const SceneReference parts(text);
  Object* found = PickFrom(FindObject(_origin, parts.ObjectPath, reference), parts.ComponentType, target, reference);
  if (found == nullptr) {
    reference.Fail(fmt::format("`{}` has no {}", parts.ObjectPath,
                               parts.ComponentType.empty() ? TypeName(target.Type) : std::string(parts.ComponentType)));
  }
  return found;
}

std::vector<Object*> Reader::ResolveList(const Node& references, const RefTarget& target) {
  std::vector<Object*> found;
  const auto add = [&](const Node& reference) {
    // For assets a trailing `*` has no special meaning and is part of the path.
    if (target.Where == RefTarget::Kind::Asset || !reference.Text.ends_with('*')) {
      return found.push_back(Resolve(reference, target));
    }
    const std::string_view pattern(reference.Text.data(), reference.Text.size() - 1);
    // `Body/Arm*` looks among the children of `Body` for names starting with `Arm`. `Arm*` has no
    // slash, so this is 0 and the empty path stands for the origin, whose own children are
    // searched.
    const size_t prefixBegin = pattern.rfind('/') + 1;
    const size_t before = found.size();
    for (const auto& child : FindObject(_origin, pattern.substr(0, prefixBegin), reference).Children()) {
      if (!child->Name().starts_with(pattern.substr(prefixBegin))) continue;
      // A child with a fitting name but no fitting component is passed over; only a pattern that
      // adds nothing at all fails.
      if (Object* match = PickFrom(*child, {}, target, reference)) found.push_back(match);
    }
    if (found.size() == before)
      reference.Fail(fmt::format("`{}` matches no {}", reference.Text, TypeName(target.Type)));
  };

  if (references.IsScalar()) {
    add(references);
  } else {
    for (const Node& reference : references.AsList()) Attempt([&] { add(reference); });
  }
  return found;
}

}  // namespace engine
