#include "GameRoad.h"

#include "BattleMarkMoments.h"
#include "DefencePlayers.h"
#include "ViewTap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "battle/BattleState.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "arena/ArenaBattleScene.h"
#include "arena/ArenaResultJudgeScene.h"
#include "arena/ArenaSuggestEnemyScene.h"
#include "devtools/EditorEffectPlayScene.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "mission/ArenaResultRoundScene.h"
#include "mission/MissionResultBonusScene.h"
#include "mission/MissionResultDropScene.h"
#include "mission/MissionResultExpScene.h"
#include "mission/MissionResultFriendRequestScene.h"
#include "mission/MissionResultQuelhunAchieveScene.h"
#include "mission/MissionResultQuelhunScoreScene.h"
#include "mission/MissionResultRequirementScene.h"
#include "mission/MissionScene.h"
#include "battle/MissionBattleManager.h"
#include "scene/SceneUtils.h"
#include "ui/SpriteButton.h"
#include "ui/LayoutCacheList.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/MonsterUnit.h"
#include "battle/BattleLog.h"
#include "mission/MissionResultRewardScene.h"
#include "mission/MissionGameOverScene.h"
#include "battle/EnemyPartyList.h"
#include "lib/anime/BattleAnime.h"
#include "battle/BattleParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "battle/overlay/BattleSkillCutinScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/BattleXqbScript.h"
#include "battle/view/BattleXqbScriptEngine.h"
#include "master/XQBMst.h"
#include "common/Coord.h"
#include "quest/AreaSelectScene.h"
#include "home/HomeScene.h"
#include "home/HomeScrlObj.h"
#include "player/LocalSaveData.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/MissionRequests.h"
#include "quest/MissionSelectScene.h"
#include "quest/DungeonSelectMap.h"
#include "quest/DungeonSelectScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "image/Image.h"
#include "render/FrameCapture.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/HomeHeader.h"
#include "unit/CommonGetScene.h"
#include "unit/UnitDetailScene.h"
#include "unit/UnitMixPlayScene.h"
#include "unit/UnitEvoPlayScene.h"
#include "unit/UnitEvoScene.h"
#include "ui/GameLayer.h"
#include "ui/GameButton.h"
#include "ui/NormalFooter.h"
#include "scene/SceneUtils.h"
#include "ui/SpriteButton.h"
#include "script/BaseEventScene.h"
#include "master/GachaMst.h"
#include "summon/SummonBannerView.h"
#include "summon/SummonsTopScene.h"
#include "summon/GachaSliderView.h"
#include "summon/SummonResultScene.h"
#include "summon/SummonsGachaAnimeScene.h"
#include "summon/SummonsGachaScenes.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectEffectWaitScene.h"
#include "scene/ScreenFader.h"
#include "common/Screen.h"
#include "StoryReader.h"
#include "item/UnitDescriptionScene.h"
#include "town/cardarena/CardArenaManager.h"
#include "town/cardarena/GamecenterCardArenaBattleScene.h"
#include "ui/LayerManager.h"
#include "ui/GameLayer.h"

