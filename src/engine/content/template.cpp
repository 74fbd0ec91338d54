/*
 * Turns the nodes of a template or scene file into a prototype hierarchy. Template::Read hands the
 * document to a HierarchyBuilder, which starts each object from its model or from a copy of an
 * included template and then applies the remaining keys; `children` and `overrides` lead back into
 * the same steps for other objects. Component values are only collected on the way and read at the
 * end. The root is stored once all that is done, and until then the template counts as not built.
 */
#include "engine/content/template.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/library.h"
#include "engine/content/reading.h"
#include "engine/content/repeat.h"
#include "engine/core/find.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kMaxObjects = 100'000;  // in one file; nested repeats multiply

// Builds in two passes: first every object and component, then their fields, so that a reference may point anywhere.
class HierarchyBuilder {
 public:
  explicit HierarchyBuilder(Reader& reader) : _reader(reader) {}

  std::unique_ptr<SceneObject> Build(const Node& document) {
    std::unique_ptr<SceneObject> root = BuildObject(document);
    for (const PendingFields& pending : _pending) _reader.Attempt([&] { ReadFields(*pending.Target, pending.Values); });
    return root;
  }

 private:
  // The component belongs to the hierarchy that Build still holds, behind a pointer of its own, so
  // its address stays good while others are added.
  struct PendingFields {
    Component* Target;
    Node Values;
  };

  std::unique_ptr<SceneObject> BuildObject(const Node& description) {
    const Node* included = description.Find("template");
    std::unique_ptr<SceneObject> object = included != nullptr ? Include(*included) : NewObject(description);
    // Counts before Apply adds children, since those count themselves when they are built. A
    // template of 5 objects that gets 2 plain children makes 5 + 1 + 1 = 7.
    object->Walk(Search::IncludeInactive, [&](const SceneObject&) { ++_objects; });
    Apply(*object, description);
    return object;
  }

  // Without a name of its own, an object is called after its model.
  static std::unique_ptr<SceneObject> NewObject(const Node& description) {
    const Node* model = description.Find("model");
    // `trees/Oak` gives `Oak`. Without a slash rfind returns npos, and npos + 1 wraps to 0, which
    // keeps the whole text. A `name` key replaces the result later, in Apply.
    const std::string path = model != nullptr && model->IsScalar() ? model->Text : "Object";
    return std::make_unique<SceneObject>(path.substr(path.rfind('/') + 1));
  }

  std::unique_ptr<SceneObject> Include(const Node& path) {
    const auto included = ReadAs<Ref<Template>>(path, _reader);
    if (!included) path.Fail("expected the path of a template");
    // The root is set only after Build returns, so a template that is reached again during its own
    // reading, directly or through others, has none yet.
    if (!included->IsBuilt()) path.Fail(fmt::format("`{}` includes itself", included->Path()));
    included->MarkIncluded();
    return included->Root().Clone();
  }

  // Changes a new object, or one that came with an included template.
  void Apply(SceneObject& object, const Node& description) {
    object.SetSource(description.Where);
    for (const Node& item : description.AsMap()) _reader.Attempt([&] { ApplyKey(object, item); });
  }

  // Keys take effect in the order of the file: `overrides` can reach an object that `children`
  // adds only if it stands after it.
  void ApplyKey(SceneObject& object, const Node& item) {
    const std::string& key = item.Key;
    if (key == "template" || key == "repeat") return;  // these made the object
    if (key == "name") return object.SetName(item.AsText());
    if (key == "active") return object.SetActive(ReadAs<bool>(item, _reader));
    if (key == "position") return object.SetLocalPosition(ReadAs<Vec3>(item, _reader));
    if (key == "rotation") return object.SetLocalRotation(ReadAs<Quat>(item, _reader));
    if (key == "scale") return object.SetLocalScale(ReadAs<Vec3>(item, _reader));
    if (key == "components") return ApplyComponents(object, item);
    if (key == "children") return ApplyChildren(object, item);
    if (key == "overrides") return ApplyOverrides(object, item);
    ApplyShorthand(object, item);
  }

  void ApplyShorthand(SceneObject& object, const Node& item) {
    const ContentType* type = Content().Types().FindByShorthand(item.Key);
    if (type == nullptr) throw ContentError(item.KeyWhere, fmt::format("unknown key `{}` of an object", item.Key));
    Node values = item;
    // A bare value stands for the field that has the shorthand's own name: `key: 5` is read as
    // `key: {key: 5}`.
    if (!item.IsMap()) {
      values.Type = Node::Kind::Map;
      values.Items = {item};
    }
    SetComponent(object, *type, std::move(values), {});
  }

  void ApplyComponents(SceneObject& object, const Node& list) {
    // Keeps entries of one type apart: if the object came with one such component, the first entry
    // changes that one and the second adds another.
    std::vector<const Component*> mentioned;
    for (const Node& entry : list.AsList()) {
      _reader.Attempt([&] {
        if (entry.AsMap().size() != 1) entry.Fail("expected `Type: {fields}`");
        const Node& values = entry.Items.front();
        const ContentType* type = Content().Types().Find(values.Key);
        if (type == nullptr || type->MakeComponent == nullptr) {
          throw ContentError(values.KeyWhere, fmt::format("unknown component type `{}`", values.Key));
        }
        mentioned.push_back(&SetComponent(object, *type, values, mentioned));
      });
    }
  }

