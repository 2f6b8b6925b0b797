/*
 * Runs the arms skill learning screen and its yes/no dialog. The list screen fills the base
 * class's hooks: it fetches, filters and sorts the active summoner's learnable skills, and a row's
 * button event leads to touchLearn, which pushes the dialog with the skill and the paying
 * summoner. The dialog sends the request, and on success writes the result into the shared
 * UserArmsSkillInfoList, plays the animation and pops itself from updateEvent. Back on the list,
 * onSceneVisible uses the remembered _confirmSkill to decide whether the rows must be rebuilt from
 * that shared store.
 */
#include "summon/ArmsSkillLearnScene.h"

#include "common/TextNumbers.h"
#include "constants/ViewMessages.h"
#include "core/Event.h"
#include "lib/anime/SSAnimeList.h"
#include "master/ArmsMst.h"
#include "protocol/HttpConnector.h"
#include "player/ArmsSortInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSummonerInfo.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "summon/ArmsSkillView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr int kTopCentre = 2;
constexpr const char* kNumFont = "font/common_num32_font.fnt";
constexpr const char* kNumTexture = "font/common_num32_font.png";
constexpr float kNumScale = 0.6f;
// The window spans x 20 to 620, so its centre is x 320, the x the dialog's centred texts and
// labels are given.
constexpr float kWindowX = 20, kWindowY = 200, kWindowW = 600, kWindowH = 580;
constexpr const char* kLine = "image/ui/common/list_line.png";

// Returns null and adds nothing when the frame can't be made. The callers here ignore the result,
// so a missing label costs only that label.
GameSprite* frameAt(int layer, const std::string& frame, float x, float y, const Vec2& anchor) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, 0);
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- the list

ArmsSkillLearnScene::ArmsSkillLearnScene() {
    setName("ArmsSkillLearnScene");
    setMySceneID(SCENE_ID);
}

ArmsSkillLearnScene* ArmsSkillLearnScene::create() { return new ArmsSkillLearnScene(); }

ArmsSkillListBaseScene::SkillList ArmsSkillLearnScene::getSkillList() {
    SkillList skills = SummonerUnitUtils::getEnableGetArmsSkillList(getActiveSummonerID(), 0);
    ArmsSkillSortInfo* sort = ArmsSkillSortInfo::shared();
    // Called for its effect, the result being unused: it points the shared sort info at this
    // scene's settings. It has to come before the sort state and order are read below.
    sort->getFlgWithSceneID(SCENE_ID);
    skills = SummonerUnitUtils::filterArmsSkillList(skills);
    return SummonerUnitUtils::sortArmsSkillList(skills, sort->getSortState(), sort->getOrderFlg());
}

// The row becomes a child of the scene here, while the base class keeps its own reference in its
// row map. A null return is allowed: the base then stores nothing for that skill.
ArmsSkillView* ArmsSkillLearnScene::createView(int layer, float x, float y, ArmsSkillMst* skill) {
    LearnArmsSkillView* row = LearnArmsSkillView::create(layer, x, y, getActiveSummonerInfo(), skill);
    if (row) addChild(row);
    return row;
}

void ArmsSkillLearnScene::onRowReused(ArmsSkillView* row) {
    // The row redraws its window and texts, but its button went with the
    // cleared layer.
    auto* learn = dynamic_cast<LearnArmsSkillView*>(row);
    // A button that still has a parent is already on a layer and must not be added a second time,
    // hence the test on its normal sprite.
    SpriteButton* button = learn ? learn->getLearnButton() : nullptr;
    if (button && button->getNormalSprite() && !button->getNormalSprite()->getParent()) button->addLayer();
}

void ArmsSkillLearnScene::onChangeSummoner(int summonerId) {
    ArmsSkillListBaseScene::onChangeSummoner(summonerId);
    // EP is held per summoner, so the amount in the sub header has to be drawn again after the
    // base has switched the active id.
    initSubHeader();
}

void ArmsSkillLearnScene::onCustomEvent() {
    ArmsSkillListBaseScene::onCustomEvent();
    addCustomEventListener(VIEW_MSG_LEARN_ARMS_SKILL, [this](EventCustom* event) {
        // The event carries a pointer to a std::string with the skill id as decimal text. A sender
        // passing another type would break the cast, which checks nothing.
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) touchLearn(text_numbers::readInt(*value));
    });
}

