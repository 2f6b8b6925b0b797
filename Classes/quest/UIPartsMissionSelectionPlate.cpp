/*
 * Builds one mission's plate as a small node tree. BuildUI first makes the background sprite and
 * then hangs everything else on it, taking places from named layout rectangles and content from
 * _mission. The draw helpers use _background and _mission without testing them, so they must run
 * after BuildUI has placed the background. A piece whose rectangle or image can't be had is left
 * out and the rest is still drawn. The loupe is the one interactive piece: its tap pushes the
 * requirement screen with the mission and the base layer.
 */
#include "quest/UIPartsMissionSelectionPlate.h"

#include <algorithm>
#include <vector>

#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "player/UserMissionInfo.h"
#include "quest/MissionRequirementScene.h"
#include "quest/MissionUtils.h"
#include "quest/UIPartsAreaSelectionPlate.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabel.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kNumberFont = "font/common_num20_font.fnt";
constexpr const char* kNumberTexture = "font/common_num20_font.png";
constexpr int kCostItem = 20;
constexpr int kCostActionPoints = 40;
constexpr int kCostOrbs = 42;
constexpr int kNameAlign = 1;
const Color3B kWhite(255, 255, 255);

// Which mission field a background row tests.
enum class PlateField { MISSION_TYPE, PLATE_KIND };

// One row of the background table: field picks the mission property, value is what it must equal,
// and frame is the sprite frame used on a match.
struct BackgroundRow {
    PlateField field;
    int value;
    const char* frame;
};

// Mission type rows come first: a laboratory plate whatever its kind.
constexpr BackgroundRow kBackgrounds[] = {
    {PlateField::MISSION_TYPE, 11, "lab_plate_score.png"},
    {PlateField::MISSION_TYPE, 12, "lab_plate_time.png"},
    {PlateField::PLATE_KIND, 3, "quest_frame_bg_boss.png"},
    {PlateField::PLATE_KIND, 4, "quest_frame_bg_mystery.png"},
    {PlateField::PLATE_KIND, 5, "lab_plate_trial.png"},
    {PlateField::PLATE_KIND, 6, "lab_plate_trial_mark.png"},
    {PlateField::PLATE_KIND, 7, "quest_frame_bg_time.png"},
    {PlateField::PLATE_KIND, 8, "quest_frame_bg_turn.png"},
};
constexpr const char* kDefaultBackground = "quest_frame_bg.png";

// Repeats the two mission types of the table above to choose the decoration frame. A new
// laboratory type has to be added in both places, or its plate gets the ordinary frame.
bool isLaboratory(int missionType) { return missionType == 11 || missionType == 12; }

}  // namespace

UIPartsMissionSelectionPlate::UIPartsMissionSelectionPlate() { quest_parts::registerPlateAnimePackages(); }

UIPartsMissionSelectionPlate* UIPartsMissionSelectionPlate::Create(GameScene* scene, MissionMst* mission,
                                                                   UserClearMissionInfo* clearRecord, int baseLayer) {
    // BuildUI reads _mission and draws nothing when it is null, so these fields must be set before
    // it runs.
    return createPart(scene, [&](UIPartsMissionSelectionPlate* part) {
        part->_mission = mission;
        part->_clearRecord = clearRecord;
        part->_baseLayer = baseLayer;
    });
}

void UIPartsMissionSelectionPlate::MakeNeedLayoutMap(UICacheOwner* scene) {
    recordLayouts(scene, quest_parts::MISSION_SELECTION_PLATE_CONTROLS);
}

// The first matching row wins. Type 11 with kind 3 gives "lab_plate_score.png", since the type
// rows are tested first; type 1 with kind 3 gives "quest_frame_bg_boss.png"; type 1 with kind 0
// matches no row and gets the default.
std::string UIPartsMissionSelectionPlate::getBackgroundFrame(int missionType, int plateKind) {
    for (const BackgroundRow& row : kBackgrounds) {
        // The row's field decides which argument is compared, so a mission type of 3 is not
        // mistaken for plate kind 3.
        const int value = row.field == PlateField::MISSION_TYPE ? missionType : plateKind;
        if (value == row.value) return row.frame;
    }
    return kDefaultBackground;
}

