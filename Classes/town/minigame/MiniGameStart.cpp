// The puzzles a gimmick row starts, defined here beside them: the base on
// the scene floor cannot name them.
#include "scene/MiniGameBaseScene.h"

#include "master/GimmickMst.h"
#include "town/minigame/MiniGameFifteenPuzzleScene.h"
#include "town/minigame/MiniGamePassWardScene.h"

MiniGameBaseScene* MiniGameBaseScene::doMiniGameScene(int gimmickId, int entrance, int layer) {
    const GimmickMst* row = GimmickMstList::shared()->getObjectAtIndex(gimmickId);
    if (!row) return nullptr;
    MiniGameBaseScene* game = nullptr;
    switch (row->getGimmickType()) {
        case 1:
        case 3: game = new MiniGameFifteenPuzzleScene(); break;
        case 2: game = new MiniGamePassWardScene(); break;
        default: return nullptr;
    }
    game->setEntrance(entrance);
    game->setMiniGameParam(gimmickId, row->getGimmickParam(), row->getGimmickParam2());
    game->setLayer(layer);
    return game;
}
