/*
 * Turns an `expect` line into a step that checks the state each time it runs. The relation and the
 * value are checked while parsing, but the path only when the step runs, since it needs a state to
 * be followed in. A relation that does not hold throws with the value found.
 */
#include "tools/playtest/expect.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/command_line.h"
#include "tools/playtest/bot/pace.h"
#include "tools/playtest/script.h"
#include "tools/playtest/state.h"

namespace playtest {
namespace {

struct Relation {
  std::string_view Name;
  bool (*Holds)(const Json& found, const Json& expected);
};

// False unless both sides are numbers, so a path that leads nowhere fails `<` and `>=` alike.
template <class Compare>
bool AsNumbers(const Json& found, const Json& expected) {
  return found.is_number() && expected.is_number() && Compare()(found.get<double>(), expected.get<double>());
}

// False for anything but a list, which makes `lacks` hold for null too.
bool Has(const Json& found, const Json& expected) {
  return found.is_array() && std::find(found.begin(), found.end(), expected) != found.end();
}

constexpr std::array kRelations = {
    Relation{"==", [](const Json& found, const Json& expected) { return found == expected; }},
    Relation{"!=", [](const Json& found, const Json& expected) { return found != expected; }},
    Relation{"<", AsNumbers<std::less<>>},
    Relation{"<=", AsNumbers<std::less_equal<>>},
    Relation{">", AsNumbers<std::greater<>>},
    Relation{">=", AsNumbers<std::greater_equal<>>},
    Relation{"has", Has},
    Relation{"lacks", [](const Json& found, const Json& expected) { return !Has(found, expected); }},
};

// Only the first key must exist, so a misspelt one is an error and not a null.
// `player.inventory.1` is looked up as `/player/inventory/1`.
Json Find(const Json& state, std::string path) {
  const std::string key = path.substr(0, path.find('.'));
  if (!state.contains(key)) throw app::UsageError(fmt::format("the state has no \"{}\"", key));
  std::ranges::replace(path, '.', '/');
  const Json::json_pointer pointer("/" + path);
  return state.contains(pointer) ? state.at(pointer) : Json(nullptr);
}

}  // namespace

Step ParseExpect(Words& words) {
  const std::string path = words.Word();
  const std::string relationName = words.Word();
  const auto* relation = std::ranges::find(kRelations, relationName, &Relation::Name);
  if (relation == kRelations.end()) throw app::UsageError(fmt::format("there is no relation \"{}\"", relationName));
  const Json expected = Json::parse(words.Rest(), nullptr, /*allow_exceptions=*/false);
  if (expected.is_discarded()) throw app::UsageError("the value is not JSON (a text needs its quotes)");

  // Captures copies, as the step runs after parsing is over; `relation` points into a constant
  // table and stays valid.
  return [=](Driver& /*driver*/) {
    Json state = ReportState();
    state["pace"] = ReportPace();
    const Json found = Find(state, path);
    if (!relation->Holds(found, expected)) throw std::runtime_error(fmt::format("{} is {}", path, found.dump()));
  };
}

}  // namespace playtest
