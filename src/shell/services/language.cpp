/*
 * Sets the current language of the engine's localization. The initializer adds its extra sources
 * first, then hands the configured string to ChangeLanguage, which turns a code or a name into a
 * language name and logs what localization reports afterwards.
 */
#include "shell/services/language.h"

#include <cctype>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace shell {
namespace {

// Compares the trimmed, lower-cased input with the codes: " RU " becomes "ru" and gives "Russian",
// while "GERMAN" matches no code and comes back as "German".
std::string LanguageNamed(std::string_view codeOrName) {
  std::string name;
  // The letters are unsigned because std::tolower is undefined for negative values.
  for (const unsigned char letter : engine::Trim(codeOrName)) name += static_cast<char>(std::tolower(letter));
  for (const auto& [language, code] : LocalizationConfig::LanguagePrefixes) {
    if (name == code) return std::string(language);
  }
  // Blank input stays empty, as front() needs at least one character.
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return name;
}

}  // namespace

void LocalizationConfig::Describe(engine::Fields& fields) {
  fields("languageInEditorPlayMode", languageInEditorPlayMode);
}

void ChangeLanguageServiceInitializer::Describe(engine::Fields& fields) {
  fields("config", config);
  fields("additionalLanguageSourceAssets", additionalLanguageSourceAssets);
}

void ChangeLanguageServiceInitializer::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(config, *this, "config");
}

void ChangeLanguageServiceInitializer::InitService() {
  for (const auto& source : additionalLanguageSourceAssets) engine::Localization().AddSource(*source);
  if (engine::Trim(config->languageInEditorPlayMode).empty()) {
    engine::LogError("Language string can not be empty.");
    return;
  }
  ChangeLanguage(config->languageInEditorPlayMode);
}

void ChangeLanguageServiceInitializer::ChangeLanguage(std::string_view lang) {
  engine::Localization().SetCurrentLanguage(LanguageNamed(lang));
  engine::LogInfo("Set {} language", engine::Localization().CurrentLanguage());
}

}  // namespace shell
