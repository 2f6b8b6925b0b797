#pragma once

// Hands the scene framework the story scene it cannot build itself (the
// first-visit explanations' story form). Called by the launch before the
// first scene.
void registerScriptScenes();
