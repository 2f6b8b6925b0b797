#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class ArmsMst;
class UserArmsInfo;
class UserSummonerInfo;

// What an arms with several evolution recipes becomes: the arms above, two
// or three targets below on branch lines, each with a Choice button and a
// sign when it can evolve now. With a single target the screen goes on to
// its detail at once; with none, back to the list.
class SummonerArmEvoBranchScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int LIST_SCENE_ID = 21200;
    static constexpr int PANEL_LAYER = 2;
    static constexpr int SIGN_LAYER = 3;
    static constexpr int SOURCE_TAG = 20;
    static constexpr int TARGET_TAG_FIRST = 30;
    static constexpr int MAX_SHOWN_TARGETS = 3;
    static constexpr int DETAIL_LAYER = 4;

    static SummonerArmEvoBranchScene* create() { return new SummonerArmEvoBranchScene(); }
    SummonerArmEvoBranchScene();
    ~SummonerArmEvoBranchScene() override;

    void setParam(UserArmsInfo* arms);
    // Set when the player came back from a detail.
    void setBackFlg(bool on) { _back = on; }

    // The targets of the arms' recipes in recipe order; a recipe whose
    // target has no master record is left out.
    static engine::RefVector<ArmsMst> targetsOf(const UserArmsInfo* arms);
    // The layout of the targets' panels: "" unless two or three.
    static std::string branchLayoutOf(int targetCount);
    // The branch lines' picture.
    static std::string lineFrameOf(int targetCount);

    void changeNextScene(int index);
    void changeBackScene();
    void touchSelect(int index);

    UserArmsInfo* getArms() const { return _arms.get(); }
    UserSummonerInfo* getSummonerInfo() const { return _summoner.get(); }
    const engine::RefVector<ArmsMst>& getTargets() const { return _targets; }
    bool getBackFlg() const { return _back; }
    bool isSubHeaderHidden() const { return _noSubHeader; }
    // The touch area of the source (20) or of target i (30 + i).
    engine::Rect getTouchRect(int tag) const;
    int getShownTargetCount() const { return _shownTargets; }

    // --- GameScene
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void initSubHeader() override;
    bool touchBackPressed() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

private:
    engine::Rect drawPanel(const ArmsMst* arms, const engine::Vec2& offset, int tag);
    void drawSource();
    void drawTarget(int index);
    void drawLines();

    engine::RefPtr<UserArmsInfo> _arms;
    engine::RefPtr<UserSummonerInfo> _summoner;
    engine::RefVector<ArmsMst> _targets;
    bool _back = false;
    bool _noSubHeader = false;
    int _shownTargets = 0;
    std::vector<std::pair<int, engine::Rect>> _touchRects;
};
