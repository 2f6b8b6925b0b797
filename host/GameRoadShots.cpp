// The road's shots: each screen's once it stands, and each moment worth
// a picture of its own.
#include "GameRoad.h"

#include "BattleMarkMoments.h"
#include "DefencePlayers.h"
#include "GameRoadParts.h"
#include "StoryReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

#include "base/Log.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "arena/ArenaBattleScene.h"
#include "arena/ArenaResultJudgeScene.h"
#include "arena/ArenaSuggestEnemyScene.h"
#include "devtools/EditorEffectPlayScene.h"
#include "item/UnitDescriptionScene.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "town/cardarena/CardArenaManager.h"
#include "town/cardarena/GamecenterCardArenaBattleScene.h"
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
#include "ui/SpriteButton.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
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
#include "common/Coord.h"
#include "quest/AreaSelectScene.h"
#include "quest/MissionSelectScene.h"
#include "quest/DungeonSelectMap.h"
#include "quest/DungeonSelectScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "image/Image.h"
#include "render/FrameCapture.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "unit/CommonGetScene.h"
#include "unit/UnitDetailScene.h"
#include "unit/UnitEvoPlayScene.h"
#include "unit/UnitMixPlayScene.h"
#include "unit/UnitEvoScene.h"
#include "unit/UnitSellScene.h"
#include "ui/GameLayer.h"
#include "script/BaseEventScene.h"
#include "summon/SummonResultScene.h"
#include "summon/SummonsGachaAnimeScene.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"

namespace host {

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

namespace {
const char* kTag = "road";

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
// The game over's continue offer, 10 frames after it came up, before it is
// answered: "offer".
std::string gameOverOffer(GameScene* scene) {
    static int waited = 0;
    auto* over = dynamic_cast<MissionGameOverScene*>(scene);
    if (!over || over->getState() != MissionGameOverScene::ANSWER || !over->isOfferShown() || over->isAnswered())
        return (waited = 0), "";
    return ++waited == 10 ? "offer" : "";
}
// The unit sale as its sale button is touched, the units chosen (the frame
// was drawn before the touch): "sale".
std::string unitSale(GameScene* scene) {
    auto* sale = dynamic_cast<UnitSellScene*>(scene);
    return sale && sale->getSellCheckState() != 0 && !sale->getSellList().empty() ? "sale" : "";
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
    {MissionGameOverScene::SCENE_ID, gameOverOffer},
    {UnitSellScene::SCENE_ID, unitSale},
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

void logLayout(const std::string& screen) {
    engine::Director* director = engine::Director::getInstance();
    for (const std::string& line : checkLayout(director->getRunningScene(), director->getWinSize(), screen))
        ENGINE_LOGI(kTag, "%s", line.c_str());
}

// The standing screen by its id and its shot.
std::string GameRoad::layoutName() const {
    return "scene " + std::to_string(_sceneId) + " (" + std::filesystem::path(shotPath()).filename().string() + ")";
}

bool GameRoad::shootScreen(int frame, engine::GLContext* context, bool waiting, bool touched) {
    _shotStandFrames = waiting ? _shotStandFrames + 1 : 0;
    bool ok = true;
    if (!_screenShotStood) {
        // The frame was drawn before this frame's touches: it shows the screen
        // as the player saw it when they touched it.
        if (_shotStandFrames >= SHOT_STAND_FRAMES || (_shotStandFrames > 0 && touched)) {
            _screenShotStood = true;
            ENGINE_LOGI(kTag, "frame %d: scene id %d stands: shot %s", frame, _sceneId,
                        std::filesystem::path(shotPath()).filename().c_str());
            ok = _shots.take(shotPath(), context);
            logLayout(layoutName());
        } else if (_sceneFrames == 1 || _sceneFrames % SHOT_EVERY == 0) {
            // Until it stands (a screen that never waits for the player, such as a
            // battle under auto battle, keeps the last of these).
            ok = _shots.take(shotPath(), context);
        }
    } else if (_touchedSinceShot && _shotStandFrames >= SHOT_STAND_FRAMES) {
        // Touched and waiting again without leaving: the shot shows what the
        // touches made of it.
        _touchedSinceShot = false;
        ENGINE_LOGI(kTag, "frame %d: scene id %d stands again: shot %s", frame, _sceneId,
                    std::filesystem::path(shotPath()).filename().c_str());
        ok = _shots.take(shotPath(), context);
        logLayout(layoutName());
    }
    if (touched && _screenShotStood) {
        _touchedSinceShot = true;
        _shotStandFrames = 0;
    }
    return ok;
}

}  // namespace host
