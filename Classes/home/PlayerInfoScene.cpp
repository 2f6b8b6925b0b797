/*
 * Shows the player's own profile and lets the name and the comment be edited in place, while the
 * other entries open scenes of their own. initialize loads the layouts first, because
 * setLayoutControl fills the cache from which both edit boxes take their places, and then draws
 * the card from UserInfo and UserTeamInfo. A new name runs from endNameEdit through a confirm
 * window to a request and ends in checkConnectResult; the old name waits in UserState meanwhile,
 * so that a No or a failed reply can bring it back. A comment has no such round trip: it is stored
 * and its request queued.
 */
#include "home/PlayerInfoScene.h"

#include <map>
#include <vector>

#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "player/UserArmsInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameProfileInfo.h"
#include "rules/GameUtils.h"
#include "scene/ProfilePages.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/TextInputUtils.h"
#include "common/TextNumbers.h"

using namespace engine;

namespace {

constexpr int kSingleLine = 6;
constexpr int kAnyInput = 0;
constexpr float kNameBoxHeight = 56;
constexpr int kNameFontSize = 28;
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);

struct ButtonRow {
    const char* control;
    const char* label;
    void (PlayerInfoScene::*action)();
};

}  // namespace

PlayerInfoScene::PlayerInfoScene() {
    setName("PlayerInfoScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

PlayerInfoScene::~PlayerInfoScene() {
    if (_nameBox) _nameBox->clean();
    if (_commentBox) _commentBox->clean();
}

// ---------------------------------------------------------------- rules

std::string PlayerInfoScene::repairProfileInfo(const std::string& profileInfo, int sex, int hair) {
    // The item after "1" is kept and the rest is rebuilt: with sex 1 and hair 4, "1,305,0,2"
    // becomes "1,305,1,4". Items past the fourth are dropped. A lone "1" has no second item to
    // keep and comes back as it was, as does "2,305".
    const std::vector<std::string> items = CommonUtils::split(profileInfo, ",");
    if (items.size() < 2 || items[0] != "1") return profileInfo;
    return "1," + items[1] + "," + std::to_string(sex) + "," + std::to_string(hair);
}

bool PlayerInfoScene::repairHelperArms() {
    UserTeamInfo* team = UserTeamInfo::shared();
    std::map<int, std::string> helpers;
    GameUtils::castReinInfoAtMapData(helpers, team->getReinInfo());
    // operator[] creates an empty entry for a key the map lacks, so a slot absent from the data
    // can still be asked for.
    auto valueOf = [&](int key) { return text_numbers::readInt(helpers[key]); };
    if (valueOf(1) <= 0 && valueOf(2) <= 0) return false;
    UserArmsInfoList* arms = UserArmsInfoList::shared();
    // One helper arm still owned is enough to leave both slots alone.
    if (arms->getObjectAtUserArmsID(helpers[1]) || arms->getObjectAtUserArmsID(helpers[2])) return false;
    const UserSummonerInfo* hero = UserSummonerInfoList::shared()->getObject(1, 1);
    if (!hero) return false;
    // All three keys are zeroed before the hero's arms go to key 1; the other order would wipe
    // them out again.
    for (int key = 1; key <= 3; ++key) helpers[key] = "0";
    helpers[1] = hero->getUserArmsID();
    team->setReinInfo(UserTeamInfo::convertReinInfoCSV(helpers));
    return true;
}

bool PlayerInfoScene::hasForbiddenWord(const std::string& text) {
    // The ideographic space, the bytes E3 80 80 in UTF-8, is first turned into a plain one, so the
    // second replace takes out both kinds. Only this copy is stripped; the text the player typed
    // keeps its spaces.
    const std::string bare = TextInputUtils::replace(TextInputUtils::replace(text, "\xE3\x80\x80", " "), " ", "");
    return TextInputUtils::checkNgWord(bare);
}

// ---------------------------------------------------------------- entry

void PlayerInfoScene::initialize() {
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("menu.plist", "menu.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    clearWorkLayer();
    setBaseLayer();
    for (const char* path : {LAYOUT_PLAYER_INFO_COMMON, LAYOUT_FRIEND_DETAIL, LAYOUT_PLAYER_REIN_INFO})
        loadLayout(path);
    // Done before setPlayerInfo, which reads the helper data for the card; the other way round the
    // card would be filled with the lost arms.
    if (repairHelperArms()) ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
    setPlayerInfo();
    createCommentEditBox();
    createNameEditBox();
}

void PlayerInfoScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("PLAYER_INFO_TITLE"));
}

void PlayerInfoScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Cached before the name is looked at, so that controls without a button, such as
    // "handle_name_text" and "comment_info_text", can be found by the box methods later.
    setCacheLayout(control);
    static const ButtonRow kButtons[] = {
        {"btn1", "btn_middle_label_playername.png", &PlayerInfoScene::startNameEdit},
        {"btn2", "btn_middle_label_title.png", &PlayerInfoScene::openTitle},
        {"btn3", "btn_middle_label_comment.png", &PlayerInfoScene::startCommentEdit},
        {"btn4", "btn_middle_label_partner_name_change.png", &PlayerInfoScene::openPartnerName},
        {"btn5", "btn_middle_label_appearance_change.png", &PlayerInfoScene::openAppearance},
        {"btn6", "btn_middle_label_icon_choice.png", &PlayerInfoScene::openIcon},
    };
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    if (control->name == "conf_change") {
        if (GameSprite* sprite = GameSprite::createWithSpriteFrameName("c_label_orange24_conf_change_.png")) {
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPositionUI(x, y);
            LayerManager::getInstance()->addChild(BUTTON_LAYER, sprite);
        }
        return;
    }
    for (const ButtonRow& row : kButtons) {
        if (control->name != row.control) continue;
        auto action = row.action;
        // A control narrower than the plate shrinks the whole button to its width.
        GameSprite* plate = GameSprite::createWithSpriteFrameName(SpriteButton::MIDDLE_NORMAL_FRAME);
        GameSprite* pressed = GameSprite::createWithSpriteFrameName(SpriteButton::MIDDLE_PRESSED_FRAME);
        GameSprite* label = GameSprite::createWithSpriteFrameName(row.label);
        GameSprite* pressedLabel = GameSprite::createWithSpriteFrameName(row.label);
        // A plate 200 wide in a control 150 wide gives 150 / 200 = 0.75, applied to all four
        // sprites so that label and plate stay in proportion. A wider control, one of width 0 or a
        // missing plate gives 1: a button is never enlarged.
        const float width = plate ? plate->getContentSize().width : 0;
        const float scale = width > 0 && control->rect.size.width > 0 && control->rect.size.width < width
                                ? control->rect.size.width / width
                                : 1.0f;
        for (GameSprite* sprite : {plate, pressed, label, pressedLabel})
            if (sprite) sprite->setScale(scale);
        SpriteButton* button = SpriteButton::create(
            BUTTON_LAYER, x, y, plate, label, pressed, pressedLabel, 0,
            [this, action, control_name = std::string(row.control)] {
                // The name and comment starts play their own sound.
                if (control_name != "btn1" && control_name != "btn3") playOkSe();
                (this->*action)();
            });
        if (!button) return;
        ++_buttonCount;
        return;
    }
}

