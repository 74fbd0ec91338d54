// The content types and load-time hooks of ads.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace monetization {

void RegisterAdsTypes(engine::TypeRegistry& types);

}  // namespace monetization
