/*
 * Tells a scene's first showing from later ones with a flag that is read before it is set, so the
 * hook gets false once and true from then on.
 */
#include "devtools/GameSceneSimple.h"

void GameSceneSimple::onSceneVisible() {
    GameScene::onSceneVisible();
    const bool again = _shown;
    _shown = true;
    onVisible(again);
}