void PlayerInfoScene::setPlayerInfo() {
    UserTeamInfo* team = UserTeamInfo::shared();
    // The repaired text is stored before the card is filled, as faceText below is read from the
    // same field. The comparison keeps an unchanged value from being written back.
    const std::string repaired =
        repairProfileInfo(team->getProfileInfo(), team->getSummonerSex(), team->getSummonerHair());
    if (repaired != team->getProfileInfo()) team->setProfileInfo(repaired);
    const UserInfo* user = UserInfo::shared();
    GameProfileInfo profile;
    profile.ownProfile = true;
    profile.handleName = user->getHandleName();
    profile.userID = user->getUserID();
    profile.teamLv = team->getLv();
    profile.friendID = user->getFriendID();
    profile.faceText = team->getProfileInfo();
    profile.comment = team->getMessage();
    profile.titleText = team->getTitleInfo();
    profile.titleColorID = team->getTitleColorID();
    profile.arenaRankID = team->getArenaRankID();
    profile.reinInfo = team->getReinInfo();
    profile.followerNum = team->getFollowerNum();
    profile.tagBase = CARD_TAG_BASE;
    GameUtils::setProfileInfo(this, CARD_LAYER, BUTTON_LAYER, HELPER_LAYER, COMMENT_LAYER, 4, 5, profile);
}