namespace host {

namespace {
const char* kTag = "road";
// The hero's decks and summoner: the mission start the demo player makes.
constexpr int kHeroDeckType = 1;
constexpr int kHeroSummonerType = 1;
// The canvas the launch chooses for a frame at least 1136 pixels high.
constexpr float kTallCanvasHeight = 1136;

// The demo missions fought with another player's helper, as if chosen from
// the helper list: the result chain then offers to follow its owner.
struct DemoHelper {
    int missionId;
    const char* userId;
    const char* friendId;
    const char* userUnitId;
    int friendType;
};
const DemoHelper kDemoHelpers[] = {
    {9001, "demo-helper", "40813377", "501", 0},
};

// The walk after home: on each screen, a tap at a point of the 640-wide UI
// (the middles of the buttons the demo layouts place), repeated every few
// frames until another screen is entered, since a screen still setting up
// or switching takes none.
struct WalkStep {
    int sceneId;
    const char* what;
    // The node to tap, found on the screen: the buttons stand where the view
    // puts them, not always at their layout rows' points. Null while the
    // screen takes no tap yet.
    engine::Node* (*find)(GameScene* scene);
    // For screens without an id of their own: which of them the step is on.
    bool (*isScreen)(GameScene* scene) = nullptr;
    // Steps of one canvas only: the summon screens stand on the 640x1136
    // canvas, and on the 640x960 one the footer covers the draw panel's
    // summon button, so there the walk leaves the gacha top by its back button.
    enum Canvas { ANY, TALL, SHORT } canvas = ANY;
};
engine::Node* footerUnitButton(GameScene*) {
    NormalFooter* footer = NormalFooter::current();
    return footer ? footer->getButton(NormalFooter::UNIT) : nullptr;
}
engine::Node* unitListButton(GameScene* scene) {
    SpriteButton* button = scene->getCacheSpriteButton("unit_tab", "1");
    return button ? button->getNormalSprite() : nullptr;
}
engine::Node* backButton(GameScene* scene) {
    SpriteButton* button = scene->getBackBtn();
    return button ? button->getNormalSprite() : nullptr;
}
engine::Node* footerSummonButton(GameScene*) {
    NormalFooter* footer = NormalFooter::current();
    return footer ? footer->getButton(NormalFooter::SUMMON) : nullptr;
}
// The summon top's first banner of the friend-point gacha.
engine::Node* gachaBanner(GameScene* scene) {
    auto* top = dynamic_cast<SummonsTopScene*>(scene);
    if (!top) return nullptr;
    const auto& details = top->getPageDetailList();
    const auto& banners = top->getBannerViews();
    for (size_t i = 0; i < details.size() && i < banners.size(); ++i) {
        if (details.at(i)->getSceneType() == SummonsTopScene::SCENE_TYPE_GACHA) return banners.at(i)->getBannerSprite();
    }
    return nullptr;
}
// The gacha top's draw panel: its summon button, once enabled.
engine::Node* drawSummonButton(GameScene* scene) {
    auto* top = dynamic_cast<SummonsGachaTopScene*>(scene);
    GachaSliderView* panel = top ? top->getSliderView() : nullptr;
    SpriteButton* button = panel ? panel->getSummonButton() : nullptr;
    return button && button->getIsEnable() && panel->isSummonEnabled() ? button->getNormalSprite() : nullptr;
}
engine::Node* confirmYesButton(GameScene* scene) {
    auto* confirm = dynamic_cast<ConfirmScene*>(scene);
    SpriteButton* yes = confirm ? confirm->getYesButton() : nullptr;
    return yes ? yes->getNormalSprite() : nullptr;
}
bool isGate(GameScene* scene) { return dynamic_cast<SummonsGachaAnimeScene*>(scene) != nullptr; }
// The gate takes a touch anywhere once it stands: its middle.
engine::Node* waitingGate(GameScene* scene) {
    auto* gate = dynamic_cast<SummonsGachaAnimeScene*>(scene);
    return gate && gate->getStep() == SummonsGachaAnimeScene::WAIT_TOUCH ? gate->getAppearPlayer() : nullptr;
}
bool isPresentation(GameScene* scene) { return dynamic_cast<CommonGetScene*>(scene) != nullptr; }
// A presentation takes a touch anywhere once it waits for the player (a
// touch finishes what still plays, the next leaves): its next button, or
// its caption.
engine::Node* waitingPresentation(GameScene* scene) {
    auto* get = dynamic_cast<CommonGetScene*>(scene);
    if (!get || get->getStep() != CommonGetScene::STEP_WAIT_PLAYER) return nullptr;
    if (SpriteButton* next = get->getNextButton()) return next->getNormalSprite();
    return get->getCaptionPlayer();
}
// One draw's unit shows its detail page after its presentation: its back button.
bool isUnitDetail(GameScene* scene) { return dynamic_cast<UnitDetailScene*>(scene) != nullptr; }
const WalkStep kWalk[] = {
    {GameRoad::HOME_SCENE_ID, "the footer's unit button", footerUnitButton},
    {2000, "the unit list button", unitListButton},
    {2100, "the back button", backButton},
    {2000, "the back button", backButton},
    {GameRoad::HOME_SCENE_ID, "the footer's summon button", footerSummonButton},
    {4000, "the gacha banner", gachaBanner},
    {4100, "the draw panel's summon button", drawSummonButton, nullptr, WalkStep::TALL},
    {ConfirmScene::SCENE_ID, "the confirmation's yes button", confirmYesButton, nullptr, WalkStep::TALL},
    {GameScene::SCENE_ID_NONE, "the gate", waitingGate, isGate, WalkStep::TALL},
    {GameScene::SCENE_ID_NONE, "the new unit's presentation", waitingPresentation, isPresentation, WalkStep::TALL},
    {GameScene::SCENE_ID_NONE, "the unit detail's back button", backButton, isUnitDetail, WalkStep::TALL},
    {4100, "the back button", backButton},
    {4000, "the back button", backButton},
};
// The whole road's step after the walk: the quest mode of home's reel, once the reel stands still.
engine::Node* homeQuestButton(GameScene* scene) {
    auto* home = dynamic_cast<HomeScene*>(scene);
    HomeScrlObjList* reel = home ? home->getReel() : nullptr;
    if (!reel || !reel->isStill()) return nullptr;
    for (int i = 0; i < reel->getCount(); ++i) {
        HomeScrlObj* item = reel->getItem(i);
        GameSprite* image = item ? item->getImage() : nullptr;
        // Only the reel's front items take a touch.
        if (image && item->getTag() == HomeScene::MODE_QUEST && image->getOpacity() == 255) return image;
    }
    return nullptr;
}
const WalkStep kQuestStep = {GameRoad::HOME_SCENE_ID, "home's quest button", homeQuestButton};
// The result chain's last step: after it the whole road goes home by the
// footer's home button (or the back buttons where a screen has no footer).
constexpr int kLastResultStep = 11700;
engine::Node* footerHomeButton(GameScene*) {
    NormalFooter* footer = NormalFooter::current();
    return footer ? footer->getButton(NormalFooter::HOME) : nullptr;
}
const WalkStep& walkStep(size_t index) { return index < std::size(kWalk) ? kWalk[index] : kQuestStep; }
bool onCanvas(const WalkStep& step) {
    if (step.canvas == WalkStep::ANY) return true;
    const bool tall = Screen::UIViewHeight() >= kTallCanvasHeight;
    return tall == (step.canvas == WalkStep::TALL);
}
bool onScreen(const WalkStep& step, int id, GameScene* scene) {
    return id == step.sceneId && (!step.isScreen || (scene && step.isScreen(scene)));
}

// A moment of a screen worth a shot of its own: its name ("" while it does
// not show), asked after each frame of that screen.
struct MomentShot {
    int sceneId;
    std::string (*shows)(GameScene* scene);
};
// The wave banner once its number has counted up to the new wave and stands
// fully in, before it fades: "waveN".
std::string waveBanner(GameScene* scene) {
    auto* mission = dynamic_cast<MissionScene*>(scene);
    BitmapLabelEx* number = mission ? mission->getOverlays().getWaveNumberLabel() : nullptr;
    if (!number || number->getOpacity() < 255) return "";
    const std::string wave = std::to_string(mission->getNowBattleCnt() + 1);
    return number->getString() == wave ? "wave" + wave : "";
}
// The first damage or recovery number on the field, six frames into its
// rise: "damage".
std::string damageNumber(GameScene* scene) {
    if (!dynamic_cast<MissionScene*>(scene)) return "";
    DamageList* numbers = DamageList::shared();
    for (int i = 0; i < numbers->getCount(); ++i) {
        DamageData* number = numbers->getObject(i);
        BitmapLabelEx* label = number ? number->getLabel() : nullptr;
        if (label && label->isVisible() && label->getOpacity() == 255 && !label->getString().empty() &&
            number->getFrameCount() >= 6)
            return "damage";
    }
    return "";
}
// The battle's footer once the player's turn waits for an order, its menu
// button drawn and enabled: "footer".
std::string battleFooter(GameScene* scene) {
    auto* mission = dynamic_cast<MissionScene*>(scene);
    BattleManager* manager = mission ? mission->getBattleManager() : nullptr;
    if (!manager || mission->getPhase() != 6 || !manager->isTurnInterval(true)) return "";
    SpriteButton* menu = manager->getButtonNode(BattleManager::TAG_MENU_BTN);
    const BattleManager::ButtonState state = manager->getButtonState(BattleManager::TAG_MENU_BTN);
    return menu && menu->getIsEnable() && state.visible ? "footer" : "";
}
// Watches a wave's monsters walk in: true on the 20th frame they have all
// stood still, every figure fully drawn and right of the field's left edge
// (where they come from).
struct StandingWatch {
    const GameScene* seen = nullptr;
    int stillFrames = 0;
    float lastX = 0;
    bool standsStill(GameScene* scene, EnemyPartyList* enemies) {
        if (!enemies) return false;
        if (seen != scene) seen = scene, stillFrames = 0;
        bool standing = !enemies->getBattleUnitList().empty();
        float x = 0;
        for (BattleUnit* unit : enemies->getBattleUnitList()) {
            const BattleAnime* figure = unit ? unit->getAnime() : nullptr;
            standing = standing && figure && figure->getIsEnable() && figure->getIsVisible() &&
                       figure->getOpacity() == 255 && unit->getX() > 0;
            x += unit ? unit->getX() : 0;
        }
        stillFrames = standing && x == lastX ? stillFrames + 1 : 0;
        lastX = x;
        return stillFrames == 20;
    }
};
// The first wave once its monsters have walked in and stand on the field
// (no banner announces it): "wave1".
std::string firstWave(GameScene* scene) {
    static StandingWatch watch;
    static const GameScene* seen = nullptr;
    static const EnemyPartyList* first = nullptr;
    auto* mission = dynamic_cast<MissionScene*>(scene);
    BattleManager* manager = mission ? mission->getBattleManager() : nullptr;
    EnemyPartyList* enemies = manager ? manager->getEnemyPartyList() : nullptr;
    if (seen != scene) seen = scene, first = nullptr;
    if (!first) first = enemies;
    return enemies && enemies == first && watch.standsStill(scene, enemies) ? "wave1" : "";
}
// The boss wave once its monsters stand on the field: "boss".
std::string bossEntry(GameScene* scene) {
    static StandingWatch watch;
    auto* mission = dynamic_cast<MissionScene*>(scene);
    BattleManager* manager = mission && mission->isBossBattle() ? mission->getBattleManager() : nullptr;
    return watch.standsStill(scene, manager ? manager->getEnemyPartyList() : nullptr) ? "boss" : "";
}
// The party combo on the field, 30 frames into its units' combo action
// (the cut-in gone): "combo".
std::string comboOnField(GameScene* scene) {
    static int framesInto = 0;
    auto* mission = dynamic_cast<MissionScene*>(scene);
    BattleManager* manager = mission ? mission->getBattleManager() : nullptr;
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    BattleParty* party = players ? players->getActivePlayerParty() : nullptr;
    bool acting = false;
    if (party)
        for (BattleUnit* unit : party->getBattleUnitList()) acting = acting || (unit && unit->isXQBActionType());
    if (!acting && framesInto > 0)
        ENGINE_LOGI(kTag, "the combo's members were %d frames in their combo action", framesInto);
    framesInto = acting ? framesInto + 1 : 0;
    return framesInto == 30 ? "combo" : "";
}
// The cut-in's frame-sprite flash 4 frames after its wait of 8 has ended,
// 12 frames after it was started: "flash".
std::string cutinFlash(GameScene* scene) {
    static const GameScene* seen = nullptr;
    static int framesInto = 0;
    auto* cutin = dynamic_cast<BattleXQBCutinScene*>(scene);
    if (!cutin || cutin->getEdgeAnimeCount() == 0) return "";
    if (cutin != seen) {
        seen = cutin;
        framesInto = 0;
    }
    if (++framesInto != 12) return "";
    ENGINE_LOGI(kTag, "the cut-in plays %zu effects-engine node(s), %zu frame sprite(s) and %zu sprite animation(s)",
                cutin->getEffectNodeCount(), cutin->getEdgeAnimeCount(), cutin->getSpriteAnimeCount());
    return "flash";
}
// The run's first unit skill cut-in, 20 frames after it came over the
// battle (its plate slid in): "qb".
std::string skillCutin(GameScene* scene) {
    static int framesInto = 0;
    if (!dynamic_cast<BattleSkillCutinScene*>(scene) || framesInto > 20) return "";
    return ++framesInto == 20 ? "qb" : "";
}
// The run's first party unit fallen on the field, 30 frames after its HP
// ran out (its fall played): "fall"; the unit logged.
std::string partyFall(GameScene* scene) {
    static int framesDown = 0;
    auto* mission = dynamic_cast<MissionScene*>(scene);
    BattleManager* manager = mission ? mission->getBattleManager() : nullptr;
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    BattleParty* party = players ? players->getActivePlayerParty() : nullptr;
    if (!party || framesDown > 30) return "";
    BattleUnit* fallen = nullptr;
    for (BattleUnit* unit : party->getBattleUnitList())
        if (unit && !fallen && unit->getHp() <= 0) fallen = unit;
    if (!fallen) return "";
    if (++framesDown != 30) return "";
    ENGINE_LOGI(kTag, "a party unit has fallen: unit %d", fallen->getUnitID());
    return "fall";
}
// A combo member's strike on the field, 12 frames into the first attack
// command a unit script runs: "strike".
std::string comboStrike(GameScene* scene) {
    static int framesInto = 0;
    if (!dynamic_cast<MissionScene*>(scene)) return "";
    bool striking = false;
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    for (size_t i = 0; i < engines->getEngineCount() && !striking; ++i) {
        for (BattleXqbScript* script : engines->getEngine(static_cast<int>(i))->getScripts()) {
            BattleXqbScriptCmd* cmd = script->getScriptType() == BattleXqbScript::TYPE_UNIT ? script->getCmd() : nullptr;
            if (cmd && cmd->getProcessCmdID() == BattleXqbScriptCmd::CMD_ATTACK && !cmd->isEnd()) striking = true;
        }
    }
    framesInto = striking ? framesInto + 1 : 0;
    if (framesInto == 1) ENGINE_LOGI(kTag, "a combo member strikes on the field");
    return framesInto == 12 ? "strike" : "";
}
// A party-combo game as its touches open (its frame, gauge or notes
// standing, nothing touched yet): "play"; 12 frames after its grade's word
// started (faded in): "judge".
std::string comboGame(GameScene* scene) {
    static const XQBActionBaseScene* seen = nullptr;
    static int judgeFrames = 0;
    static bool played = false;
    auto* game = dynamic_cast<XQBActionBaseScene*>(scene);
    if (!game) return "";
    if (game != seen) {
        seen = game;
        judgeFrames = 0;
        played = false;
    }
    // This frame was drawn before the scripted player's touches of it.
    if (!played && game->isTouchOpen()) {
        played = true;
        return "play";
    }
    if (game->isGradeShown()) return ++judgeFrames == 12 ? "judge" : "";
    return "";
}
// How much of each footer and top button's layout box the frame draws: its
// points that differ from the ground just left of the box. Nothing drawn
// there leaves a count near 0.
void logFooterPixels(GameScene* scene, engine::GLContext* context) {
    engine::Image* frame = context ? engine::captureFrame(context) : nullptr;
    if (!frame || frame->getWidth() <= 0) return;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    const int w = frame->getWidth(), h = frame->getHeight();
    // Layout points stand on the layers; the view's viewport puts the design
    // in the window (letterboxed), and the frame is the whole window, rows top-down.
    GameLayer* footer = LayerManager::getInstance()->get(BattleManager::LAYER_FOOTER);
    const engine::Vec2 canvas = footer ? footer->getPosition() : engine::Vec2();
    const engine::Rect port = view->getViewPortRect();
    const auto pixel = [&](float ux, float uy) {
        const engine::Vec2 gl = Coord::UItoCCS(engine::Vec2(ux, uy)) + canvas;
        int x = static_cast<int>(port.origin.x + gl.x * view->getScaleX());
        int y = h - 1 - static_cast<int>(port.origin.y + gl.y * view->getScaleY());
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return frame->getData() + (static_cast<size_t>(y) * w + x) * 4;
    };
    for (const char* box : {"btn_pos1", "btn_pos2", "btn_pos4", "btn_pos5", "turn_btn", "auto_btn"}) {
        const LayoutCache* at = scene->getCacheLayout(box);
        if (!at) continue;
        const uint8_t* ground = pixel(at->rect.origin.x - 8, at->rect.origin.y + at->rect.size.height / 2);
        int drawn = 0, all = 0;
        for (float y = at->rect.origin.y; y < at->rect.origin.y + at->rect.size.height; y += 2) {
            for (float x = at->rect.origin.x; x < at->rect.origin.x + at->rect.size.width; x += 2) {
                const uint8_t* p = pixel(x, y);
                const int d = std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]);
                drawn += d > 24 ? 1 : 0;
                ++all;
            }
        }
        ENGINE_LOGI(kTag, "battle footer: box %s: %d of %d points drawn over the ground rgb %d %d %d", box, drawn,
                    all, ground[0], ground[1], ground[2]);
    }
}
// The area list with its plates in place over the panorama, before a plate
// is tapped: "plates".
std::string areaPlates(GameScene* scene) {
    auto* areas = dynamic_cast<AreaSelectScene*>(scene);
    if (!areas || areas->getState() != AreaSelectScene::STATE_BROWSING || areas->getPlates().empty()) return "";
    GameLayer* plates = LayerManager::getInstance()->get(AreaSelectScene::PLATE_LAYER);
    const bool resting = plates && plates->getPositionX() == 0 && !areas->isSlideInRunning();
    return resting ? "plates" : "";
}
// A map story once its line is all shown and waits for a tap: "talk".
std::string storyTalk(GameScene* scene) {
    auto* story = dynamic_cast<BaseEventScene*>(scene);
    return story && isReadyToRead(story) ? "talk" : "";
}
// The mission list once its plates stand still, before a touch slides them out: "list".
std::string missionList(GameScene* scene) {
    auto* list = dynamic_cast<MissionSelectScene*>(scene);
    if (!list || list->getPlates().empty() || list->getChosenMission()) return "";
    GameLayer* plates = list->getLayer(MissionSelectScene::LIST_LAYER);
    return plates && plates->getPositionUI().x == 0 ? "list" : "";
}
// The opponent screen once the battle number has dropped in under the
// versus mark, both sides standing: "versus".
std::string arenaVersus(GameScene* scene) {
    auto* versus = dynamic_cast<ArenaSuggestEnemyScene*>(scene);
    SSAnime* round = versus && versus->isVersusStarted() ? versus->getRoundPlayer() : nullptr;
    return round && round->isStart() && round->getFrameNo() >= round->getMaxFrame() - 2 ? "versus" : "";
}
// The arena battle's opening and end: both parties half summoned ("summon"),
// the round caption standing ("round"), and the two judgement plates slid in
// ("judgement").
std::string arenaBattle(GameScene* scene) {
    auto* battle = dynamic_cast<ArenaBattleScene*>(scene);
    if (!battle) return "";
    switch (battle->getPhase()) {
        case ArenaBattleScene::SUMMON_WAIT:
            return battle->getCounter() == 60 ? "summon" : "";
        case ArenaBattleScene::ROUND_WAIT:
            return battle->getLastAnimeName().rfind("round_", 0) == 0 && battle->getCounter() == 270 ? "round" : "";
        case ArenaBattleScene::JUDGE_WAIT:
            // The second plate ends its slide 1.2 s into the judgement.
            return battle->getCounter() == 60 ? "judgement" : "";
        default:
            return "";
    }
}
// The arena judgement of a won battle: its ABP window two seconds into the
// count ("count"), and once OK has closed it, the way on offered ("buttons").
std::string arenaJudgement(GameScene* scene) {
    auto* judge = dynamic_cast<ArenaResultJudgeScene*>(scene);
    if (!judge || !judge->isWon()) return "";
    const ArenaAbpCount& count = judge->getAbpCount();
    if (count.isCounting()) return count.getElapsed() >= 2.0f ? "count" : "";
    GameLayer* window = judge->getLayer(ArenaResultJudgeScene::LAYER_ABP_WINDOW);
    return window && !window->isVisible() ? "buttons" : "";
}
// The arena's final result once the lines of all its battles have come in: "lines".
std::string arenaLines(GameScene* scene) {
    auto* round = dynamic_cast<ArenaResultRoundScene*>(scene);
    if (!round || round->getLineCount() == 0) return "";
    const auto& lines = round->getLineAnchors();
    for (int i = 0; i < round->getLineCount(); ++i) {
        const auto at = lines.find(i);
        if (at == lines.end() || !at->second.light) return "";
    }
    return "lines";
}
// The result's challenges once every reveal is over and the step waits for
// the player: "challenges".
std::string resultChallenges(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultRequirementScene*>(scene);
    return step && step->getState() == MissionResultRequirementScene::WAIT ? "challenges" : "";
}
// The drop step with both grids come up, waiting for the player: "drops".
std::string resultDrops(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultDropScene*>(scene);
    return step && step->getState() == MissionResultDropScene::DROP_CONFIG && step->isPlayerWaiting() ? "drops" : "";
}
// The reward step with its counts over, 10 frames into its wait for the
// touch that slides it out: "counted".
std::string rewardCounted(GameScene* scene) {
    static int waited = 0;
    auto* step = dynamic_cast<MissionResultRewardScene*>(scene);
    if (!step || step->getState() != MissionResultRewardScene::SLIDE_OUT_INIT) return (waited = 0), "";
    return ++waited == 10 ? "counted" : "";
}
// The units' step with their exp, QB and bonus counted up, 10 frames into
// its wait: "levelled".
std::string unitsLevelled(GameScene* scene) {
    static int waited = 0;
    auto* step = dynamic_cast<MissionResultExpScene*>(scene);
    if (!step || step->getState() != MissionResultExpScene::BONUS_END) return (waited = 0), "";
    return ++waited == 10 ? "levelled" : "";
}
// The bonus step's banner half way through its stand: "banner"; its rows all
// credited with the Next button in, waiting for the player: "rows".
std::string bonusBanner(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultBonusScene*>(scene);
    return step && step->getBannerFrames() == MissionResultBonusScene::BANNER_FRAMES / 2 ? "banner" : "";
}
std::string bonusRows(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultBonusScene*>(scene);
    return step && step->getState() == MissionResultBonusScene::STATE_WAIT_NEXT && step->isLongTouchEnabled() ? "rows"
                                                                                                          : "";
}
// An obtained presentation (a screen without an id of its own) once its
// stars and comment stand and it waits for a touch: "presentation".
std::string presentation(GameScene* scene) {
    auto* get = dynamic_cast<CommonGetScene*>(scene);
    return get && get->getStep() == CommonGetScene::STEP_WAIT_PLAYER ? "presentation" : "";
}
// The gate after a draw standing in its fog, 20 frames into its wait for
// the touch: "gate".
std::string gateStands(GameScene* scene) {
    static const GameScene* seen = nullptr;
    static int waited = 0;
    auto* gate = dynamic_cast<SummonsGachaAnimeScene*>(scene);
    if (!gate || gate->getStep() != SummonsGachaAnimeScene::WAIT_TOUCH) return "";
    if (gate != seen) {
        seen = gate;
        waited = 0;
    }
    return ++waited == 20 ? "gate" : "";
}
// A draw's result once every thumbnail is revealed and next is enabled:
// "thumbnails".
std::string resultThumbnails(GameScene* scene) {
    auto* result = dynamic_cast<SummonResultScene*>(scene);
    SpriteButton* next = result ? result->getNextButton() : nullptr;
    return next && next->getIsEnable() ? "thumbnails" : "";
}
// The evolution play 40 frames into its magic circle, the figure before
// evolution still over it: "circle".
std::string evolutionCircle(GameScene* scene) {
    static const UnitEvoPlayScene* seen = nullptr;
    static int framesInto = 0;
    auto* play = dynamic_cast<UnitEvoPlayScene*>(scene);
    if (!play || play->getStep() != EvoPlayScene::STEP_PLAYING || play->getPlayers().empty()) return "";
    if (play != seen) seen = play, framesInto = 0;
    return ++framesInto == 40 ? "circle" : "";
}
// The effect viewer 90 frames into the effect it plays (the frame the effect
// checks look at): "effect".
std::string viewerEffect(GameScene* scene) {
    static int frames = 0;
    if (!dynamic_cast<EditorEffectPlayScene*>(scene) || MWNodeManager::shared()->getCount() == 0)
        return (frames = 0), "";
    return ++frames == 90 ? "effect" : "";
}
// The evolution list 90 frames after it was entered, slid in and still: "list".
std::string evolutionList(GameScene* scene) {
    static const UnitEvoScene* seen = nullptr;
    static int framesInto = 0;
    auto* list = dynamic_cast<UnitEvoScene*>(scene);
    if (!list) return "";
    if (list != seen) seen = list, framesInto = 0;
    return ++framesInto == 90 ? "list" : "";
}
// A unit detail page pushed as a step (no id of its own), 60 frames after it
// entered, slid in and not yet fading: "detail".
std::string detailPage(GameScene* scene) {
    static const UnitDetailScene* seen = nullptr;
    static int framesInto = 0;
    auto* page = dynamic_cast<UnitDetailScene*>(scene);
    if (!page) return "";
    if (page != seen) seen = page, framesInto = 0;
    return ++framesInto == 60 ? "detail" : "";
}
// The dungeon map once every route arrow has faded in: "route".
DungeonSelectMap* dungeonMap(GameScene* scene) {
    auto* dungeons = dynamic_cast<DungeonSelectScene*>(scene);
    return dungeons && dungeons->getState() == DungeonSelectScene::STATE_IDLE ? dungeons->getMap() : nullptr;
}
std::string dungeonRoute(GameScene* scene) {
    DungeonSelectMap* map = dungeonMap(scene);
    if (!map) return "";
    size_t arrows = 0;
    for (const DungeonSelectMap::DungeonPlateArrowCreater* creater : map->getArrowCreaters()) {
        for (const GameSprite* arrow : creater->getArrows()) {
            if (arrow->getOpacity() < 255) return "";
            ++arrows;
        }
    }
    return arrows > 0 ? "route" : "";
}
// The dungeon map once its new dungeons have appeared: "revealed".
std::string dungeonRevealed(GameScene* scene) {
    DungeonSelectMap* map = dungeonMap(scene);
    if (!map || map->isAppearing()) return "";
    for (const auto& chip : map->getChips()) {
        if (chip.second->getOpacity() < 255) return "";
    }
    return "revealed";
}
// The helper list once its plates stand still, before a helper is chosen: "helpers".
std::string helperList(GameScene* scene) {
    auto* list = dynamic_cast<ReinforcementListBaseScene*>(scene);
    if (!list || !list->isInitDone() || list->getDrawnKeys().empty() || list->isChangePending()) return "";
    GameLayer* plates = list->getLayer(ReinforcementListBaseScene::LIST_LAYER);
    return plates && plates->getPositionUI().x == 0 && !list->isSlideInRunning() ? "helpers" : "";
}
// The unit status sheet once its page stands (its tap cool-down over), before
// any scroll: "player" or "enemy" by the unit shown.
std::string statusSheet(GameScene* scene) {
    auto* sheet = dynamic_cast<BattleBuffListScene*>(scene);
    if (!sheet || !sheet->getUnit() || sheet->isLeaving() || sheet->getTapCoolDown() > 0) return "";
    return sheet->getUnit()->isPlayerUnit() ? "player" : "enemy";
}
// The card game once its three opened cards show their faces: "faces".
std::string cardFaces(GameScene* scene) {
    auto* card = dynamic_cast<BattledefActionCardScene*>(scene);
    if (!card || card->getOpenCount() < BattledefActionCardScene::OPEN_LIMIT) return "";
    int faces = 0;
    for (const DefActionCardInfo& c : card->getCards()) faces += c.state == DefActionCardInfo::OPEN ? 1 : 0;
    return faces >= BattledefActionCardScene::OPEN_LIMIT ? "faces" : "";
}
// The power tug halfway through its eight seconds: "tug".
std::string powerTug(GameScene* scene) {
    auto* power = dynamic_cast<BattledefActionPowerScene*>(scene);
    if (!power || power->getSceneState() != 6 || power->getTime() > BattledefActionBaseScene::PLAY_TIME_MS / 2) return "";
    return "tug";
}
// The snake game while a slash runs among its snakes: "slash".
std::string snakeSlash(GameScene* scene) {
    auto* snake = dynamic_cast<BattledefActionSnakeScene*>(scene);
    // Once a slash has cut: the frame drawn since shows the slash and the cut.
    if (!snake || snake->getSceneState() != 6 || !snake->isSlashing() || snake->getCut() == 0 ||
        snake->getSnakes().empty())
        return "";
    return "slash";
}
// The ranking event's run records once every target stands, waiting for the tap
// that leaves: "records".
std::string quelhunRecords(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultQuelhunAchieveScene*>(scene);
    return step && step->getState() == MissionResultQuelhunAchieveScene::SLIDE_OUT_INIT ? "records" : "";
}
// The ranking event's score block once every value stands and both of its
// animations it plays are well in: "scores".
std::string quelhunScores(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultQuelhunScoreScene*>(scene);
    if (!step || step->getState() != MissionResultQuelhunScoreScene::SLIDE_OUT_INIT) return "";
    const std::pair<bool, SSAnime*> effects[] = {{step->isRankingUp(), step->getRankUpEffect()},
                                                 {step->isScoreUpdate(), step->getScoreUpdateEffect()}};
    for (const auto& effect : effects) {
        if (effect.first && (!effect.second || effect.second->getFrameNo() < 20)) return "";
    }
    return "scores";
}
// The friend request offer once the card and the buttons stand: "card".
std::string friendCard(GameScene* scene) {
    auto* step = dynamic_cast<MissionResultFriendRequestScene*>(scene);
    if (!step || !step->getFriend() || !step->getFollowButton()) return "";
    for (int layer : {MissionResultFriendRequestScene::BUTTON_LAYER, MissionResultFriendRequestScene::CARD_LAYER}) {
        GameLayer* at = step->getLayer(layer);
        if (!at || at->getPositionUI().x != 0) return "";
    }
    return "card";
}
// The fairy game in play with a fairy past its appearing (hovering, or
// touched or timed out and leaving) and a decoy hovering, both drawn, the
// time gauge shown: "figures"; the first of each logged at its UI place.
std::string fairyFigures(GameScene* scene) {
    auto* game = dynamic_cast<BattledefActionFairyScene*>(scene);
    if (!game || game->getSceneState() != 6) return "";
    const DefActionFairyInfo* fairy = nullptr;
    const DefActionFairyInfo* decoy = nullptr;
    for (const DefActionFairyInfo& f : game->getFigures()) {
        const bool shown = f.picture && f.picture->isStart();
        if (!shown || (f.state != DefActionFairyInfo::HOVERING && (!f.fairy || f.state != DefActionFairyInfo::LEAVING)))
            continue;
        const DefActionFairyInfo*& first = f.fairy ? fairy : decoy;
        if (!first) first = &f;
    }
    if (!fairy || !decoy) return "";
    // Logged once a game: the shot is taken at the first frame that shows them.
    static const void* logged = nullptr;
    if (logged != game) {
        logged = game;
        const int sx = GameScene::getScreenStartX();
        ENGINE_LOGI(kTag, "the fairy game shows a fairy at (%.0f, %.0f) and a decoy at (%.0f, %.0f)", fairy->x - sx,
                    fairy->y, decoy->x - sx, decoy->y);
    }
    return "figures";
}
// The thunder game's first damage, its burst drawn a few frames over the
// object, with an armed bolt on the screen: "damage"; the object and the
// bolt's start logged.
std::string thunderDamage(GameScene* scene) {
    auto* game = dynamic_cast<BattledefActionThunderScene*>(scene);
    if (!game || !game->getDamage() || game->getDamage()->getFrameNo() < 4 || game->getHits().empty()) return "";
    static const void* logged = nullptr;
    if (logged != game) {
        logged = game;
        const int sx = GameScene::getScreenStartX();
        const engine::Vec2 at = game->getObjectPosition();
        ENGINE_LOGI(kTag, "the thunder game shows its object at (%.0f, %.0f) hit, a bolt from x %.0f", at.x - sx, at.y,
                    game->getHits().front().startX - sx);
    }
    return "damage";
}

