/*
 * Runs the menu laid over a battle: the auto options, the rewards so far and the ways to other
 * screens. Layout controls arrive in setLayoutControl, which caches them and draws buttons and
 * rewards, while initialize takes the remaining positions from that cache. Touches pass from
 * onTouchEnded to touchTag, which flips an auto option, pushes a screen or notes a give-up tap.
 * That note is acted on later by updateEvent, which also closes the menu once the manager's
 * give-up flag is set. The manager is resumed in the destructor.
 */
#include "mission/MissionBattleMenuScene.h"

#include "base/Log.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleState.h"
#include "battle/MissionBattleManager.h"
#include "core/Touch.h"
#include "master/MissionMst.h"
#include "mission/MissionBattleGiveupScene.h"
#include "mission/MissionBattleSkillLogScene.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/OptionBaseScene.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr int kHelpScene = 14001;
constexpr int kPartyEditScene = 10050;
constexpr int kOptionScene = 10100;
constexpr int kSkillLogScene = 14005;
constexpr int kButtonZ = 10;
// One above kButtonZ, so the shadow covers the option's picture drawn at the same point.
constexpr int kShadowZ = 11;
constexpr int kSubHeaderLayer = 71;
constexpr int kTitleLayer = 57;
constexpr float kSubHeaderX = 57;
constexpr float kSubHeaderY = 45;
constexpr float kRewardRaise = 2;
constexpr const char* kNumberTable = "font/common_num20_font.fnt";
constexpr const char* kNumberTexture = "font/common_num20_font.png";

// Where an embedded page stands over the menu: its base layer and sub-header point.
constexpr int kEmbedLayer = 59;
constexpr float kEmbedX = 57;
constexpr float kEmbedY = 45;

// A tag that pushes a screen: the tag, the screen's id, whether it is placed
// embedded over the menu.
struct PushRow {
    int tag;
    int sceneId;
    bool embedded;
};
// Giving up has no row here, because its push waits for updateEvent. The embedded rows are the
// ones pushById hands a layer and a position.
const PushRow kPushes[] = {
    {MissionBattleMenuScene::TAG_HELP, kHelpScene, false},
    {MissionBattleMenuScene::TAG_FORMATION, kPartyEditScene, false},
    {MissionBattleMenuScene::TAG_SETTINGS, kOptionScene, true},
    {MissionBattleMenuScene::TAG_SKILL_LOG, kSkillLogScene, true},
};

// An auto option: its plain and shadow tags, its control and picture, its stored flag.
struct AutoRow {
    int plainTag;
    int shadowTag;
    const char* control;
    const char* frame;
    // Pointers to the getter and setter let one loop serve all the options. A stored 0 means off,
    // any other value on.
    int (UserConfigInfo::*get)() const;
    void (UserConfigInfo::*set)(int);
};
// The tags double as places in _autoButtons through tag - 1, so the pair 3 and 4 lands in slots 2
// and 3. A new row needs the next two tags, both of them listed in kTouchTags, and an
// AUTO_BUTTON_COUNT that covers them.
const AutoRow kAutoRows[] = {
    {1, 2, "auto_qb_btn", "battle_btn_qb.png", &UserConfigInfo::getAutoQB, &UserConfigInfo::setAutoQB},
    {3, 4, "auto_sqb_btn", "battle_btn_sqb.png", &UserConfigInfo::getAutoSQB, &UserConfigInfo::setAutoSQB},
    {5, 6, "auto_treasure_btn", "battle_btn_tb.png", &UserConfigInfo::getAutoOpenTreasure,
     &UserConfigInfo::setAutoOpenTreasure},
};
constexpr const char* kShadowFrame = "battle_btn_shadow.png";

// The tags of the button layer, in the order a touch is looked up.
const int kTouchTags[] = {MissionBattleMenuScene::TAG_HELP,     MissionBattleMenuScene::TAG_FORMATION,
                          MissionBattleMenuScene::TAG_GIVE_UP,  MissionBattleMenuScene::TAG_SETTINGS,
                          MissionBattleMenuScene::TAG_SKILL_LOG, 1, 2, 3, 4, 5, 6};

