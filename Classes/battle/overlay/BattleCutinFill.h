#pragma once

class GameSprite;

// The black screen the transformation and the recovery darken the field
// with, on the cut-in layer, transparent when made.
namespace cutinfill {

constexpr int LAYER = 16;
constexpr float FADE_OUT_DELAY = 0.4f;
constexpr float FADE_SECONDS = 0.8f;
constexpr int DARK_OPACITY = 200;

GameSprite* create();
// After the delay, dark over the fade time.
void fadeOut(GameSprite* fill);
// Back to transparent over the fade time.
void fadeIn(GameSprite* fill);
bool isMoving(GameSprite* fill);
// Stops and takes it off its layer; nothing for null.
void remove(GameSprite* fill);

}  // namespace cutinfill