// A story (one without a scene id of its own, as the login plays) 30 frames
// into each of its waits, before the reader taps: "waitPC" at a line or a
// pause, "choicePC" at a choice, PC the waiting command.
std::string storyWait(GameScene* scene) {
    static int waitingAt = -1;
    static int framesWaiting = 0;
    auto* story = dynamic_cast<BaseEventScene*>(scene);
    const bool answer = story && isWaitingForAnswer(story);
    if (!story || (!answer && !isReadyToRead(story))) {
        waitingAt = -1;
        return "";
    }
    const int pc = story->getCScript().getProgramCounter();
    if (pc != waitingAt) waitingAt = pc, framesWaiting = 0;
    if (++framesWaiting != 30) return "";
    return (answer ? "choice" : "wait") + std::to_string(pc);
}
// The card battle's first QB cut-in 6 frames into its slide: "cutin".
std::string cardCutin(GameScene* scene) {
    static int framesInto = 0;
    if (!dynamic_cast<GamecenterCardArenaBattleScene*>(scene) || !CardArenaManager::getInstance()->IsCutInRunning()) {
        framesInto = 0;
        return "";
    }
    return ++framesInto == 6 ? "cutin" : "";
}
// The card battle's first round decided, both field cards with their result
// labels, 20 frames into the wait before they go back: "round".
std::string cardRound(GameScene* scene) {
    static int framesInto = 0;
    auto* battle = dynamic_cast<GamecenterCardArenaBattleScene*>(scene);
    if (!battle || battle->GetStateRoundBattleStep() != GamecenterCardArenaBattleScene::ROUND_STEP_WAIT_RESULT) {
        framesInto = 0;
        return "";
    }
    return ++framesInto == 20 ? "round" : "";
}
// A library page in effect mode with its entry home again after a cycle,
// the dummy standing: "idle".
std::string effectIdle(GameScene* scene) {
    auto* page = dynamic_cast<DescriptionBaseScene*>(scene);
    if (!page || page->getMode() != DescriptionBaseScene::MODE_EFFECT || page->isCutIn() || !page->getEnemyAnime())
        return "";
    return page->getState() == DescriptionBaseScene::STATE_IDLE && page->getActionType() == -1 ? "idle" : "";
}
// A library page's skill cut-in 30 frames in, its picture slid in: "cutin".
std::string effectCutin(GameScene* scene) {
    static const DescriptionBaseScene* seen = nullptr;
    static int framesInto = 0;
    auto* page = dynamic_cast<DescriptionBaseScene*>(scene);
    if (!page || !page->isCutIn()) return "";
    if (page != seen) seen = page, framesInto = 0;
    return ++framesInto == 30 ? "cutin" : "";
}
// A library page's entry playing its action or its cut-in, which go on by themselves.
bool pagePlaysItsEntry(GameScene* game) {
    auto* page = dynamic_cast<DescriptionBaseScene*>(game);
    if (!page || page->getMode() != DescriptionBaseScene::MODE_EFFECT) return false;
    const int state = page->getState();
    return page->isCutIn() || (state >= DescriptionBaseScene::STATE_MOVE && state < DescriptionBaseScene::STATE_IDLE);
}

