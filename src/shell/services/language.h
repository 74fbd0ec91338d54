// Choosing the language at start-up.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/localization/localization.h"
#include "frame/service_initializers.h"

namespace shell {

struct LanguageStrings {
  static constexpr std::string_view Ru = "ru";
  static constexpr std::string_view En = "en";
  static constexpr std::string_view Es = "es";
  static constexpr std::string_view Russian = "Russian";
  static constexpr std::string_view Spanish = "Spanish";
  static constexpr std::string_view English = "English";
};

class LocalizationConfig final : public engine::Asset {
 public:
  // The languages that have a code, each with its code.
  static constexpr std::pair<std::string_view, std::string_view> LanguagePrefixes[] = {
      {LanguageStrings::Russian, LanguageStrings::Ru},
      {LanguageStrings::English, LanguageStrings::En},
      {LanguageStrings::Spanish, LanguageStrings::Es},
  };

  std::string languageInEditorPlayMode{LanguageStrings::En};

  void Describe(engine::Fields& fields) override;
};

class ChangeLanguageServiceInitializer final : public frame::SyncSOServiceInitializer {
 public:
  engine::Ref<LocalizationConfig> config;
  std::vector<engine::Ref<engine::LanguageSource>> additionalLanguageSourceAssets;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void InitService() override;

  // By one of the three codes or by a language's name, in any case.
  static void ChangeLanguage(std::string_view lang);
};

}  // namespace shell
