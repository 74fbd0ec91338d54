/*
 * Writes small translation files into the test's content and checks what texts and Translate make
 * of them. A bound text is followed through several changes of language, a source outside the
 * translations folder is added by hand, and the content check is run over files with deliberate
 * gaps.
 */
#include "engine/localization/localization.h"

#include "engine/content/check.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

using LocalizationTest = support::EngineTest;

TEST_F(LocalizationTest, BoundTextsFollowTheLanguage) {
  WriteContent("translations/Zoo", "terms: {Owl: {English: An owl, Russian: Сова}}");
  auto& text = Spawn("{canvas: {}, text: {term: Owl}}").RequireComponent<Text>();
  int changes = 0;
  Localization().LanguageChanged.Subscribe(text, [&changes] { ++changes; });
  EXPECT_EQ(text.GetText(), "An owl");

  Localization().SetCurrentLanguage("Russian");
  // No source offers this language, so the call changes nothing and no listener is told.
  Localization().SetCurrentLanguage("Klingon");
  EXPECT_EQ(Localization().CurrentLanguage(), "Russian");
  EXPECT_EQ(changes, 1);
  // Four letters, though they take eight bytes in UTF-8. The English text had six characters, so
  // the layout has been made anew.
  EXPECT_EQ(text.CurrentLayout().Glyphs.size(), 4);
  EXPECT_EQ(Translate("Unheard of"), "Unheard of");

  Localization().SetCurrentLanguage("Spanish");
  // With no Spanish text the term itself is shown, not the English "An owl".
  EXPECT_EQ(text.GetText(), "Owl");
  text.SetText("42");
  EXPECT_EQ(text.GetText(), "42");
}

TEST_F(LocalizationTest, AnAddedSourceBringsItsTermsAndLanguages) {
  WriteContent("extra/German", "{type: LanguageSource, languages: [German], terms: {Owl: {German: Eule}}}");
  Localization().AddSource(*Content().LoadFolder<LanguageSource>("extra/").at(0));
  Localization().SetCurrentLanguage("German");
  EXPECT_EQ(Translate("Owl"), "Eule");
}

TEST_F(LocalizationTest, TheContentCheckFindsGaps) {
  options.ContentDirs.pop_back();  // without the project's content
  // The shorter list of folders takes effect with the restart.
  Restart();
  WriteContent("translations/Common", "languages: [English, Russian, Spanish]");
  // The misspelt language makes two faults: a text in Rusian, which is not declared, and none in
  // Russian. The next file translates the same term as another word, which is a fault too.
  WriteContent("translations/Zoo", "terms: {Owl: {English: Owl, Rusian: Сова, Spanish: Búho}}");
  WriteContent("translations/Zoo2", "terms: {Owl: {English: Owl, Russian: Сыч, Spanish: Búho}}");
  WriteContent("templates/Sign", "text: {term: Yak}");
  const std::vector<std::string> faults = ContentCheck::Run();
  for (const char* fault : {"`Owl` has no text in Russian", "`Owl` has a text in Rusian",
                            "`Owl` is translated differently", "has the term `Yak`"}) {
    EXPECT_THAT(faults, Contains(HasSubstr(fault)));
  }
}

}  // namespace