// The screen stands and waits for the player: set up, not connecting or
// changing, no fade, slide-in or request under way. A battle waits only for
// the player's order; the timing games, the cut-ins, the arena's battle and
// a story the road reads go on by themselves.
bool waitsForPlayer(GameScene* game) {
    if (!game || game->isStepScene() || game->isConnectScene() || !game->isInitialized() || game->isConnecting() ||
        game->isChangePending() || game->isSlideInRunning() || ScreenFader::getInstance()->isFading())
        return false;
    HttpConnector* connector = HttpConnector::shared();
    if (connector->count() > 0 && !connector->isFinished() && !connector->isError()) return false;
    if (dynamic_cast<MissionScene*>(game)) return battleFooter(game) == "footer";
    return !pagePlaysItsEntry(game) && !dynamic_cast<XQBActionBaseScene*>(game) &&
           !dynamic_cast<BattledefActionBaseScene*>(game) &&
           !dynamic_cast<BattleXQBCutinScene*>(game) && !dynamic_cast<ArenaBattleScene*>(game) &&
           !dynamic_cast<BaseEventScene*>(game);
}

// The screens that pass by on their own while a request or a switch runs.
bool passesBy(GameScene* game) {
    return game && (game->isConnectScene() || game->isStepScene() || dynamic_cast<ConnectEffectWaitScene*>(game));
}

