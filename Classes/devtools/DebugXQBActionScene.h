#pragma once
#include <array>
#include <string>

#include "base/Ref.h"
#include "lib/anime/SSAnime.h"
#include "scene/GameSceneGen.h"

// The launcher of the four party-combo timing games and ten of their
// animations: a game box pushes its game, an animation box plays its
// animation into its own slot, and a slot whose player has ended is freed.
class DebugXQBActionScene : public GameSceneGen {
public:
    static constexpr int WORK_LAYER = 2;
    static constexpr int GAME_BASE_LAYER = 2;
    static constexpr int BOXES = 14;
    static constexpr int SLOTS = 12;
    static constexpr int TAG_FIRST = 1000;
    static constexpr float BOX_SIZE = 100;
    static constexpr int ANIME_Z = 100;
    static constexpr float JUDGE_DROP = 300;

    struct Box {
        const char* label;
        const char* project;  // animation boxes only
        const char* animation;
        int xqbId;            // game boxes only
    };
    static const std::array<Box, BOXES>& boxes();
    static engine::Vec2 boxPosition(int i);

    ~DebugXQBActionScene() override;

    void onSceneVisible() override;
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override {}
    void loadFiles() override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override;

    SSAnime* getSlot(int slot) const { return slot >= 0 && slot < SLOTS ? _slots[slot].get() : nullptr; }
    // Box i: games 0 to 3 push, animations 4 to 13 play into slot i - 3.
    void press(int i);

protected:
    void onInitialize() override;

private:
    void pushGame(int i);
    void playAnime(int i);

    std::array<engine::RefPtr<SSAnime>, SLOTS> _slots;
};
