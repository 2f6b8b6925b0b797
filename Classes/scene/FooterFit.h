#pragma once
#include <initializer_list>

#include "base/Types.h"

class GameScene;

// The footer keeps to the screen's bottom; lists laid for the tall design
// end above it on a shorter one.
// The footer's top on this screen; 0 before any footer was laid.
float footerTop();
// Each named layout control of the scene that starts above floor and runs
// past it ends there; floor 0 changes nothing.
void endControlsAt(GameScene& scene, float floor, std::initializer_list<const char*> names);
// The rectangle cut at the footer's top (the screen's bottom without a
// footer) when it starts above it and runs past it.
engine::Rect endAtFooter(engine::Rect rect);