// The fusion result 20 frames into a wait for the player's tap, the frames
// the player reads it: "levelupN" at each level the unit reaches, "rise" on
// the status rise panel, "next" at the final panel with its next button.
std::string fusionWait(GameScene* scene) {
    static const UnitMixPlayScene* seen = nullptr;
    static int state = -1;
    static int framesInto = 0;
    auto* play = dynamic_cast<UnitMixPlayScene*>(scene);
    if (!play) return (seen = nullptr), "";
    if (play != seen || play->getPlayState() != state) seen = play, state = play->getPlayState(), framesInto = 0;
    if (++framesInto != 20) return "";
    if (state == 18) return "levelup" + std::to_string(play->getShownLevel());
    if (state == 36) return "rise";
    if (state == 60) return "next";
    return "";
}

const MomentShot kMoments[] = {
    {BattledefActionCardScene::SCENE_ID, cardFaces},
    {BattledefActionPowerScene::SCENE_ID, powerTug},
    {BattledefActionSnakeScene::SCENE_ID, snakeSlash},
    {MissionResultQuelhunAchieveScene::SCENE_ID, quelhunRecords},
    {MissionResultQuelhunScoreScene::SCENE_ID, quelhunScores},
    {MissionResultFriendRequestScene::SCENE_ID, friendCard},
    {MissionResultRewardScene::SCENE_ID, rewardCounted},
    {MissionResultExpScene::SCENE_ID, unitsLevelled},
    {MissionResultRequirementScene::SCENE_ID, resultChallenges},
    {MissionResultDropScene::SCENE_ID, resultDrops},
    {MissionResultBonusScene::SCENE_ID, bonusBanner},
    {MissionResultBonusScene::SCENE_ID, bonusRows},
    {GameScene::SCENE_ID_NONE, presentation},
    {GameScene::SCENE_ID_NONE, gateStands},
    {GameScene::SCENE_ID_NONE, resultThumbnails},
    {GameScene::SCENE_ID_NONE, detailPage},
    {UnitEvoPlayScene::SCENE_ID, evolutionCircle},
    {UnitEvoScene::SCENE_ID, evolutionList},
    {GameScene::SCENE_ID_NONE, comboGame},
    {GameScene::SCENE_ID_NONE, fairyFigures},
    {GameScene::SCENE_ID_NONE, thunderDamage},
    {ArenaSuggestEnemyScene::SCENE_ID, arenaVersus},
    {ArenaBattleScene::SCENE_ID, arenaBattle},
    {ArenaResultJudgeScene::SCENE_ID, arenaJudgement},
    {ArenaResultRoundScene::SCENE_ID, arenaLines},
    {MissionScene::SCENE_ID, firstWave},
    {MissionScene::SCENE_ID, waveBanner},
    {MissionScene::SCENE_ID, battleFooter},
    {MissionScene::SCENE_ID, damageNumber},
    {MissionScene::SCENE_ID, bossEntry},
    {MissionScene::SCENE_ID, comboOnField},
    {MissionScene::SCENE_ID, comboStrike},
    {MissionScene::SCENE_ID, battleLockMark},
    {MissionScene::SCENE_ID, battleFlickGuide},
    {MissionScene::SCENE_ID, battleAutoPanel},
    {BattleXQBCutinScene::SCENE_ID, cutinFlash},
    {BattleSkillCutinScene::SCENE_ID, skillCutin},
    {MissionScene::SCENE_ID, partyFall},
    {BattleBuffListScene::SCENE_ID, statusSheet},
    {AreaSelectScene::SCENE_ID, areaPlates},
    {310, storyTalk},
    {MissionSelectScene::SCENE_ID, missionList},
    {DungeonSelectScene::SCENE_ID, dungeonRoute},
    {DungeonSelectScene::SCENE_ID, dungeonRevealed},
    {ReinforcementSelectScene::SCENE_ID, helperList},
    {UnitDescriptionScene::SCENE_ID, effectIdle},
    {UnitDescriptionScene::SCENE_ID, effectCutin},
    {GameScene::SCENE_ID_NONE, storyWait},
    {GamecenterCardArenaBattleScene::SCENE_ID, cardCutin},
    {GamecenterCardArenaBattleScene::SCENE_ID, cardRound},
    {GameScene::SCENE_ID_NONE, viewerEffect},
    {UnitMixPlayScene::SCENE_ID, fusionWait},
};
}  // namespace