  // The values go to the first component of that type that the list hasn't mentioned yet, or else to a new one.
  Component& SetComponent(SceneObject& object, const ContentType& type, Node values,
                          const std::vector<const Component*>& mentioned) {
    const auto& components = object.Components();
    const auto existing = std::find_if(components.begin(), components.end(), [&](const auto& owned) {
      const Component& component = *owned;
      // Only the exact type matches, not a class derived from it.
      return typeid(component) == *type.Info && !Contains(mentioned, &component);
    });
    Component& component = existing != components.end() ? **existing : object.AddComponent(type.MakeComponent);
    component.SetSource(values.KeyWhere);
    _pending.push_back({&component, std::move(values)});
    return component;
  }

  void ApplyChildren(SceneObject& parent, const Node& list) {
    // Taken before the loop, so that an entry changes only a child that was there before the list.
    // With 2 inherited children, a name that leads to the child at index 2, which this list added,
    // makes one more child.
    const int inherited = static_cast<int>(parent.Children().size());
    for (const Node& description : list.AsList()) {
      _reader.Attempt([&] {
        const Node* name = description.Find("name");
        SceneObject* existing = name != nullptr ? parent.Find(name->AsText()) : nullptr;
        if (existing != nullptr && existing->SiblingIndex() < inherited) return Override(*existing, description);
        AddChildren(parent, description);
      });
    }
  }

  void AddChildren(SceneObject& parent, const Node& description) {
    const Node* repeat = description.Find("repeat");
    if (repeat == nullptr) {
      AddChild(parent, description);
      return;
    }
    // Every copy is built anew from the description, nested repeats included: 10 copies with 10
    // children each make 110 objects. Copies of `Tree` are called `Tree1`, `Tree2` and so on.
    int number = 0;
    for (const RepeatedPlacement& placement : ReadRepeat(*repeat, _reader)) {
      SceneObject& copy = AddChild(parent, description);
      copy.SetName(copy.Name() + std::to_string(++number));
      copy.SetLocalPosition(copy.LocalPosition() + placement.Offset);
      // The turn stands on the left, so it acts after the copy's own rotation and about the
      // parent's vertical.
      copy.SetLocalRotation(AngleAxis(placement.Turn, kUp) * copy.LocalRotation());
      copy.SetLocalScale(copy.LocalScale() * placement.Scale);
    }
  }

  SceneObject& AddChild(SceneObject& parent, const Node& description) {
    // Checked before each child is built, so that nested repeats stop multiplying once the count
    // is past the limit.
    if (_objects > kMaxObjects) description.Fail("the file makes too many objects");
    return parent.Adopt(BuildObject(description));
  }

  void ApplyOverrides(SceneObject& object, const Node& map) {
    for (const Node& description : map.AsMap()) {
      _reader.Attempt([&] {
        const std::string_view path = description.Key;
        const size_t slash = path.find('/');
        // The first part of the path goes through FindDescendant and the rest through Find from
        // there. Without a slash, substr gets npos and the whole key is the first part.
        SceneObject* target = object.FindDescendant(path.substr(0, slash));
        if (target != nullptr && slash != std::string_view::npos) target = target->Find(path.substr(slash + 1));
        if (target == nullptr) throw ContentError(description.KeyWhere, fmt::format("there is no object `{}`", path));
        Override(*target, description);
      });
    }
  }

  void Override(SceneObject& object, const Node& description) {
    if (description.Find("template") != nullptr || description.Find("repeat") != nullptr) {
      description.Fail(fmt::format("`{}` exists already, so it takes no `template` or `repeat`", object.Name()));
    }
    Apply(object, description);
  }

  void ReadFields(Component& component, const Node& values) {
    // Starts from the present state, because SetEnabled is called below whether or not the values
    // mention `enabled`.
    bool enabled = component.IsEnabled();
    _reader.SetOrigin(&component.Owner());
    _reader.ReadFields(values, [&](Fields& fields) {
      component.Describe(fields);
      fields("enabled", enabled);
    });
    component.SetEnabled(enabled);
  }

  Reader& _reader;
  std::vector<PendingFields> _pending;
  size_t _objects = 0;
};

}  // namespace

const SceneObject& Template::Root() const {
  if (!IsBuilt()) Fail("{} is used while it is being read", Path());
  return *_root;
}

void Template::Read(const Node& document, Reader& reader) {
  if (const Node* repeat = document.Find("repeat")) repeat->Fail("the root of a file can't be repeated");
  _root = HierarchyBuilder(reader).Build(document);
  // Comes after Build, so that the file's name wins over one taken from a model or an included
  // root.
  if (document.Find("name") == nullptr) _root->SetName(Name());
}

void SceneList::Describe(Fields& fields) { fields("scenes", scenes); }

void SceneList::Validate(ContentCheck& check) const {
  check.Expect(!scenes.empty(), *this, "it names no scene, and a program starts with the first");
  for (const std::string& scene : scenes) {
    check.Expect(Content().Find<SceneFile>(scene) != nullptr, *this, fmt::format("there is no scene `{}`", scene));
  }
}

}  // namespace engine
