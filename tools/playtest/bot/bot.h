// The bot, which plays the game for the commands `play`. It may read the world, but it acts only through the
// pointer, as a player does.
#pragma once

#include "tools/playtest/commands.h"

namespace playtest {

// `play SECONDS`, and `play to LEVEL`, which ends once the level of that index has been placed.
Step ParsePlay(Words& words);

void SetBotTakesAds(Driver& driver, bool takesAds);

// Whether it logs each errand as it sets out.
void SetBotNarrates(Driver& driver, bool narrates);

}  // namespace playtest
