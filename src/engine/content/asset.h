// Assets: records of content that are read once, on first use, and shared by everything that refers to them.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class Reader;
struct Node;

class Asset : public Object {
 public:
  // The file's name, or the `name` of an asset that is written in place.
  const std::string& Name() const { return _name; }

  // The file within the content folder, without ".yaml".
  std::string Path() const override { return _path; }

 protected:
  // Fills the described fields. For the few assets whose file is not a map of fields.
  virtual void Read(const Node& document, Reader& reader);

  // After the fields were read without a fault. It may throw ContentError(Source(), ...).
  virtual void OnLoad() {}

 private:
  friend class ContentLibrary;

  std::string _name;
  std::string _path;
};

}  // namespace engine