// The square buttons at the sub-header: tag, x, label.
struct SquareRow {
    int tag;
    float x;
    const char* label;
};
const SquareRow kSquares[] = {
    {MissionBattleMenuScene::TAG_SETTINGS, 464, "btn_square_sub_label_conf.png"},
    {MissionBattleMenuScene::TAG_HELP, 548, "btn_square_sub_label_help.png"},
};

// The reward summary's pictures and counts, by control.
struct RewardIcon {
    const char* control;
    const char* frame;
};
const RewardIcon kRewardIcons[] = {
    {"drop_zod_icon", "zod_icon_small.png"},
    {"drop_unit_icon", "battle_menuicon_unit.png"},
    {"drop_item_icon", "icon_material.png"},
};
struct RewardCount {
    const char* control;
    int (BattleRewardList::*count)() const;
};
const RewardCount kRewardCounts[] = {
    {"drop_zod_text", &BattleRewardList::getDispZod},
    {"drop_unit_text", &BattleRewardList::getDispUnit},
    {"drop_item_text", &BattleRewardList::getDispItem},
};

}  // namespace

// The fallback may still be null, so the manager is tested before it is called.
MissionBattleMenuScene::MissionBattleMenuScene(BattleManager* manager)
    : _manager(manager ? manager : BattleState::shared()->getBattleManager()) {
    setName("MissionBattleMenuScene");
    setMySceneID(SCENE_ID);
}

MissionBattleMenuScene::~MissionBattleMenuScene() {
    // Resuming here lets the battle go on whether the menu was left by the back key or by giving
    // up. A developer close is the exception and leaves the manager as it is.
    if (_closedByDeveloper) return;
    if (_manager) _manager->resume();
}

// Has to be called before the layout is loaded: _arena picks the title and the question's text and
// turns the rewards off, and _formationLocked is read when the formation button is made.
void MissionBattleMenuScene::setParam(bool formationLocked, bool arena) {
    _formationLocked = formationLocked;
    _arena = arena;
}

void MissionBattleMenuScene::initConnect() { setUseConnectScene(false); }
void MissionBattleMenuScene::downloadFiles() { setDownloadFilesFlg(false); }

void MissionBattleMenuScene::loadFiles() {
    for (const char* sheet : {"colorlabel", "battle", "quest"}) {
        // Each name stands for a pair of files: "quest" loads quest.plist with quest.png.
        const std::string base(sheet);
        loadSpriteFrame(base + ".plist", base + ".png");
    }
    setLoadingFilesFlg(false);
}

void MissionBattleMenuScene::initialize() {
    loadLayout(CHALLENGE_LAYOUT);
    loadLayout(LAYOUT);
    if (_arena) {
        _title = getText("ARENA_BATTLE_TITLE");
    } else {
        // The cast gives null for another kind of manager, or for none, and _title then stays as
        // it was.
        if (auto* mission = dynamic_cast<MissionBattleManager*>(_manager.get())) _title = mission->getMissionName();
        if (_host.showWaveBanner) _host.showWaveBanner();
        if (const LayoutCache* area = getCacheLayout("challenge_area"))
            GameUtils::createChallengeSmall(this, LAYER_BANNER, kButtonZ, area->rect.origin.x, area->rect.origin.y,
                                            BattleState::shared()->getMissionId(), false, 0);
    }
    // The tag decides which member keeps the button, and whatever is not TAG_SETTINGS goes to
    // _helpButton. A third row would replace the help button there, so it needs a member of its
    // own.
    for (const SquareRow& row : kSquares) {
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            LAYER_BUTTONS, row.x, kSubHeaderY, row.tag, "btn_square_sub1.png", row.label, "btn_square_sub2.png",
            row.label, kButtonZ);
        (row.tag == TAG_SETTINGS ? _settingsButton : _helpButton) = button;
    }
    drawAutoPanel();
    // Has to follow drawAutoPanel, which makes the shadows whose state is set here.
    updateAutoBattleBtn();
}

