#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class BattleManager;
class BattleParty;
class EdgeAnime;
class GameAnimeMWNode;
class SSAnime;
class XQBMst;

// The party combo's cut-in: the effect groups of the combo's front and back
// lists over and under the battle, for the combo's frame count or until
// every effect has ended; then the combo starts on the party and the scene
// pops. The catalogue preview plays it too, on layer bases of its own.
class BattleXQBCutinScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10080;
    static constexpr int FRONT_LAYER = 36;
    static constexpr int BACK_LAYER = 22;
    static constexpr int SE_CUTIN = 115;
    // What a group's effects are handed besides their own fields.
    static constexpr int EFFECT_Z = 0;
    static constexpr int EFFECT_EXTRA = 3;
    static constexpr int EDGE_EXTRA_A = 0;
    static constexpr int EDGE_EXTRA_B = 3;

    // --- the group reader
    // "delay:sound" pairs joined by ","; "0", empty or sound -1 queue nothing.
    struct GroupSound {
        int delay = 0;
        int sound = 0;
    };
    static std::vector<GroupSound> readGroupSounds(const std::string& text);
    // "delay:id[@id..]:-:-:-:x:y[:mirror x[:mirror y[:z[:y[:x]]]]]"; the first
    // of "@"-joined ids. False for an entry short of its seven fields.
    struct EffectEntry {
        int delay = 0;
        int effectId = 0;
        float x = 0;
        float y = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        engine::Vec3 rotation;  // degrees about x, y and z
    };
    static bool readEffectEntry(const std::string& text, EffectEntry* entry);
    static std::vector<EffectEntry> readEffectEntries(const std::string& text);

    BattleXQBCutinScene();
    ~BattleXQBCutinScene() override;

    // The catalogue preview's layer bases.
    void setParam(int frontBase, int backBase);
    void setProcMst(XQBMst* combo);
    XQBMst* getProcMst() const { return _combo.get(); }

    void initialize() override;
    void updateEvent() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded2(engine::Touch*, engine::Event*) override {}
    bool isCheckConnectResult() const override { return false; }

    // A group of the effect group table on the layer, about the screen's centre.
    void playEffectWithGroupID(int groupId, int layer);
    // An effect of the effect table by its kind; every started one is kept.
    void playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra, float scale,
                    bool mirrorX, bool mirrorY, const engine::Vec3& rotation);
    // Counts a frame count down; at 0 true; below 0 true once every started
    // effect has ended.
    bool isEnd();

    int getFramesLeft() const { return _framesLeft; }
    int getEngineIndex() const { return _engineIndex; }
    bool isPopped() const { return _popped; }
    size_t getEffectNodeCount() const { return _nodes.size(); }
    size_t getEdgeAnimeCount() const { return _edgeAnimes.size(); }
    size_t getSpriteAnimeCount() const { return _spriteAnimes.size(); }

private:
    BattleManager* runningManager() const;
    BattleParty* activeParty() const;
    void playList(const std::string& groupIds, int layerTop);

    int _framesLeft = -1;
    int _frontBase = 0;
    int _backBase = 0;
    int _engineIndex = -1;
    bool _popped = false;
    engine::RefPtr<XQBMst> _combo;
    std::vector<engine::RefPtr<GameAnimeMWNode>> _nodes;
    std::vector<engine::RefPtr<EdgeAnime>> _edgeAnimes;
    std::vector<engine::RefPtr<SSAnime>> _spriteAnimes;
};