void PlayerInfoScene::createCommentEditBox() {
    const LayoutCache* frame = getCacheLayout("comment_info_frame");
    const LayoutCache* area = getCacheLayout("comment_info_text");
    // Without the text area _commentBox stays null, which the edit and back methods test for. A
    // missing frame only costs the window behind the text.
    if (!area) return;
    if (frame) {
        GraphicUtils::drawSystemWindow(COMMENT_LAYER, frame->rect.origin.x, frame->rect.origin.y, 610, 61, false);
    }
    _commentBox = std::make_unique<CEditBox>();
    _commentBox->init(26, COMMENT_BOX_LIMIT, Size(520, 64), area->rect.origin, getLayer(COMMENT_LAYER), std::string(),
                      false, std::string(), kAnyInput, kWhite);
    _commentBox->setBoxLabelDimensions(Size(530, 100));
    _commentBox->setBoxImgOpacity(0);
    _commentBox->setText(UserTeamInfo::shared()->getMessage());
    _commentBox->setActive(true);
    if (GameNode* holder = _commentBox->getHolder()) holder->setTag(COMMENT_TAG);
    _commentBox->onEditingEnded = [this](ui::EditBox*) { endCommentEdit(_commentBox->getText()); };
}

void PlayerInfoScene::createNameEditBox() {
    const LayoutCache* area = getCacheLayout("handle_name_text");
    if (!area) return;
    const Size size(area->rect.size.width, kNameBoxHeight);
    _nameBox = std::make_unique<CEditBox>();
    // The box takes NAME_BOX_LIMIT, 10, while a name may have NAME_LIMIT, 8: the player can type
    // past the limit, and endNameEdit then trims the text and says so.
    _nameBox->init(kNameFontSize, NAME_BOX_LIMIT, size, area->rect.origin, getLayer(NAME_BOX_LAYER), std::string(),
                   false, NAME_FONT, kSingleLine, kBlack);
    _nameBox->setText(UserInfo::shared()->getHandleName());
    // The box rests inactive while _nameLabel shows the name; startNameEdit and endNameEdit swap
    // the two.
    _nameBox->setActiveBox(false);
    _nameBox->onEditingEnded = [this](ui::EditBox*) { endNameEdit(_nameBox->getText()); };
    {
        UserFontSetting::CSetting font(NAME_FONT);
        _nameLabel = GraphicUtils::drawString(NAME_LABEL_LAYER, UserInfo::shared()->getHandleName(), area, 0, 0,
                                              kWhite, 4, 0, false, true);
    }
    if (_nameLabel) _nameLabel->setTag(NAME_TAG);
    // This copy, not the label sprite, is what the name methods compare with and store, so it is
    // filled even when no label could be drawn.
    _nameLabelText = UserInfo::shared()->getHandleName();
}

void PlayerInfoScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The boxes and the name label stand on layers the next screen may not clear.
    if (_nameBox) _nameBox->clean();
    if (_commentBox) _commentBox->clean();
    if (_nameLabel && _nameLabel->getParent()) _nameLabel->removeFromParent();
}

void PlayerInfoScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
}

// ---------------------------------------------------------------- name

void PlayerInfoScene::setNameLabelText(const std::string& text) {
    _nameLabelText = text;
    if (_nameLabel) _nameLabel->changeString(text);
}

void PlayerInfoScene::startNameEdit() {
    playOkSe();
    if (!_nameBox) return;
    _nameBox->setActiveBox(true);
    if (_nameLabel) _nameLabel->setVisible(false);
    if (ui::EditBox* field = _nameBox->getEditBox()) field->openKeyboard();
}