void ArmsSkillLearnScene::touchLearn(int skillId) {
    playOkSe();
    ArmsSkillMst* skill = ArmsSkillMstList::shared()->getObject(skillId);
    if (!skill) return;
    // The list's summoner pays: a skill that arms of both summoners list
    // would otherwise be charged to whichever arms is found first.
    RefPtr<ArmsSkillLearnConfirmScene> dialog(new ArmsSkillLearnConfirmScene());
    // The parameters must be set before the scene is pushed: the dialog derives its layers, price
    // and held EP from them when it draws.
    dialog->setParam(CONFIRM_LAYER, skill, getActiveSummonerID());
    // Marks that a confirmation is open, so that onSceneVisible can tell a return from the dialog
    // from other showings.
    _confirmSkill = skill;
    pushScene(dialog.get());
}

void ArmsSkillLearnScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new GetArmsSkillInfoRequest());
}

void ArmsSkillLearnScene::initialize() {
    // Both layouts are loaded before the base initialize, which looks up the panel and clip areas
    // by name while drawing. A name it can't find yields an empty rectangle there.
    loadLayout("layout/summoner/SummonerArmListClipScroll.csv");
    loadLayout("layout/summoner/SummonerArmSellListClipScroll.csv");
    ArmsSkillListBaseScene::initialize();
}

void ArmsSkillLearnScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderUp(getText("ARMS_SKILL_LEARN"));
    const int ep = UserPointInfoList::shared()->getSP(getActiveSummonerID());
    setSubHeaderPossession(POSSESSION_FRAME, ep, ep + 1, 1, POSSESSION_RIGHT);
}

void ArmsSkillLearnScene::onSceneVisible() {
    ArmsSkillListBaseScene::onSceneVisible();
    if (!_confirmSkill) return;
    // Answering no leaves the skill unreleased, so the list and its scroll position stay as they
    // were. After a learning the rows are rebuilt and the list slides in from the top.
    if (SummonerUnitUtils::isArmsSkillReleased(_confirmSkill->getArmsSkillID())) {
        updateList();
        resetListLayer();
    }
    // Cleared in both cases, so a later showing, such as the return from the sort dialog, does not
    // repeat the check for this skill.
    _confirmSkill.reset();
}

bool ArmsSkillLearnScene::touchBackPressed() {
    playCancelSe();
    changeScene(BACK_SCENE_ID);
    return true;
}

// ---------------------------------------------------------------- the confirmation

ArmsSkillLearnConfirmScene::ArmsSkillLearnConfirmScene() : GameScene(TOP_WORK_LAYER) {
    setName("ArmsSkillLearnConfirmScene");
    // A lost request comes back to the dialog (updateEvent) rather than to
    // the connect scene's retry, so the buttons can be given back.
    setUseConnectScene(false);
}

ArmsSkillLearnConfirmScene::~ArmsSkillLearnConfirmScene() { dropAnime(); }

// The mask layer fixes the others: with 73 the dialog draws on 74 and its last layer is 75.
void ArmsSkillLearnConfirmScene::setParam(int layer, ArmsSkillMst* skill, int summonerId) {
    _maskLayer = layer;
    _skill = skill;
    _summonerId = summonerId;
}

int ArmsSkillLearnConfirmScene::getPrice() const { return _skill ? _skill->getArmsValue1() : 0; }

int ArmsSkillLearnConfirmScene::getHeldEp() const { return UserPointInfoList::shared()->getSP(_summonerId); }

const ArmsMst* ArmsSkillLearnConfirmScene::getOriginArms() const {
    return _skill ? SummonerUnitUtils::getArmsMstByArmsSkillID(_skill->getArmsSkillID()) : nullptr;
}

// Changes only the local copy of the summoner's record. Both lists are comma separated ids, and
// calling it twice for one skill changes nothing the second time, because each half first checks
// whether the id is there.
void ArmsSkillLearnConfirmScene::getArmsSkillProc(int summonerId, int skillId) {
    UserArmsSkillInfoList* store = UserArmsSkillInfoList::shared();
    UserArmsSkillInfo* record = store->getObjectAtSummonerID(summonerId);
    if (!record) {
        record = new UserArmsSkillInfo();
        record->setSummonerId(summonerId);
        store->addObject(record);  // takes over the new reference
    }
    if (!record->isMaster(skillId)) {
        const std::string& text = record->getArmsSkillStr();
        // The comma is written only after existing text: an empty list with skill 7 becomes "7",
        // and "3,5" becomes "3,5,7".
        record->setArmsSkillInfo(text.empty() ? std::to_string(skillId) : text + "," + std::to_string(skillId));
    }
    // A learned skill is no longer one to learn, as the server's next
    // answer says too: the list rebuilt on return must not offer it again.
    if (record->isMasterable(skillId)) {
        std::string rest;
        // The list is rebuilt without the id: taking 5 out of "3,5,8" gives "3,8", and taking out
        // the only id gives an empty text.
        for (int id : record->getMasterableArmsSkillIdList()) {
            if (id == skillId) continue;
            rest += (rest.empty() ? "" : ",") + std::to_string(id);
        }
        record->setMasterableArmsSkillInfo(rest);
    }
}

