#pragma once
#include "base/Types.h"

// Fits a numbered scroll layer and its bar to a window's areas (UI space):
// the clip always, and the scroll area, the bar and vertical scrolling while
// the content overflows; without overflow the layer scrolls back to the top.
// The bar is created on the bar layer the first time it is needed.
void fitWindowScrollLayer(int scrollLayer, int barLayer, const engine::Rect& clip, const engine::Rect& scroll,
                          const engine::Rect& bar, float overflow, bool barShown);