// A forbidden word puts the shown name back in the box, and an unchanged name ends quietly.
// Otherwise the shown name goes to UserState before the label takes the new one, because
// confirmAnswerNo, noticeOK and a failed reply restore it from there. With "Karl" shown and
// "Karla" typed, UserState holds "Karl" and the label "Karla" until the answer. An empty name gets
// a notice instead of a question, and its OK brings "Karl" back.
void PlayerInfoScene::endNameEdit(const std::string& typed) {
    playOkSe();
    if (_nameBox) _nameBox->setActiveBox(false);
    if (_nameLabel) _nameLabel->setVisible(true);
    if (hasForbiddenWord(typed)) {
        if (_nameBox) _nameBox->setText(_nameLabelText);
        changeNoticeScene(getText("NG_WORD_NOTICE"));
        return;
    }
    const int length = _nameBox ? _nameBox->getTextLength(typed) : CommonUtils::getStringLength(typed);
    if (length <= NAME_LIMIT) {
        if (typed == _nameLabelText) return;
        UserState::shared()->setChangeHandleName(_nameLabelText);
        if (typed.empty())
            changeNoticeScene(NOTICE_EMPTY_NAME, getText("EMPTY_USER_NAME"), true, std::string());
        else
            changeConfirmScene(CONFIRM_NAME, std::string(), getText("NAME_CHANG_WINDOW1"), true);
        // Set before the answer is known: confirmAnswerYes receives only the window's id and takes
        // the name from _nameLabelText.
        setNameLabelText(typed);
        return;
    }
    UserState::shared()->setChangeHandleName(_nameLabelText);
    const std::string message = CommonUtils::getNameTrimingNoticeMessage(getText("OVER_INPUT_WORD_COUNT"), NAME_LIMIT);
    std::string cut;
    if (_nameBox) {
        _nameBox->trimString(typed, NAME_LIMIT);
        cut = _nameBox->getText();
    }
    // The player may only have added letters to a name of full length: with "ABCDEFGH" shown,
    // "ABCDEFGHIJ" trims back to the shown name, and there is nothing to confirm.
    if (cut != _nameLabelText) {
        changeConfirmScene(CONFIRM_NAME, std::string(), message + getText("NAME_CHANG_WINDOW1"), true);
    } else {
        // Nothing would change: the message alone, and nothing is pending.
        changeNoticeScene(message);
        UserState::shared()->setChangeHandleName(std::string());
    }
    setNameLabelText(cut);
}

void PlayerInfoScene::restorePendingName() {
    const std::string old = UserState::shared()->getChangeHandleName();
    setNameLabelText(old);
    if (_nameBox) _nameBox->setText(old);
    UserState::shared()->setChangeHandleName(std::string());
}

void PlayerInfoScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_NAME) return;
    // UserInfo gets the new name before the request is made; checkConnectResult puts the old one
    // back if the connection fails. NAME_SENT makes that method take the next result as the answer
    // to this request.
    UserInfo::shared()->setHandleName(_nameLabelText);
    accessPhp(new PlayerUpdateRequest());
    _nameRequest = NAME_SENT;
}

void PlayerInfoScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_NAME) restorePendingName();
}

void PlayerInfoScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == NOTICE_EMPTY_NAME) restorePendingName();
}

bool PlayerInfoScene::checkConnectResult() {
    const bool ok = GameScene::checkConnectResult();
    // The base check runs for every result, but only one that comes in while a name is awaited is
    // acted on here; for others the base's answer is simply passed on.
    if (_nameRequest != NAME_SENT) return ok;
    if (ok) {
        UserInfo::shared()->setHandleName(_nameLabelText);
        refreshHeader();
        UserState::shared()->setChangeHandleName(std::string());
        changeNoticeScene(getText("NAME_CHANGE_DONE_TEXT"));
    } else {
        const std::string old = UserState::shared()->getChangeHandleName();
        setNameLabelText(old);
        if (_nameBox) _nameBox->setText(old);
        UserInfo::shared()->setHandleName(old);
        refreshHeader();
        UserState::shared()->setChangeHandleName(std::string());
    }
    // Moves on after either outcome, so that a later result is not taken for the name's reply; the
    // next Yes sets NAME_SENT again.
    _nameRequest = NAME_DONE;
    return ok;
}