int UIPartsMissionSelectionPlate::getShownCost(const MissionMst* mission, int amount) {
    // A null mission keeps its amount. The challenges are looked up only for trial missions,
    // because the test stops at the first false part.
    if (mission && GameUtils::isTrialMission(mission->getMissionID()) && MissionUtils::isCompleteChallenge(mission))
        return 0;
    return amount;
}

void UIPartsMissionSelectionPlate::BuildUI() {
    const LayoutCache* base = needLayout("quest_frame_base", "the mission plate");
    if (!base || !_mission) return;
    // A provisional size from the layout, which stays if the sprite can't be made; otherwise the
    // background's own size replaces it below.
    setContentSize(base->rect.size);
    const int missionType = _mission->getMissionType();
    GameSprite* background =
        GameSprite::createWithSpriteFrameName(getBackgroundFrame(missionType, _mission->getQuestType()));
    if (!background) return;
    background->setName(getBackgroundFrame(missionType, _mission->getQuestType()));
    setContentSize(background->getContentSize());
    // _background is set only after placing succeeds, so getBackground stays null if this fails
    // and none of the helpers below run.
    if (!placeAt(this, background, "quest_frame_base", 0)) return;
    _background = background;

    // Both frames use the same rectangle; only the image differs for laboratory missions.
    addFrameAt(background, isLaboratory(missionType) ? "lab_plate_frame.png" : "decoration_frame_large.png",
               "decoration_frame_large", 1);
    if (const LayoutCache* nameRect = GetLayoutCache("mission_name")) {
        if (StringLabel* name = StringLabel::init(_mission->getName(), kWhite, kNameAlign, nameRect->id)) {
            name->setName("mission_name");
            placeAt(background, name, "mission_name", 2);
        }
    }
    drawBadge();
    drawDeckLimits();
    drawChallenges();
    drawCosts();
    addFrameAt(background, "sword.png", "sword", 2);
    drawNumber(std::to_string(_mission->getExtraInt2()), "sword_num_label");
    if (const LayoutCache* line = GetLayoutCache("line")) {
        // The dividing line has no image of its own: it is a plain white fill made to the size of
        // its rectangle.
        if (GameSprite* fill = GraphicUtils::getFillSprite(0, 0, line->rect.size.width, line->rect.size.height, kWhite,
                                                           255)) {
            fill->setName("line");
            placeAt(background, fill, "line", 1);
        }
    }
}

// The two looping animations are placed by fixed offsets from the background's top edge, while the
// two still images share the "quest_complete" rectangle. With a background 100 high, the "next"
// animation sits at y = 100 - 4 = 96. Other clear states get no badge.
void UIPartsMissionSelectionPlate::drawBadge() {
    const float height = _background->getContentSize().height;
    switch (MissionUtils::GetClearStateOfMissionMst(_mission.get())) {
    case MissionUtils::CLEAR_STATE_NEXT:
        playLoopAnime(_background, "next", "next/anime", Vec2(NEXT_X, height - NEXT_DOWN));
        break;
    case MissionUtils::CLEAR_STATE_NEW:
        playLoopAnime(_background, "common", "new/anime", Vec2(NEW_X, height - NEW_DOWN));
        break;
    case MissionUtils::CLEAR_STATE_CLEAR:
        addFrameAt(_background, quest_parts::IMAGE_TXT_CLEAR, "quest_complete", 3);
        break;
    case MissionUtils::CLEAR_STATE_COMPLETE:
        addFrameAt(_background, quest_parts::IMAGE_QUEST_COMPLETE, "quest_complete", 3);
        break;
    default:
        break;
    }
}

void UIPartsMissionSelectionPlate::drawDeckLimits() {
    const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(_mission->getMissionID());
    if (!terms) return;
    std::vector<std::string> icons;
    terms->MakeTextureNameListOfDeckLimit(icons);
    const char* const places[MAX_DECK_LIMIT_ICONS] = {"condition_0", "condition_1"};
    // Icons past the second are dropped, as places has just two names: three icons give shown = 2.
    // Without the limit the loop would read past the array.
    const size_t shown = std::min<size_t>(icons.size(), MAX_DECK_LIMIT_ICONS);
    for (size_t i = 0; i < shown; ++i) addFrameAt(_background, icons[i], places[i], 2, Vec2(-4, 0));
}