std::string GameRoad::shotPath(const std::string& moment) const {
    char name[48];
    std::snprintf(name, sizeof name, "%02d_scene_%d", _screens, _sceneId);
    std::string file = name;
    if (!moment.empty()) file += "_" + moment;
    return (std::filesystem::path(_shotDir) / (file + ".png")).string();
}

namespace {
// The battle moments shot a second time over the bare field, the frame after
// with the layers of the fighters' figures hidden: what the figures add to
// the field is told apart from it.
bool shotOverBareField(const std::string& moment) {
    return moment == "damage" || moment == "boss" || moment.rfind("wave", 0) == 0;
}
}  // namespace

void GameRoad::hideFigureLayers(GameScene* game) {
    _hiddenLayers.clear();
    auto* mission = dynamic_cast<MissionScene*>(game);
    BattleManager* manager = mission ? mission->getBattleManager() : nullptr;
    if (!manager) return;
    std::vector<int> ids;
    for (BattlePartyList* side : {static_cast<BattlePartyList*>(manager->getPlayerPartyList()),
                                  static_cast<BattlePartyList*>(manager->getEnemyPartyList())}) {
        if (!side) continue;
        for (BattleUnit* unit : side->getBattleUnitList()) {
            BattleAnime* figure = unit ? unit->getAnime() : nullptr;
            if (figure && std::find(ids.begin(), ids.end(), figure->getLayerID()) == ids.end())
                ids.push_back(figure->getLayerID());
        }
    }
    LayerManager* layers = LayerManager::getInstance();
    for (int id : ids) {
        GameLayer* layer = layers->get(id);
        if (!layer || id == BattleManager::LAYER_BG || !layer->isVisible()) continue;
        layer->setVisible(false);
        _hiddenLayers.push_back(id);
    }
}

void GameRoad::showHiddenLayers() {
    LayerManager* layers = LayerManager::getInstance();
    for (int id : _hiddenLayers) {
        if (GameLayer* layer = layers->get(id)) layer->setVisible(true);
    }
    _hiddenLayers.clear();
}

bool GameRoad::shootMoments(int frame, GameScene* game, engine::GLContext* context) {
    bool ok = true;
    if (!_bareMoment.empty()) {
        // This frame was drawn without the figures' layers.
        const std::string name = _bareMoment + "_bare";
        _bareMoment.clear();
        ENGINE_LOGI(kTag, "frame %d: scene id %d shows its bare field: shot %s", frame, _sceneId,
                    std::filesystem::path(shotPath(name)).filename().c_str());
        ok = _momentShots.take(shotPath(name), context);
        showHiddenLayers();
    }
    for (const MomentShot& moment : kMoments) {
        if (moment.sceneId != _sceneId) continue;
        // The whole road's own moments: the fights of the other runs keep their shots.
        if (!_whole && (moment.shows == damageNumber || moment.shows == bossEntry || moment.shows == firstWave ||
                        moment.shows == skillCutin || moment.shows == partyFall))
            continue;
        const std::string name = moment.shows(game);
        if (name.empty() || std::find(_momentsShot.begin(), _momentsShot.end(), name) != _momentsShot.end()) continue;
        _momentsShot.push_back(name);
        ENGINE_LOGI(kTag, "frame %d: scene id %d shows its %s: shot %s", frame, _sceneId, name.c_str(),
                    std::filesystem::path(shotPath(name)).filename().c_str());
        ok = _momentShots.take(shotPath(name), context) && ok;
        if (name == "footer") logFooterPixels(game, context);
        if (_whole && _bareMoment.empty() && _sceneId == MissionScene::SCENE_ID && shotOverBareField(name)) {
            _bareMoment = name;
            hideFigureLayers(game);
        }
    }
    return ok;
}

void GameRoad::watchStanding(int frame, engine::Scene* running, GameScene* game, int id) {
    if (!_untilDone || _stood || !_targetAsked || _targetFrames == 0) return;
    const bool waiting = _taps.allPlayed() && _held.empty() && !_taps.dueLater(id, _idFrames, _targetFrames) &&
                         waitsForPlayer(game);
    if (!waiting || !_standScene.is(running)) _standFrames = 0;
    _standScene.mark(running);
    if (!waiting || ++_standFrames < STAND_FRAMES) return;
    _stood = true;
    ENGINE_LOGI(kTag, "frame %d: every touch has played and scene id %d stands", frame, id);
}

void GameRoad::setLastMission() const {
    UserState* state = UserState::shared();
    state->setLastMissionID(_missionId);
    // The quest map sets the dungeon the mission is chosen from: its area.
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
    state->setLastDungeonID(mission ? mission->getAreaID() : 0);
    // As the start screen does: the battle, and a suspended one, know their mission.
    BattleState::shared()->setMissionId(_missionId);
    if (mission) {
        ENGINE_LOGI(kTag, "last mission %d, dungeon %d", _missionId, state->getLastDungeonID());
    } else {
        ENGINE_LOGW(kTag, "last mission %d, dungeon 0: the mission table has no such mission", _missionId);
    }
}

bool GameRoad::missionStarted(int frame) {
    HttpConnector* connector = HttpConnector::shared();
    if (!connector->isFinished() && !connector->isError()) return false;
    if (connector->isError()) {
        ENGINE_LOGE(kTag, "frame %d: the start of mission %d failed: %s", frame, _missionId,
                    connector->getErrorMessage().c_str());
    } else {
        ENGINE_LOGI(kTag, "frame %d: mission %d started: %d wave(s)", frame, _missionId,
                    BattleGroupMstList::shared()->getCount(_missionId));
        for (const DemoHelper& demo : kDemoHelpers) {
            if (demo.missionId != _missionId) continue;
            auto helper = engine::adoptRef(new ReinforcementInfo());
            helper->setUserID(demo.userId);
            helper->setFriendID(demo.friendId);
            helper->setUserUnitID(demo.userUnitId);
            helper->setFriendType(demo.friendType);
            // Kept as the mission start keeps a chosen helper: the comma text,
            // which has no user unit id, beside the run's helper ids.
            UserMissionInfo* run = UserMissionInfo::shared();
            run->setReinUserID(demo.userId);
            run->setReinUserUnitID(demo.userUnitId);
            run->setReinforcementText(helper->getCsv());
            ENGINE_LOGI(kTag, "mission %d is fought with the helper of friend %s (friend type %d)", _missionId,
                        demo.friendId, demo.friendType);
        }
    }
    return true;
}

void GameRoad::startTouch(engine::GLView* view, const HostTap& tap) {
    static const char* const kKinds[] = {"tap", "flick", "long press", "two-finger tap", "drag"};
    ENGINE_LOGI(kTag, "%s at UI (%.0f, %.0f), frame %d of scene id %d", kKinds[tap.kind], tap.x, tap.y, tap.frame,
                tap.sceneId ? tap.sceneId : _targetId);
    if (tap.kind == HostTap::TAP) {
        tapUiAt(view, tap.x, tap.y);
        return;
    }
    if (tap.kind == HostTap::TWO_FINGERS) {
        twoFingersUiAt(view, _nextTouchId, engine::Vec2(tap.x, tap.y), engine::Vec2(tap.x2, tap.y2));
        _nextTouchId += 2;
        return;
    }
    const intptr_t touchId = _nextTouchId++;
    touchUiAt(view, touchId, UiTouchStep::DOWN, tap.x, tap.y);
    _held.push_back({tap, touchId, 0});
}