// ---------------------------------------------------------------- comment

void PlayerInfoScene::startCommentEdit() {
    playOkSe();
    if (!_commentBox) return;
    if (ui::EditBox* field = _commentBox->getEditBox()) field->openKeyboard();
}

void PlayerInfoScene::endCommentEdit(const std::string& typed) {
    playOkSe();
    UserTeamInfo* team = UserTeamInfo::shared();
    if (hasForbiddenWord(typed)) {
        if (_commentBox) _commentBox->setText(team->getMessage());
        changeNoticeScene(getText("NG_WORD_NOTICE"));
        return;
    }
    // Line breaks go before the text is stored, and the box gets the same text, so what is shown
    // is what is kept. Unlike the name, the comment is only queued, not sent at once.
    const std::string oneLine = UserTeamInfo::deleteNewLineMessage(typed);
    if (_commentBox) _commentBox->setText(oneLine);
    team->setMessage(oneLine);
    ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
}

// ---------------------------------------------------------------- routes

void PlayerInfoScene::openTitle() { changeScene(TITLE_SCENE_ID); }

void PlayerInfoScene::openIcon() { changeScene(ICON_SCENE_ID); }

void PlayerInfoScene::openPartnerName() {
    if (GameScene* page = ProfilePages::makePartnerName(SCENE_ID)) changeScene(page);
}

void PlayerInfoScene::openAppearance() {
    if (GameScene* page = ProfilePages::makeAppearance(SCENE_ID)) changeScene(page);
}

void PlayerInfoScene::openHelperArms(int slot) {
    if (GameScene* page = ProfilePages::makeHelperArms(slot)) changeScene(page);
}

void PlayerInfoScene::openHelperUnits() { changeScene(HELPER_UNIT_SCENE_ID); }

// The tags are tried from top to bottom and the first hit ends the search. startNameEdit and
// startCommentEdit play the sound themselves; the branches that open a page play it here, because
// the open methods are silent.
void PlayerInfoScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    if (isTouchTag(touch, NAME_LABEL_LAYER, NAME_TAG)) {
        startNameEdit();
        return;
    }
    if (isTouchTag(touch, COMMENT_LAYER, COMMENT_TAG)) {
        startCommentEdit();
        return;
    }
    if (isTouchTag(touch, BUTTON_LAYER, 2)) {
        playOkSe();
        openTitle();
        return;
    }
    // With CARD_TAG_BASE 8 the two helper arms answer to tags 9 and 10 on HELPER_LAYER, and the
    // loop below takes tags 18 to 20 for the helper units.
    for (int slot = 1; slot <= 2; ++slot) {
        if (!isTouchTag(touch, HELPER_LAYER, CARD_TAG_BASE + slot)) continue;
        playOkSe();
        openHelperArms(slot);
        return;
    }
    for (int tag = CARD_TAG_BASE + 10; tag <= CARD_TAG_BASE + 12; ++tag) {
        if (!isTouchTag(touch, HELPER_LAYER, tag)) continue;
        playOkSe();
        openHelperUnits();
        return;
    }
    if (isTouchTag(touch, BUTTON_LAYER, 3) || isTouchTag(touch, BUTTON_LAYER, 4)) {
        playOkSe();
        openIcon();
        return;
    }
    if (isTouchTag(touch, BUTTON_LAYER, 10) || isTouchTag(touch, BUTTON_LAYER, 11)) playOkSe();
}

bool PlayerInfoScene::touchBackPressed() {
    playCancelSe();
    for (CEditBox* box : {_nameBox.get(), _commentBox.get()}) {
        ui::EditBox* field = box ? box->getEditBox() : nullptr;
        // A box being edited takes the press: it loses the focus and the scene stays, so leaving
        // needs another press. Either box may be null, hence the test above.
        if (field && field->isEditing()) {
            box->forcusOut();
            return true;
        }
    }
    // The step scene sends what was queued here before the menu shows.
    changeStepSceneWithFadeBlack(getBackSceneID());
    return true;
}