void MissionBattleMenuScene::drawAutoPanel() {
    if (const LayoutCache* label = getCacheLayout("auto_label")) {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName("c_label_orange24_autoconf.png");
        if (sprite)
            LayerManager::getInstance()->addSprite(LAYER_BUTTONS, sprite, label->rect.origin.x, label->rect.origin.y, 1);
    }
    // Each option gets two buttons at one point, the picture and the shadow over it. If the layout
    // lacks the control, both slots stay null, so users of getAutoButton have to allow for that.
    for (const AutoRow& row : kAutoRows) {
        const LayoutCache* at = getCacheLayout(row.control);
        if (!at) continue;
        const float x = at->rect.origin.x, y = at->rect.origin.y;
        _autoButtons[row.plainTag - 1] =
            SpriteButton::createWithSpriteFrameName(LAYER_BUTTONS, x, y, row.plainTag, row.frame, row.frame, kButtonZ);
        _autoButtons[row.shadowTag - 1] = SpriteButton::createWithSpriteFrameName(
            LAYER_BUTTONS, x, y, row.shadowTag, kShadowFrame, kShadowFrame, kShadowZ);
    }
}

SpriteButton* MissionBattleMenuScene::getButton(int tag) const {
    switch (tag) {
        case TAG_FORMATION: return _formationButton.get();
        case TAG_GIVE_UP: return _giveUpButton.get();
        case TAG_SKILL_LOG: return _skillLogButton.get();
        case TAG_SETTINGS: return _settingsButton.get();
        case TAG_HELP: return _helpButton.get();
        default: return nullptr;
    }
}

SpriteButton* MissionBattleMenuScene::getAutoButton(int tag) const {
    return tag >= 1 && tag <= AUTO_BUTTON_COUNT ? _autoButtons[tag - 1].get() : nullptr;
}

void MissionBattleMenuScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Cached before the name is looked at, so that controls not drawn here, such as
    // "challenge_area" or "auto_label", can still be found by initialize.
    setCacheLayout(control);
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    if (control->name == "button_party_info") {
        _formationButton = SpriteButton::createLargeBtnWithSpriteFrameName(
            LAYER_BUTTONS, x, y, TAG_FORMATION, "btn_middle_label_convoychange.png", "btn_middle_label_convoychange.png",
            kButtonZ);
        if (_formationButton) _formationButton->setIsEnable(isFormationEnabled());
    } else if (control->name == "button_give_up") {
        _giveUpButton = SpriteButton::createWithSpriteFrameName(LAYER_BUTTONS, x, y, TAG_GIVE_UP, "btn_middle_red1.png",
                                                                "btn_middle_label_giveup.png", "btn_middle2.png",
                                                                "btn_middle_label_giveup.png", kButtonZ);
    } else if (control->name == "button_skill_log") {
        _skillLogButton = SpriteButton::createLargeBtnWithSpriteFrameName(
            LAYER_BUTTONS, x, y, TAG_SKILL_LOG, "btn_middle_label_battlelog.png", "btn_middle_label_battlelog.png",
            kButtonZ);
        if (_skillLogButton) _skillLogButton->setIsEnable(isSkillLogEnabled());
    } else if (!_arena) {
        // Whatever was not matched above comes through here, the auto controls included. Names
        // that are in no reward table draw nothing.
        drawRewardControl(*control);
    }
}

// The rewards so far, mission battles only.
void MissionBattleMenuScene::drawRewardControl(const LayoutControl& control) {
    const Rect& r = control.rect;
    LayerManager* layers = LayerManager::getInstance();
    if (control.name == "drop_reward_info") {
        GameSprite* plate = GameSprite::createWithSpriteFrameName("battle_menu_iconplate.png");
        if (!plate) return;
        const Size size = plate->getContentSize();
        // Stretches the plate to the control: a picture 200 wide on a control 300 wide gets a
        // scale of 1.5. An empty picture keeps its scale, as dividing by its size would be a
        // division by zero.
        if (size.width > 0) plate->setScaleX(r.size.width / size.width);
        if (size.height > 0) plate->setScaleY(r.size.height / size.height);
        layers->addSprite(LAYER_REWARDS, plate, r.origin.x, r.origin.y, 0);
        return;
    }
    for (const RewardIcon& icon : kRewardIcons)
        if (control.name == icon.control) {
            if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(icon.frame))
                layers->addSprite(LAYER_REWARDS, sprite, r.origin.x, r.origin.y, 1);
            return;
        }
    BattleRewardList* rewards = BattleRewardList::shared();
    for (const RewardCount& count : kRewardCounts)
        if (control.name == count.control) {
            // The count is read once, when its control arrives, so the label does not follow later
            // changes by itself. It stands 2 less in y than the control: 500 becomes 498.
            BitmapLabelEx* label =
                BitmapLabelEx::createV3(LAYER_REWARDS, 1, r.origin.x, r.origin.y - kRewardRaise,
                                        std::to_string((rewards->*count.count)()), 1.0f, kNumberTable, kNumberTexture, true);
            if (label) label->setName(count.control);
            return;
        }
}