void UIPartsMissionSelectionPlate::drawChallenges() {
    const RefVector<MissionChallengeMst> challenges =
        MissionChallengeMstList::shared()->getObjectList(_mission->getMissionID());
    // A mission without challenges gets no stars and no loupe, so its _loupeTouch stays null.
    if (challenges.empty()) return;
    const int stars = std::min(static_cast<int>(challenges.size()), MAX_STARS);
    for (int n = 1; n <= stars; ++n) {
        // Challenges are counted from 1 but the star rectangles from 0, so challenge 1 is drawn in
        // "quest_star_0".
        const bool cleared = MissionUtils::isClearChallenge(_mission.get(), n);
        addFrameAt(_background, cleared ? "quest_star_on.png" : "quest_star_off.png",
                   "quest_star_" + std::to_string(n - 1), 2);
    }
    GameSprite* loupe = addFrameAt(_background, "loupe.png", "loupe", 2);
    if (!loupe) return;
    // A touch area larger than the loupe, centred on it, so a thumb finds it.
    const Size size = loupe->getContentSize() * LOUPE_TOUCH_SCALE;
    GameNode* touch = GameNode::create();
    if (!touch) return;
    touch->setName("loupe_touch");
    touch->setAnchorPoint(Vec2(0.5f, 0.5f));
    touch->setContentSize(size);
    // The loupe's position is its top-left corner, so the centre lies half a width right and half
    // a height down. For a 40 by 40 loupe at (100, 80) the centre is (120, 60) and the touch area
    // measures 60 by 60.
    const Vec2 topLeft = loupe->getPosition();
    const Size loupeSize = loupe->getContentSize();
    touch->setPosition(Vec2(topLeft.x + loupeSize.width / 2, topLeft.y - loupeSize.height / 2));
    _background->addChild(touch, 3);
    // The callback holds a plain pointer to the plate, so the touch node must not outlive it; as a
    // child of the background it normally goes with the plate.
    touch->addComponent([this] { onTouchLoupe(); });
    _loupeTouch = touch;
}

void UIPartsMissionSelectionPlate::onTouchLoupe() {
    // The sound comes before the checks, so it is heard even when the plate is in no GameScene and
    // no screen opens.
    GameScene::playOkSe();
    auto* scene = dynamic_cast<GameScene*>(getScene());
    if (!scene || !_mission) return;
    auto* requirement = new MissionRequirementScene();
    // The parameters are set before the push, so the new screen has its mission by the time it is
    // shown.
    requirement->setParam(_mission.get(), _baseLayer, REQUIREMENT_SUB_HEADER_OFFSET);
    scene->pushScene(requirement);
}

// The cost type decides the icon alone. The number is drawn for every entry, also for types with
// no icon here, and passes through getShownCost, so a completed trial mission shows 0.
void UIPartsMissionSelectionPlate::drawCosts() {
    for (const MissionMst::CostInfo& cost : _mission->getCostList()) {
        if (cost.type == kCostActionPoints) {
            addFrameAt(_background, "heart_large.png", "heart_large", 2);
        } else if (cost.type == kCostOrbs) {
            addFrameAt(_background, "lab_orb.png", "heart_large", 2);
        } else if (cost.type == kCostItem) {
            const AreaMst* area = AreaMstList::shared()->getObject(_mission->getAreaID());
            // The item icon comes from the area's banner image. Without an area the key is empty
            // and the icon is skipped, but the number still appears.
            const std::string key = area ? area->getBannerImg(1) : std::string();
            if (!key.empty() && GetLayoutCache("heart_large")) {
                if (GameSprite* icon = GameSprite::createWithTexture(CommonUtils::getTextureForCpk(key))) {
                    icon->setName(key);
                    placeAt(_background, icon, "heart_large", 2, Vec2(-4, 10));
                }
            }
        }
        // Several costs draw their numbers over one another at one place.
        drawNumber(std::to_string(getShownCost(_mission.get(), cost.amount)), "heart_num_label");
    }
}

void UIPartsMissionSelectionPlate::drawNumber(const std::string& text, const std::string& rectName) {
    const LayoutCache* rect = needLayout(rectName, "a number");
    if (!rect) return;
    // The label is created at (0, 0) with its anchor at the top left, then moved to the
    // rectangle's point, which is worked out from the background's height.
    BitmapLabelEx* number =
        BitmapLabelEx::createV3(_background, 0, 0, text, 1.0f, kNumberFont, kNumberTexture, Vec2(0, 1), true);
    if (!number) return;
    number->setName(rectName);
    number->setPosition(layoutPoint(rect, _background->getContentSize().height));
}
