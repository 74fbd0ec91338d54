/*
 * Reads an asset by handing the reader its own field description.
 */
#include "engine/content/asset.h"

#include "engine/content/fields.h"

namespace engine {

void Asset::Read(const Node& document, Reader& reader) {
  reader.ReadFields(document, [this](Fields& fields) { Describe(fields); });
}

}  // namespace engine
