// Texts in the player's language. Code and content name a text by its term; language sources give the translations.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/event.h"

namespace engine {

// At home in content/translations/. Every file there is in use, so a feature keeps its terms in a file of its own.
class LanguageSource final : public Asset {
 public:
  using Translations = std::map<std::string, std::string, std::less<>>;  // by the language's name

  std::vector<std::string> languages;  // those that this source adds to the game
  std::map<std::string, Translations, std::less<>> terms;

  void Describe(Fields& fields) override;
};

class Localizer {
 public:
  Localizer();

  // Of two sources that hold a term, the earlier one counts. Adding one again changes nothing.
  void AddSource(const LanguageSource& source);

  const std::vector<std::string>& Languages() const { return _languages; }

  // A name such as "English"; at first, the first language of the first source. One that no source holds is ignored.
  const std::string& CurrentLanguage() const { return _current; }
  void SetCurrentLanguage(std::string_view name);

  // The term itself if it has no text in the current language.
  std::string Translate(std::string_view term) const;

  Event<> LanguageChanged;

 private:
  const LanguageSource::Translations* FindTerm(std::string_view term) const;

  std::vector<Ref<const LanguageSource>> _sources;
  std::vector<std::string> _languages;
  std::string _current;
};

Localizer& Localization();

inline std::string Translate(std::string_view term) { return Localization().Translate(term); }

// For the Validate of whatever names a term.
void ExpectTerm(ContentCheck& check, const Object& about, std::string_view term);

// The content rule that each term has a text in every language, and that no two sources disagree about it.
void CheckTranslations(ContentCheck& check);

}  // namespace engine
