// The whole game, measured while the bot plays it. The limits are a desktop core's: a phone's is several times slower.
#pragma once

#include "tools/bench/table.h"

namespace bench {

void MeasureCampaign(Table& table);
void MeasureLaunch(Table& table);
void MeasureBusyLevel(Table& table);
void MeasureUnitsOnGround(Table& table);
void MeasureDrawing(Table& table);

}  // namespace bench
