// The content types and load-time hooks of analytics.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace monetization {

void RegisterAnalyticsTypes(engine::TypeRegistry& types);

}  // namespace monetization