void MissionBattleMenuScene::initSubHeader() {
    // This clears layer 71, while the title goes to layer 57. Both are cleared again in
    // onSceneInvisible.
    clearLayer(kSubHeaderLayer);
    // Under the battle's windows, where the screens it opens put theirs.
    setSubHeaderOnLayer(kTitleLayer, kSubHeaderX, kSubHeaderY, _title, true);
}

bool MissionBattleMenuScene::isFormationEnabled() const {
    if (_formationLocked) return false;
    // The lock passed to setParam wins before the mission is looked up. After that only terms with
    // the locked battle type close the entry; a mission without terms leaves it open.
    const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(UserState::shared()->getLastMissionID());
    return !(terms && terms->isBattleType(FORMATION_LOCKED_BATTLE_TYPE));
}

bool MissionBattleMenuScene::isShadowShown(int shadowTag) {
    UserConfigInfo* config = UserConfigInfo::shared();
    // The shadow stands for "off": a stored 0 shows it, a stored 1 hides it. A tag that is no
    // row's shadow, such as 3, gives false.
    for (const AutoRow& row : kAutoRows)
        if (row.shadowTag == shadowTag) return (config->*row.get)() == 0;
    return false;
}

void MissionBattleMenuScene::updateAutoBattleBtn() {
    for (const AutoRow& row : kAutoRows) {
        SpriteButton* shadow = getAutoButton(row.shadowTag);
        if (!shadow) continue;
        const bool shown = isShadowShown(row.shadowTag);
        shadow->setIsVisible(shown);
        // Goes along with visibility because onTouchEnded passes over disabled buttons; a hidden
        // shadow left enabled could still take the tap.
        shadow->setIsEnable(shown);
    }
}

bool MissionBattleMenuScene::isGiveUpPressShowing() const {
    if (!_giveUpButton) return false;
    // The press counts as showing while its picture or its label still runs an action. Missing
    // images are passed over, and without a button the result is false, so a noted tap is not held
    // back.
    for (GameSprite* image : {_giveUpButton->getPressedSprite(), _giveUpButton->getPressedLabelSprite()})
        if (image && image->getNumberOfRunningActions() > 0) return true;
    return false;
}

void MissionBattleMenuScene::updateEvent() {
    if (_closed) return;
    // Looked at before the noted tap, so after a yes the menu closes instead of asking again.
    // _closed is set ahead of the pop and stops later updates at the top.
    if (_manager && _manager->getGiveupFlg()) {
        _closed = true;
        popScene();
        return;
    }
    updateAutoBattleBtn();
    // The question waits until the press animation has run out. Clearing the note before the push
    // keeps the next update from opening a second question.
    if (_giveUpTapped && !isGiveUpPressShowing()) {
        _giveUpTapped = false;
        // If the manager is null, the question looks one up itself through the shared battle
        // state.
        auto* giveUp = new MissionBattleGiveupScene(_manager.get());
        giveUp->setParam(_arena);
        _lastPushed = MissionBattleGiveupScene::SCENE_ID;
        pushScene(giveUp, false);
    }
}

void MissionBattleMenuScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActionList();
    clearLayer(LAYER_MASK);
    // The counterpart of the false in onSceneInvisible; the two have to stay paired.
    if (_manager) _manager->setAutoOptionButtonDispFlg(true);
    removeMask();
    // Before initialize has run, _title is not set yet, so the header is left out. When the menu
    // shows again after another screen, it is drawn anew.
    if (isInitialized()) initSubHeader();
    setMask(LAYER_MASK, MASK_ALPHA);
    setLayerVisible(LAYER_MASK, LAYER_REWARDS, true);
    setMySceneID(SCENE_ID);
}

void MissionBattleMenuScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // A developer close skips all the cleanup below, so the layers, the mask and the auto option
    // flag stay as they are.
    if (_closedByDeveloper) return;
    if (_host.clearWaveBanner) _host.clearWaveBanner();
    // The bare 57 is kTitleLayer, where initSubHeader puts the title.
    for (int layer : {LAYER_MASK, LAYER_BUTTONS, LAYER_BANNER, LAYER_REWARDS, 57}) clearLayer(layer);
    clearLayer(69, kSubHeaderLayer);
    removeMask();
    if (_manager) _manager->setAutoOptionButtonDispFlg(false);
}

void MissionBattleMenuScene::pushById(int sceneId, bool embedded) {
    // Noted before the lookup, so _lastPushed holds the id even when no screen is registered and
    // nothing is pushed.
    _lastPushed = sceneId;
    GameScene* scene = SceneUtils::getGameScene(sceneId);
    if (!scene) {
        ENGINE_LOGW("MissionBattleMenu", "no screen %d registered", sceneId);
        return;
    }
    if (embedded) {
        // The cast that does not fit the scene gives null and is passed over. The placement is
        // handed over before pushScene, so the page has it when it starts.
        if (auto* page = dynamic_cast<OptionBaseScene*>(scene)) page->setParam(kEmbedLayer, kEmbedX, kEmbedY, true);
        if (auto* log = dynamic_cast<MissionBattleSkillLogScene*>(scene)) log->setParam(kEmbedLayer, kEmbedX, kEmbedY, true);
    }
    pushScene(scene, false);
}

void MissionBattleMenuScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_manager && _manager->getGiveupFlg()) return;
    for (int tag : kTouchTags) {
        SpriteButton* button = tag <= AUTO_BUTTON_COUNT ? getAutoButton(tag) : getButton(tag);
        // A hidden shadow or a disabled entry lies under nothing the finger can reach.
        if (button && !button->getIsEnable()) continue;
        if (isTouchTag(touch, LAYER_BUTTONS, tag)) {
            touchTag(tag);
            // The first tag hit ends the search, so one touch sets off at most one action.
            return;
        }
    }
}

void MissionBattleMenuScene::touchTag(int tag) {
    if (_closed || (_manager && _manager->getGiveupFlg())) return;
    UserConfigInfo* config = UserConfigInfo::shared();
    for (const AutoRow& row : kAutoRows) {
        // Read before the change, as the sound and the new value both depend on the old state.
        // With the flag at 1, tag 3 stores 0; with it at 0, tag 4 stores 1.
        const bool on = (config->*row.get)() != 0;
        if ((tag == row.plainTag && on) || (tag == row.shadowTag && !on)) {
            if (SpriteButton* button = getAutoButton(tag)) button->anime();
            if (on) playCancelSe();
            else playOkSe();
            (config->*row.set)(on ? 0 : 1);
            updateAutoBattleBtn();
            // Saved at every switch rather than when the menu closes, so the choice does not
            // depend on how the menu is left.
            LocalSaveData::shared()->saveGameConfig();
            return;
        }
    }
    if (tag == TAG_GIVE_UP) {
        // While a tap is waiting for updateEvent, further ones are dropped, without a second sound
        // or a restarted animation.
        if (_giveUpTapped) return;
        playOkSe();
        if (_giveUpButton) _giveUpButton->anime();
        _giveUpTapped = true;
        return;
    }
    // The button's enabled state dates from when its control arrived. This asks the rule afresh,
    // and it also holds when the layout gave no button.
    if (tag == TAG_FORMATION && !isFormationEnabled()) return;
    if (tag == TAG_SKILL_LOG && !isSkillLogEnabled()) return;
    for (const PushRow& row : kPushes)
        if (row.tag == tag) {
            playOkSe();
            pushById(row.sceneId, row.embedded);
            return;
        }
}

bool MissionBattleMenuScene::touchBackPressed() {
    if (_closed) return true;
    playCancelSe();
    // Set ahead of the pop, because updateEvent and touchTag test it first and then do nothing
    // more. A second back press still returns true, but without sound or pop.
    _closed = true;
    popScene();
    return true;
}
