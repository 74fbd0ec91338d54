/*
 * Looks up texts by term and checks the sources they come from. The Localizer's constructor passes
 * each source in the translations folder to AddSource, which extends the language list and settles
 * the first current language. Translate goes through FindTerm, which searches in the order of
 * adding. CheckTranslations gathers languages with the same helper, but from the sources its
 * ContentCheck gives it.
 */
#include "engine/localization/localization.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/library.h"
#include "engine/core/find.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void AddLanguages(const LanguageSource& source, std::vector<std::string>& languages) {
  for (const std::string& language : source.languages) {
    // Keeps the order of first appearance: lists of A, B and then B, C give A, B, C.
    if (!Contains(languages, language)) languages.push_back(language);
  }
}

void CheckTerm(ContentCheck& check, const LanguageSource& source, const std::string& term,
               const std::vector<std::string>& languages) {
  const LanguageSource::Translations& texts = source.terms.at(term);
  for (const std::string& language : languages) {
    const auto text = texts.find(language);
    check.Expect(text != texts.end() && !text->second.empty(), source,
                 fmt::format("the term `{}` has no text in {}", term, language));
  }
  for (const auto& [language, text] : texts) {
    check.Expect(Contains(languages, language), source,
                 fmt::format("the term `{}` has a text in {}, which no source lists as a language", term, language));
  }
}

}  // namespace

void LanguageSource::Describe(Fields& fields) {
  fields("languages", languages);
  fields("terms", terms);
}

Localizer::Localizer() {
  for (const LanguageSource* source : Content().LoadFolder<LanguageSource>("translations/")) AddSource(*source);
}

void Localizer::AddSource(const LanguageSource& source) {
  if (Contains(_sources, Ref(source))) return;
  _sources.emplace_back(source);
  AddLanguages(source, _languages);
  // Only an empty choice is filled, so a later source never switches the language. LanguageChanged
  // isn't raised for it.
  if (_current.empty() && !_languages.empty()) _current = _languages.front();
}

void Localizer::SetCurrentLanguage(std::string_view name) {
  if (name == _current || !Contains(_languages, name)) return;
  _current = name;
  // Comes after the assignment, so that a listener that calls Translate gets the new language.
  LanguageChanged.Invoke();
}

std::string Localizer::Translate(std::string_view term) const {
  // Only the first source with the term is asked: a gap there gives the bare term, even if a later
  // source has the text.
  if (const LanguageSource::Translations* texts = FindTerm(term)) {
    const auto text = texts->find(_current);
    if (text != texts->end() && !text->second.empty()) return text->second;
  }
  return std::string(term);
}

const LanguageSource::Translations* Localizer::FindTerm(std::string_view term) const {
  for (const Ref<const LanguageSource>& source : _sources) {
    const auto entry = source->terms.find(term);
    if (entry != source->terms.end()) return &entry->second;
  }
  return nullptr;
}

Localizer& Localization() { return Global<Localizer>(); }

void ExpectTerm(ContentCheck& check, const Object& about, std::string_view term) {
  const auto holdsTerm = [term](const LanguageSource* source) { return source->terms.contains(term); };
  const std::vector<const LanguageSource*> sources = check.Assets<LanguageSource>();
  check.Expect(std::any_of(sources.begin(), sources.end(), holdsTerm), about,
               fmt::format("no language source has the term `{}`", term));
}

void CheckTranslations(ContentCheck& check) {
  const std::vector<const LanguageSource*> sources = check.Assets<LanguageSource>();
  std::vector<std::string> languages;
  // Has to be finished before the terms are checked, since a term needs a text in the languages of
  // the other sources too.
  for (const LanguageSource* source : sources) AddLanguages(*source, languages);

  std::map<std::string_view, const LanguageSource*> firstHolders;
  for (const LanguageSource* source : sources) {
    for (const auto& [term, texts] : source->terms) {
      CheckTerm(check, *source, term, languages);
      // An existing entry stays as it is. If A and then B hold a term, A is compared with itself
      // and passes, then B with A.
      const LanguageSource& first = *firstHolders.try_emplace(term, source).first->second;
      check.Expect(first.terms.at(term) == texts, *source,
                   fmt::format("the term `{}` is translated differently in {}", term, first.Path()));
    }
  }
}

}  // namespace engine
