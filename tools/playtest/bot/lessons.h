// Following the tutorial: the errand that the running step asks of a new player.
#pragma once

#include <optional>

#include "tools/playtest/bot/errands.h"
#include "tools/playtest/bot/shopping.h"
#include "tutorial/step.h"

namespace playtest {

class Driver;
class Production;

// A bot that doesn't plays as if no step were ever running.
void SetBotHeedsLessons(Driver& driver, bool heeds);

// The innermost step that is running, or null.
const tutorial::TutorialStep* RunningLesson();

// Also true while the tutorial is switched off.
bool IsTaught(tutorial::StepId step);

// Of the top-level steps.
int CountLessonsDone();

// What the running step asks the player to pay for, if anything.
std::optional<Purchase> PurchaseOfLesson();

// Nothing if no step runs, or if ordinary play must first bring in the money or the material for it.
std::optional<Errand> FollowLesson(const Production& production);

}  // namespace playtest
