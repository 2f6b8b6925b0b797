#pragma once

class GameScene;

// Whether one of the player's boxes is full, and the box-full dialog over
// the screen when it is. Before the town opens no box is ever full.
class PossessionLimitUtils {
public:
    enum Type { NONE = 0, UNIT = 1, ITEM = 2, SPHERE = 3, ARMS = 4 };
    // The test bits of the types, in testing order.
    enum Bit { BIT_UNIT = 1, BIT_ITEM = 2, BIT_SPHERE = 4, BIT_ARMS = 8, BIT_ALL = 255 };

    PossessionLimitUtils() = delete;
    static int getCount(int type);
    static int getLimit(int type);
    // over: full when the count exceeds the limit; else when it reaches it.
    static bool isLimit(int type, bool over);
    // The first full box of the bits (units, items, spheres, arms) with its
    // dialog pushed over the scene, returning to backSceneId (the scene's
    // own when negative); 0 when none is full.
    static int checkLimitOverAndDisplayMessage(GameScene* scene, int bits, int backSceneId, bool over);
    static int checkLimitOverAndDisplayMessage(GameScene* scene, int bits, int backSceneId) {
        return checkLimitOverAndDisplayMessage(scene, bits, backSceneId, true);
    }
    static int checkLimitOverAndDisplayMessage(GameScene* scene, int bits) {
        return checkLimitOverAndDisplayMessage(scene, bits, -1, true);
    }
    static int checkLimitAndDisplayMessage(GameScene* scene, int bits, int backSceneId) {
        return checkLimitOverAndDisplayMessage(scene, bits, backSceneId, false);
    }
    static int checkLimitAndDisplayMessage(GameScene* scene, int bits) {
        return checkLimitOverAndDisplayMessage(scene, bits, -1, false);
    }
};