void ArmsSkillLearnConfirmScene::initialize() {
    GameUtils::groupBindCpk("weapon");
    const int layer = getDrawLayer();
    GraphicUtils::drawSystemWindow(layer, kWindowX, kWindowY, kWindowW, kWindowH, true);
    auto text = [layer](const std::string& value, float x, float y, int size) {
        return GraphicUtils::drawString(layer, value, x, y, kWhite, kTopCentre, size, 0, true);
    };
    text(getText("ARMS_SKILL_LEARN"), 320, 220, 28);
    text(getText("ARMS_SKILL_LEARN_CONFIRM1"), 320, 300, 28);
    text(getText("ARMS_SKILL_LEARN_CONFIRM2"), 320, 342, 28);
    auto line = [layer](float y) {
        if (GameSprite* divider = GraphicUtils::drawGameImage(kLine, layer, false, 23, y, 0)) {
            // The divider is stretched to 595 wide whatever the image's size: an image 119 wide is
            // scaled by 5. A zero width is left alone, as it can't be divided by.
            const float w = divider->getContentSize().width;
            if (w > 0) divider->setScaleX(595 / w);
        }
    };
    line(390);
    frameAt(layer, "c_label_orange24_learn_enchant.png", 320, 404, Vec2(0.5f, 1));

    // The icon and the name as one centred row.
    if (_skill) {
        GameSprite* icon = SummonerUnitUtils::getArmsSkillIcon(_skill.get());
        // Drawn at x 0 first, because the text's width is known only once the label exists. It is
        // moved to its place below.
        StringLabelList* name = GraphicUtils::drawString(layer, _skill->getArmsSkillName(), 0, 452, kWhite, 4, 24, 0,
                                                         true);
        const float iconW = icon ? icon->getContentSize().width : 0;
        const float nameW = name ? static_cast<float>(name->getStringWidth()) : 0;
        // Centres icon and name together in the window: with an icon of 40 and a name of 200, x is
        // 20 + (600 - 240) / 2 = 200, and the row ends at 440. A missing part counts as width 0.
        const float x = kWindowX + (kWindowW - (nameW + iconW)) / 2;
        if (icon) {
            icon->setAnchorPoint(Vec2(0, 0.5f));
            LayerManager::getInstance()->addSprite(layer, icon, x, 452, 0);
        }
        if (name) name->setPosition(x + iconW, name->getBaseY());
    }
    frameAt(layer, "c_label_orange24_origin_weapon.png", 320, 502, Vec2(0.5f, 1));
    if (const ArmsMst* arms = getOriginArms()) {
        StringLabelList* name = GraphicUtils::drawString(layer, arms->getName(), 0, 566, kWhite, 4, 24, 0, true);
        const float nameW = name ? static_cast<float>(name->getStringWidth()) : 0;
        // The 54 is the 48 wide thumbnail plus a gap of 6. For a name 246 wide b is 170, the name
        // starts at 224 and the row ends at 470.
        const float b = kWindowX + (kWindowW - (nameW + 54)) / 2;
        GraphicUtils::drawArmsThumbnail(this, layer, 0, b, 542, 48, 48, 0, "confirm", arms);
        if (name) name->setPosition(b + 54, name->getBaseY());
    }
    line(606);

    // Label and number as one centred row, 8 apart.
    auto numberRow = [layer](const std::string& frame, int value, float cx) {
        GameSprite* label = GameSprite::createWithSpriteFrameName(frame);
        BitmapLabelEx* number = BitmapLabelEx::createV3(layer, 0, 0, 644, std::to_string(value), kNumScale, kNumFont,
                                                        kNumTexture, Vec2(0, 0.5f), true);
        const float labelW = label ? label->getContentSize().width : 0;
        // The content size is the unscaled one, so the scale is applied here to get the width on
        // screen.
        const float numberW = number ? number->getContentSize().width * kNumScale : 0;
        // With a label of 100 and a number of 52 around 190, the row is 160 wide and starts at
        // 110, which puts the number at 218.
        const float x = cx - (labelW + 8 + numberW) / 2;
        if (label) {
            label->setAnchorPoint(Vec2(0, 0.5f));
            LayerManager::getInstance()->addSprite(layer, label, x, 644, 0);
        }
        // The label was created at 0 only to be measured. Its position is set directly, not
        // through LayerManager, so the layer coordinates are converted first.
        if (number) number->setPosition(CommonUtils::convertPosition(layer, x + labelW + 8, 644));
    };
    numberRow("c_label_yellow17_necessaryep.png", getPrice(), 190);
    numberRow("c_label_orange17_possessionep.png", getHeldEp(), 446);

    _yes = SpriteButton::createWithSpriteFrameName(layer, 92, 668, "btn_middle1.png", "btn_middle_label_yes.png",
                                                   "btn_middle2.png", "btn_middle_label_yes.png",
                                                   [this] { touchYes(); });
    _no = SpriteButton::createWithSpriteFrameName(layer, 348, 668, "btn_middle1.png", "btn_middle_label_no.png",
                                                  "btn_middle2.png", "btn_middle_label_no.png",
                                                  [this] { touchNo(); });
}

