// Hiring carriers: whom the bot wants, and the taps that get him.
#pragma once

#include <optional>
#include <vector>

#include "frame/static_data.h"
#include "tools/playtest/bot/errands.h"
#include "tools/playtest/bot/sight.h"

namespace playtest {

// A resting carrier who is free, or who is worth an ad because the building needs what he brings.
std::optional<frame::CarrierType> WhomToHire(const std::vector<Chain>& chains, bool takesAds);

// From the rehire screen if that is to be had, else at the bubble over the carrier.
Errand Hire(frame::CarrierType kind);

}  // namespace playtest