void GameRoad::playTouches(int id, engine::GLView* view) {
    // The fingers already down first: a flick is lifted at its end a frame
    // later; a drag moves a share of its way each frame and is lifted at its
    // end; a long press stays, moved in place each frame, for its frames.
    for (size_t i = 0; i < _held.size();) {
        HeldTouch& held = _held[i];
        float x = 0, y = 0;
        const bool lifted = hostTouchStep(held.tap, ++held.frames, &x, &y);
        touchUiAt(view, held.touchId, UiTouchStep::MOVE, x, y);
        if (lifted) {
            touchUiAt(view, held.touchId, UiTouchStep::UP, x, y);
            _held.erase(_held.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    int skipped = 0;
    for (const HostTap& tap : _taps.due(id, _idFrames, _targetAsked ? _targetFrames : 0, &skipped))
        startTouch(view, tap);
    if (skipped > 0) {
        ENGINE_LOGI(kTag, "%d touch(es) of scene id %d played on an earlier entry are not played again", skipped, id);
    }
}

size_t GameRoad::walkLength() const { return std::size(kWalk) + (_whole ? 1 : 0); }

void GameRoad::walk(int id, GameScene* scene, engine::GLView* view) {
    if (_walkStep < walkLength() && _walkTapped && !onScreen(walkStep(_walkStep), id, scene)) {
        ++_walkStep;
        _walkTapped = false;
    }
    while (_walkStep < walkLength() && !onCanvas(walkStep(_walkStep))) {
        ENGINE_LOGI(kTag, "the walk skips %s: not on the %.0f-high canvas", walkStep(_walkStep).what,
                    Screen::UIViewHeight());
        ++_walkStep;
    }
    if (_walkStep == walkLength()) {
        _walkDone = id == HOME_SCENE_ID && _sceneFrames >= HOME_FRAMES;
        if (_walkDone && _whole) {
            ENGINE_LOGI(kTag, "the whole road is back home");
            // The balance the battle's end brought, as the header shows it.
            BitmapLabelEx* zod = scene->getHeader() ? scene->getHeader()->getZodLabel() : nullptr;
            ENGINE_LOGI(kTag, "home's header shows %s Zod", zod ? zod->getString().c_str() : "no");
        }
        if (!_whole || !view) return;
        if (id == kLastResultStep) _resultShown = true;
        if (id == MissionGameOverScene::SCENE_ID && !_lost) {
            _lost = true;
            ENGINE_LOGI(kTag, "the party lost: the game over scene ends the battle");
        }
        // A lost battle given up (the touches answer the offer with no): its
        // confirmation taken, the road goes home as after a result chain.
        if (_lost && !_resultShown && id == ConfirmScene::SCENE_ID && _sceneFrames >= LEG_FRAMES &&
            (_sceneFrames - LEG_FRAMES) % TAP_EVERY == 0) {
            if (engine::Node* yes = confirmYesButton(scene); yes && yes->getParent()) {
                const engine::Rect box = yes->getBoundingBox();
                const engine::Vec2 world =
                    yes->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
                tapDesignAt(view, world);
                ENGINE_LOGI(kTag, "tap on the confirmation's yes button at (%.0f, %.0f) of scene id %d", world.x,
                            world.y, id);
            }
        }
        if (_lost && id != MissionScene::SCENE_ID && id != MissionGameOverScene::SCENE_ID &&
            id != ConfirmScene::SCENE_ID && id > 0)
            _resultShown = true;
        if (!_resultShown) {
            playTouches(id, view);
            return;
        }
        if (id == HOME_SCENE_ID || _sceneFrames < LEG_FRAMES || (_sceneFrames - LEG_FRAMES) % TAP_EVERY != 0) return;
        const char* what = "the footer's home button";
        engine::Node* node = id == kLastResultStep ? nullptr : footerHomeButton(scene);
        if (!node && id != kLastResultStep) {
            what = "the back button";
            node = backButton(scene);
        }
        if (!node || !node->getParent() || !node->isVisible()) return;
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 world = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
        tapDesignAt(view, world);
        ENGINE_LOGI(kTag, "tap on %s at (%.0f, %.0f) of scene id %d", what, world.x, world.y, id);
        return;
    }
    const WalkStep& step = walkStep(_walkStep);
    // The detail page is left once its own shot (60 frames in) is taken.
    const int first = step.sceneId == HOME_SCENE_ID ? HOME_FRAMES : step.isScreen == isUnitDetail ? 70 : LEG_FRAMES;
    if (!onScreen(step, id, scene) || !view || _sceneFrames < first || (_sceneFrames - first) % TAP_EVERY != 0)
        return;
    engine::Node* node = step.find(scene);
    if (!node || !node->getParent()) return;
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 world = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    tapDesignAt(view, world);
    _walkTapped = true;
    ENGINE_LOGI(kTag, "tap on %s at (%.0f, %.0f) of scene id %d", step.what, world.x, world.y, id);
}

bool GameRoad::afterFrame(int frame, engine::Scene* running, engine::GLView* view, engine::GLContext* context) {
    auto* game = dynamic_cast<GameScene*>(running);
    const int id = game ? game->getMySceneID() : GameScene::SCENE_ID_NONE;
    if (!_scene.is(running)) {
        _scene.mark(running);
        _sceneFrames = 0;
        if (game && id != _sceneId) {
            // The skill cut-ins come and go over one battle: its moments stay shot.
            const bool overBattle = id == BattleSkillCutinScene::SCENE_ID || _sceneId == BattleSkillCutinScene::SCENE_ID;
            _sceneId = id;
            _idFrames = 0;
            ++_screens;
            if (!overBattle) _momentsShot.clear();
            ENGINE_LOGI(kTag, "frame %d: scene id entered: %d", frame, id);
        }
    }
    ++_sceneFrames;
    ++_idFrames;
    const int loginState = LocalSaveData::shared()->getLoginState();
    if (loginState != _loginState) {
        _loginState = loginState;
        ENGINE_LOGI(kTag, "frame %d: login state %d", frame, loginState);
    }
    if (game && id == TITLE_SCENE_ID && view && _sceneFrames % TAP_EVERY == 0) {
        tapFrameCentre(view);
    }
    if (auto* story = dynamic_cast<BaseEventScene*>(running)) _reader.afterFrame(frame, story, view, nullptr);
    if (game && id == HOME_SCENE_ID) ++_homeFrames;
    if (game && !hasTarget() && !_stayHome) walk(id, game, view);
    if (hasTarget() && game) {
        // A target the game enters on its own way before home (a suspended
        // battle resumed from the login) is the target reached.
        if (!_targetAsked && _homeFrames == 0 && id == _targetId && id != HOME_SCENE_ID) {
            _targetAsked = true;
            _targetScene = running;
            ENGINE_LOGI(kTag, "frame %d: scene id %d entered before home, on the game's own way", frame, id);
        }
        if (!_targetAsked && id == HOME_SCENE_ID && reachedHome() && _missionId != 0 && !_missionSent) {
            _missionSent = true;
            setLastMission();
            ENGINE_LOGI(kTag, "frame %d: home reached, sending the start of mission %d", frame, _missionId);
            game->accessPhp(MissionStartRequest::create(kHeroDeckType, kHeroSummonerType));
        }
        if (!_targetAsked && id == HOME_SCENE_ID && reachedHome() && (_missionId == 0 || missionStarted(frame))) {
            _targetAsked = true;
            if (_dungeonId != 0) {
                UserState::shared()->setLastDungeonID(_dungeonId);
                ENGINE_LOGI(kTag, "last dungeon %d", _dungeonId);
            }
            ENGINE_LOGI(kTag, "frame %d: home reached, changing to scene id %d", frame, _targetId);
            GameScene* target = _targetValues.empty() ? SceneUtils::getGameScene(_targetId)
                                                      : SceneUtils::getGameScene(_targetId, _targetValues);
            _targetScene = target;
            if (target) game->changeScene(target);
            else ENGINE_LOGW(kTag, "the factory built no scene for id %d", _targetId);
        }
        // Counted from the entry on, also under a dialog it pushes.
        if (_targetAsked && (_targetFrames > 0 || id == _targetId || running == _targetScene)) ++_targetFrames;
        if (view && game) playTouches(id, view);
        watchStanding(frame, running, game, id);
    }
    playXqbGame(frame, running, view);
    playDefenceGame(frame, running, view);
    logScriptEvents(frame, running);
    if (_whole) logBattleTotals(frame, running);
    bool ok = true;
    if (!_shotDir.empty() && context && game && (_allShots || !passesBy(game)) &&
        (_sceneFrames == 1 || _sceneFrames % SHOT_EVERY == 0)) {
        ok = _shots.take(shotPath(), context);
    }
    if (!_shotDir.empty() && context && game) ok = shootMoments(frame, game, context) && ok;
    return ok;
}

void GameRoad::playXqbGame(int frame, engine::Scene* running, engine::GLView* view) {
    // The level a game left in the combo's units, as its cut-in starts them.
    if (auto* cutin = dynamic_cast<BattleXQBCutinScene*>(running); cutin && !_loggedCutin.is(cutin)) {
        _loggedCutin.mark(cutin);
        const int index = cutin->getEngineIndex();
        if (index >= 0 && cutin->getProcMst()) {
            // The members chosen for the combo, not the copies its choreography adds.
            BattleXqbScriptEngine* engine = BattleXqbScriptEngineList::shared()->getEngine(index);
            const std::vector<BattleUnit*> copies = engine->getCopyUnits();
            std::string levels;
            for (BattleUnit* unit : engine->getXQBUnit())
                if (std::find(copies.begin(), copies.end(), unit) == copies.end())
                    levels += (levels.empty() ? "" : ",") + std::to_string(unit->getXqbSkillLevel());
            ENGINE_LOGI(kTag, "frame %d: the cut-in of combo %d starts its members at skill level %s", frame,
                        cutin->getProcMst()->getXqbID(), levels.c_str());
        }
    }
    auto* xqb = dynamic_cast<XQBActionBaseScene*>(running);
    if (!xqb) {
        // A later game may sit where this one was.
        _gradedGame.clear();
        return;
    }
    if (view)
        for (const engine::Vec2& at : _autoplay.touches(xqb)) tapUiAt(view, at.x, at.y);
    static const char* const kGrades[] = {"", "MISS", "HIT", "GREAT", "FANTASTIC"};
    const int grade = xqb->getGrade();
    if (grade < 1 || grade > 4 || _gradedGame.is(xqb)) return;
    _gradedGame.mark(xqb);
    const char* name = dynamic_cast<XQBActionSwordScene*>(xqb)    ? "sword"
                       : dynamic_cast<XQBActionRushScene*>(xqb)   ? "rush"
                       : dynamic_cast<XQBActionRhythmScene*>(xqb) ? "rhythm"
                                                                  : "flick";
    ENGINE_LOGI(kTag, "frame %d: the %s game of combo %d graded %s", frame, name, xqb->getXqbId(), kGrades[grade]);
}

namespace {

const char* defenceName(BattledefActionBaseScene* game) {
    return dynamic_cast<BattledefActionCardScene*>(game)    ? "card"
           : dynamic_cast<BattledefActionPowerScene*>(game) ? "power"
           : dynamic_cast<BattledefActionSnakeScene*>(game)   ? "snake"
           : dynamic_cast<BattledefActionFairyScene*>(game)   ? "fairy"
           : dynamic_cast<BattledefActionThunderScene*>(game) ? "thunder"
                                                              : "defence";
}

// UI points kept between the screen's edges and the snakes the player slashes.
constexpr float kDefenceInset = 90;

int defenceScore(BattledefActionBaseScene* game) {
    if (auto* card = dynamic_cast<BattledefActionCardScene*>(game)) return card->eventResult();
    if (auto* power = dynamic_cast<BattledefActionPowerScene*>(game)) return power->eventResult();
    if (auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game)) return snake->eventResult();
    if (auto* fairy = dynamic_cast<BattledefActionFairyScene*>(game)) return fairy->eventResult();
    if (auto* thunder = dynamic_cast<BattledefActionThunderScene*>(game)) return thunder->eventResult();
    return 0;
}

}  // namespace

void GameRoad::playDefenceGame(int frame, engine::Scene* running, engine::GLView* view) {
    auto* game = dynamic_cast<BattledefActionBaseScene*>(running);
    if (!game) {
        _defenceGame.clear();
        return;
    }
    if (!_defenceGame.is(game)) {
        _defenceGame.mark(game);
        _defencePerfect = false;
        _defenceScored = false;
        _cardDealLogged = false;
        _slashLogged = false;
        BattleUnit* unit = game->getEventUnit();
        ENGINE_LOGI(kTag, "frame %d: the %s game started on %s (parameters \"%s\")", frame, defenceName(game),
                    unit ? unit->getUnitName().c_str() : "no unit", game->getParamText().c_str());
    }
    auto* card = dynamic_cast<BattledefActionCardScene*>(game);
    if (card && !_cardDealLogged && card->getCards().size() == BattledefActionCardScene::CARD_COUNT) {
        _cardDealLogged = true;
        std::string hits;
        for (const DefActionCardInfo& c : card->getCards())
            if (c.hit) hits += " (" + std::to_string(int(c.cell.x)) + ", " + std::to_string(int(c.cell.y)) + ")";
        ENGINE_LOGI(kTag, "frame %d: the card game deals its hits to%s", frame, hits.c_str());
    }
    if (view && _autoplay.getMode() != XqbAutoplay::NONE) {
        // The snakes are slashed once well inside the screen, where a shot shows them.
        const engine::Rect reach = defenceplay::screenReach();
        const engine::Rect inner(reach.origin.x + kDefenceInset, reach.origin.y + kDefenceInset,
                                 reach.size.width - 2 * kDefenceInset, reach.size.height - 2 * kDefenceInset);
        const bool snakes = dynamic_cast<BattledefActionSnakeScene*>(game) != nullptr;
        const bool win = _autoplay.getMode() == XqbAutoplay::WIN;
        std::vector<DefenceGesture> moves = defenceMoves(game, win, snakes ? inner : reach);
        // After the first cut (the one the slash shot shows, well inside), a
        // snake that stays near the edge is slashed there all the same.
        auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game);
        if (snake && moves.empty() && snake->getCut() > 0) moves = defenceMoves(game, win, reach);
        playDefenceMoves(view, moves, &_nextTouchId);
    }
    if (auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game)) {
        if (snake->isSlashing() && !_slashLogged) {
            const engine::Vec2 a = snake->getSlashStart(), b = snake->getSlashEnd();
            ENGINE_LOGI(kTag, "frame %d: the snake game slashes (%.0f, %.0f) to (%.0f, %.0f)", frame, a.x, a.y, b.x, b.y);
        }
        _slashLogged = snake->isSlashing();
    }
    if (game->getPerfectAnime()) _defencePerfect = true;
    // The score is handed to the unit as the game clears up, before it pops.
    if (_defenceScored || !game->isExit()) return;
    _defenceScored = true;
    if (card) {
        std::string opened;
        for (const DefActionCardInfo& c : card->getCards())
            if (c.state == DefActionCardInfo::OPEN)
                opened += " (" + std::to_string(int(c.cell.x)) + ", " + std::to_string(int(c.cell.y)) + ")";
        ENGINE_LOGI(kTag, "frame %d: the card game opened%s", frame, opened.c_str());
    }
    BattleUnit* unit = game->getEventUnit();
    ENGINE_LOGI(kTag, "frame %d: the %s game scored %d %s; its enemy %s received %d", frame, defenceName(game),
                defenceScore(game), _defencePerfect ? "with the perfect effect" : "without the perfect effect",
                unit ? unit->getUnitName().c_str() : "(none)", unit ? unit->getDefActionResult() : -1);
}