void ArmsSkillLearnConfirmScene::setButtonsEnable(bool on) {
    if (_yes) _yes->setIsEnable(on);
    if (_no) _no->setIsEnable(on);
}

// Sends at most one request at a time. The flags guard this as well as the disabled buttons, since
// touchYes is public and can be called without a button.
void ArmsSkillLearnConfirmScene::touchYes() {
    if (_requested || _closing || !_skill) return;
    playOkSe();
    setButtonsEnable(false);
    // Recorded only once the server took it (see checkConnectResult).
    _requested = true;
    accessPhp(new ArmsSkillMasterRequest(_summonerId, _skill.get()));
}

// Ignored while a request runs or the dialog is closing, so the dialog can't be popped before the
// answer has been recorded. The back key takes the same path and counts as handled even when
// ignored.
void ArmsSkillLearnConfirmScene::touchNo() {
    if (_requested || _closing) return;
    playCancelSe();
    popScene();
}

bool ArmsSkillLearnConfirmScene::touchBackPressed() {
    touchNo();
    return true;
}

bool ArmsSkillLearnConfirmScene::checkConnectResult() {
    const bool good = GameScene::checkConnectResult() && !HttpConnector::shared()->isError();
    // With no learning under way, the result is passed on and nothing here changes.
    if (!_requested) return good;
    // Cleared before the result is judged, so updateEvent does not report an answered request as
    // lost.
    _requested = false;
    if (!good) {
        // Refused or lost: nothing learned, and the choice is the player's again.
        setButtonsEnable(true);
        return false;
    }
    if (_skill) getArmsSkillProc(_summonerId, _skill->getArmsSkillID());
    // From here on yes, no and back do nothing, and updateEvent alone closes the dialog. The
    // buttons stay disabled.
    _closing = true;
    if (!_animeStarted) {
        _animeStarted = true;
        // If no animation could be created, _anime stays null and updateEvent closes the dialog
        // without waiting.
        _anime = GameUtils::createEffectSpriteStudio(ANIME_PACKAGE, ANIME_NAME, getGameCanvasWidth() / 2.0f,
                                                     getGameCanvasHeight() / 2.0f, getDrawLayer(), ANIME_Z, 1);
        playSe(LEARN_SE, true);
    }
    return true;
}

// May be called repeatedly, as both updateEvent and the destructor do. The callback goes first so
// that removing the animation can't call back into the scene, and the reference goes last because
// the steps before still use it.
void ArmsSkillLearnConfirmScene::dropAnime() {
    if (!_anime) return;
    _anime->setPlayEndCallback(nullptr);
    SSAnimeList::shared()->removeAnime(_anime.get());
    if (_anime->getParent()) _anime->removeFromParent();
    _anime.reset();
}

void ArmsSkillLearnConfirmScene::updateEvent() {
    if (_requested && !isConnecting()) {
        // The request failed on its way: checkConnectResult never ran.
        _requested = false;
        HttpConnector::shared()->clear();
        setButtonsEnable(true);
        changeNoticeScene(getText("CONNECT_ERROR"));
        return;
    }
    // _closing stays set after the pop, so without the pending test a further update could pop a
    // second scene.
    if (!_closing || isChangePending()) return;
    if (_anime) {
        // An animation that has not started yet is not playing either, so isStart keeps the dialog
        // from closing too early. An invalid one counts as stopped, or the dialog would wait
        // forever.
        const bool stopped = !_anime->isValid() || (_anime->isStart() && !_anime->isPlaying());
        if (!stopped) return;
        dropAnime();
    }
    popScene();
}

void ArmsSkillLearnConfirmScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Once only: the clear below works on the same layers initialize draws the dialog on.
    if (_shown) return;
    _shown = true;
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer, false);
    clearLayer(getDrawLayer(), getLastLayer());
    setMask(MASK_NAME, _maskLayer, MASK_ALPHA);
}

void ArmsSkillLearnConfirmScene::onSceneInvisible() {
    // Undoes the showing: the layers below, up to the mask's, become active again and the mask is
    // removed, without which the list would stay blocked.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer, true);
    clearLayer(getDrawLayer(), getLastLayer());
    removeMask(MASK_NAME);
}