namespace {
// A fighter as the log names it: a unit by its unit id, a monster by its monster id.
std::string fighterName(BattleUnit* unit) {
    if (!unit) return "nobody";
    if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) return "monster " + std::to_string(monster->getMonsterID());
    return "unit " + std::to_string(unit->getUnitID());
}
}  // namespace

void GameRoad::logBattleTotals(int frame, engine::Scene* running) {
    const bool battle = dynamic_cast<MissionScene*>(running) != nullptr;
    const BattleLog* log = BattleLog::shared();
    // The totals as the battle log holds them, each time they change during
    // a battle and once more as the result's reward step shows them.
    const std::pair<int, int> totals(log->getSparkCnt(), log->getCriticalCnt());
    const bool reward = _sceneId == MissionResultRewardScene::SCENE_ID && _sceneFrames == 1;
    if ((battle && totals != _loggedTotals) || reward) {
        ENGINE_LOGI(kTag, "frame %d: the battle log counts %d spark(s) and %d critical(s)%s", frame, totals.first,
                    totals.second, reward ? " as the reward step starts" : "");
    }
    if (reward) {
        ENGINE_LOGI(kTag, "frame %d: the battle showed %d hit(s) of the party, %d of them critical", frame,
                    _partyHits, _partyCriticals);
    }
    _loggedTotals = totals;
    if (!battle) return;
    // Each number the field shows, once: the party's hits and which were critical.
    DamageList* numbers = DamageList::shared();
    // A hit gone from the list is forgotten: a later one may be made at its address.
    std::vector<const void*> listed;
    for (int i = 0; i < numbers->getCount(); ++i) listed.push_back(numbers->getObject(i));
    _hitsSeen.erase(std::remove_if(_hitsSeen.begin(), _hitsSeen.end(),
                                   [&](const void* hit) {
                                       return std::find(listed.begin(), listed.end(), hit) == listed.end();
                                   }),
                    _hitsSeen.end());
    for (int i = 0; i < numbers->getCount(); ++i) {
        DamageData* hit = numbers->getObject(i);
        if (!hit || std::find(_hitsSeen.begin(), _hitsSeen.end(), hit) != _hitsSeen.end()) continue;
        _hitsSeen.push_back(hit);
        BattleUnit* dealer = hit->getActionUnit();
        BattleUnit* target = hit->getDamageUnit();
        // Each number once, so two runs of the road can be compared line by line.
        ENGINE_LOGI(kTag, "frame %d: the field shows %d from %s on %s%s", frame, hit->getDamage(),
                    fighterName(dealer).c_str(), fighterName(target).c_str(), hit->getCriticalFlg() ? ", critical" : "");
        if (!dealer || !dealer->isPlayerUnit() || !target || target->isPlayerUnit() || hit->getDamage() <= 0) continue;
        ++_partyHits;
        if (hit->getCriticalFlg()) ++_partyCriticals;
    }
}

void GameRoad::logScriptEvents(int frame, engine::Scene* running) {
    auto* mission = dynamic_cast<MissionScene*>(running);
    if (!mission) return;
    const std::vector<MissionScene::ScriptEventEntry>& road = mission->getScriptEventRoad();
    if (road.size() < _scriptEventsLogged) _scriptEventsLogged = 0;  // another battle
    for (; _scriptEventsLogged < road.size(); ++_scriptEventsLogged)
        ENGINE_LOGI(kTag, "frame %d: battle script event %zu from command %d, back to phase %d", frame,
                    _scriptEventsLogged + 1, road[_scriptEventsLogged].trigger, road[_scriptEventsLogged].returnPhase);
}

}  // namespace host
