/*
 * Builds a menu from the named controls of a layout and carries out what its buttons ask for.
 * _restoration picks one of two button sets and must be set before the layout is read. Button
 * handlers open web pages, push an account form or raise a confirm, whose answer sets a flag that
 * updateEvent works off over two updates. The back button, the back key and the final notice all
 * leave through backToTitle, where _moved lets the change happen once.
 */
#include "startup/TitleInfoScene.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "core/Touch.h"
#include "master/DataMstManager.h"
#include "master/ResourceVersionMstList.h"
#include "master/SystemMst.h"
#include "master/VersionInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "lib/cri/FileManager.h"
#include "scene/SceneUtils.h"
#include "ui/LayerManager.h"
#include "startup/TitleScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
const char* kTag = "TitleInfoScene";
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr int kAlignTopLeft = 1;
constexpr const char* kMessageFont = "HiraKakuProN-W6";
constexpr const char* kLongButton = "btn_long1.png";
constexpr const char* kLongButtonPressed = "btn_long2.png";
}  // namespace

// Scenes autorelease themselves when built.
TitleInfoScene* TitleInfoScene::create() { return new TitleInfoScene(); }

TitleInfoScene::TitleInfoScene() {
    setName("TitleInfoScene");
    setMySceneID(SCENE_ID);
}

std::string TitleInfoScene::getWebPageUrl(const char* path) {
    // The page paths begin with a slash, so trailing ones are dropped here: a setting ending in
    // "//" still gives a single slash before "tv2". An empty setting yields the bare path.
    std::string base = Settings::shared().get("game.web_url");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

void TitleInfoScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    loadLayout(LAYOUT_PATH);
}

// The label picture is passed twice, for the normal and the pressed look, so only the button
// behind it changes.
void TitleInfoScene::addLongButton(const LayoutControl& control, const char* label, std::function<void()> action) {
    SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, control.rect.origin.x, control.rect.origin.y, kLongButton,
                                            label, kLongButtonPressed, label, std::move(action));
}

// Handles one control by its name. The background and the back button belong to both modes; the
// other names count in one mode only, and a name that does not fit the current mode draws nothing.
void TitleInfoScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    if (name == "title_bg") {
        LayerManager* layers = LayerManager::getInstance();
        // A picture that cannot be loaded is left out, and the rest of the menu is still built.
        if (GameSprite* picture = FileManager::shared()->createSpriteFromCpk(TitleScene::PICTURE_PATH)) {
            picture->setAnchorPoint(Vec2(0.5f, 0.5f));
            picture->setPosition(Vec2(getGameCanvasWidth() / 2, getGameCanvasHeight() / 2));
            layers->addChild(PICTURE_LAYER, 0, picture);
        }
        if (GameSprite* logo = FileManager::shared()->createSpriteFromCpk(TitleScene::PRODUCT_LOGO_PATH)) {
            logo->setAnchorPoint(Vec2(0.5f, 1.0f));
            // The anchor is the top centre, so the logo hangs down from this point, which is given
            // in UI coordinates and converted.
            logo->setPosition(Coord::UItoCCS(Vec2(getGameCanvasWidth() / 2, 200)));
            layers->addChild(PICTURE_LAYER, 0, logo);
        }
        // The cover lies one layer above the picture and one below the buttons, so it darkens the
        // picture and not the menu.
        GraphicUtils::fillRect(COVER_LAYER, getScreenStartX(), getScreenStartY(), getScreenWidth(), getScreenHeight(),
                               kBlack, 150, COVER_OPACITY);
    } else if (name == "back_btn") {
        SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, x, y, "btn_back1.png", "btn_back_label.png",
                                                "btn_back2.png", "btn_back_label.png", [this] { touchBackPressed(); });
    } else if (!_restoration) {
        if (name == "notice_btn") {
            addLongButton(*control, "btn_long_label_notice.png", [] {
                playOkSe();
                CommonUtils::openUrl(getWebPageUrl(NEWS_PATH));
            });
        } else if (name == "contact_btn") {
            addLongButton(*control, "btn_long_label_contact.png", [this] {
                playOkSe();
                // Held by a RefPtr for the length of the handler, so the record is released when
                // the handler ends.
                RefPtr<UrlMst> record = adoptRef(new UrlMst());
                record->setUrl(getWebPageUrl(CONTACT_PATH));
                record->setParam(CONTACT_PARAMS);
                record->setOpenType(CONTACT_OPEN_TYPE);
                openUrlMst(record.get());
            });
        } else if (name == "official_banner") {
            GameSprite* banner =
                GraphicUtils::drawGameSprite(BUTTON_LAYER, getTextureForResource(BANNER_PATH), x, y, 0);
            // This is a plain sprite without a handler of its own; the tag is how onTouchEnded
            // recognises a touch on it.
            if (banner) banner->setTag(BANNER_TAG);
        }
    } else if (name == "dravoaccount_btn") {
        addLongButton(*control, "btn_long_label_dravoaccount_lnheriting.png", [this] {
            playOkSe();
            // The user id and the account texts are emptied before the form is pushed, so it does
            // not open on values left from earlier. The other transfer below empties the user id
            // alone.
            UserInfo::shared()->setUserID("");
            UserDravoAccountInfo::shared()->clearAccountTexts();
            pushAccountScene(DRAVO_TRANSFER_INPUT_SCENE_ID);
        });
    } else if (name == "inheriting_btn") {
        addLongButton(*control, "btn_long_label_lnheritingchord.png", [this] {
            playOkSe();
            UserInfo::shared()->setUserID("");
            pushAccountScene(MODEL_CHANGE_TRANSFER_INPUT_SCENE_ID);
        });
    } else if (name == "downloadagain_btn") {
        addLongButton(*control, "btn_long_label_downloadagain.png", [this] {
            playOkSe();
            // The mask goes up before the confirm and is taken down by confirmAnswerNo. After Yes
            // it stays, under the wait message and the notice, until the screen is left.
            setMask(REDOWNLOAD_MASK, MASK_LAYER, MASK_OPACITY);
            changeConfirmScene(CONFIRM_REDOWNLOAD, "", getText("REDOWNLOAD_CONFIRM_MESSAGE"), false);
        });
    }
}

void TitleInfoScene::pushAccountScene(int formId) {
    // Two quick taps, or a tap after the way out was chosen, must not push a form on top of a
    // change already going on. _moved is not set here, because the player comes back to this menu.
    if (_moved || isChangePending()) return;
    GameScene* form = SceneUtils::getGameScene(formId);
    if (!form) {
        ENGINE_LOGE(kTag, "no account form for scene id %d: registerAccountScenes() not called", formId);
        return;
    }
    // As the form's own setParam: pushed, its back pops here; this id is its way back otherwise.
    form->setBackSceneID(SCENE_ID);
    pushScene(form, false);
}

void TitleInfoScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The banner exists in information mode only, and after _moved is set a late touch no longer
    // opens the page.
    if (!_restoration && !_moved && isTouchTag(touch, BUTTON_LAYER, BANNER_TAG))
        CommonUtils::openUrl(getWebPageUrl(OFFICIAL_PATH));
}

void TitleInfoScene::confirmAnswerYes(int id) {
    // Only notes the answer; the work is left to updateEvent, so it does not run inside the
    // confirm's own callback.
    if (id == CONFIRM_REDOWNLOAD) _redownloadConfirmed = true;
}

void TitleInfoScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_REDOWNLOAD) removeMask(MASK_LAYER);
}

void TitleInfoScene::updateEvent() {
    if (_redownloadConfirmed) {
        // This update shows the wait; the work runs on the next.
        systemWindowMsg(getText("REDOWNLOAD_CONFIRM_PLAY"), MASK_LAYER);
        _redownloadPending = true;
        _redownloadConfirmed = false;
        // Returning here lets the message reach the screen. Going straight on would run the whole
        // job in this same update, before the text could be drawn.
        return;
    }
    if (_redownloadPending) {
        redownload();
        // Removes the wait message, which systemWindowMsg drew one layer above the mask, before
        // the notice opens. The mask itself is not touched.
        clearLayer(MASK_LAYER + 1);
        changeNoticeScene(NOTICE_REDOWNLOADED, getText("REDOWNLOAD_CONFIRM_OK_MESSAGE"), false, "");
        _redownloadPending = false;
    }
}

// Draws the text first and the window second, because the window's height follows from the height
// of the wrapped text.
StringLabelList* TitleInfoScene::systemWindowMsg(const std::string& text, int layer) {
    UserFontSetting* fonts = UserFontSetting::shared();
    fonts->setFontName(kMessageFont);
    StringLabelList* label = GraphicUtils::drawString(layer + 1, text, 0, 0, MESSAGE_TEXT_WIDTH, -1, kWhite,
                                                      kAlignTopLeft, 26, 8, true, true, 10);
    // The font setting is shared, so it is put back at once; strings drawn later would otherwise
    // use the message font.
    fonts->resetFont();
    const int h = label->getStringHeight();
    // The text starts 24 below the window's top, which leaves 36 of these 60 under it. Across, 492
    // of text and 24 on each side make up the 540 of the window.
    const int windowHeight = h + 60;
    // On a 640 by 960 screen with text 100 high, the window is 160 high at x 50, y 400, and the
    // text moves to 74, 424.
    const int x = (getScreenWidth() - MESSAGE_WINDOW_WIDTH) / 2;
    const int y = (getScreenHeight() - windowHeight) / 2;
    GraphicUtils::drawSystemWindow(layer + 1, x, y, MESSAGE_WINDOW_WIDTH, windowHeight, false);
    label->setBasePosition(x + MESSAGE_PADDING, y + MESSAGE_PADDING);
    return label;
}

void TitleInfoScene::redownload() {
    // Every table again at the version saved for it (the store keeps them).
    VersionInfoList::shared()->removeAllObjects();
    DataMstManager::shared()->entryMstDataLoader();
    LocalSaveData* save = LocalSaveData::shared();
    save->loadMstFileVersions();
    // Both parent versions are set to 0 before the two saves below, which take no value and so
    // depend on what was set beforehand.
    VersionInfoList::shared()->setParentMstVersion(0);
    ResourceVersionMstList::shared()->setParentResourceVersion(0);
    save->saveParentMstVersion();
    save->saveParentResourceVersion();
    // The notice says everything is fetched again: so it must be gone.
    CommonUtils::deleteCache();
    ENGINE_LOGI(kTag, "re-download: saved versions reset, downloaded files deleted");
}

void TitleInfoScene::noticeOK(int id) {
    // Other notices belong to the base class and are passed on to it.
    if (id == NOTICE_REDOWNLOADED) {
        backToTitle();
        return;
    }
    GameScene::noticeOK(id);
}

void TitleInfoScene::backToTitle() {
    if (_moved) return;
    // Set before the change, so that a call arriving in the meantime from the button, the key or
    // the notice returns at once.
    _moved = true;
    moveTitleScene();
}

bool TitleInfoScene::touchBackPressed() {
    // A repeated press counts as handled but plays no second sound.
    if (_moved) return true;
    playCancelSe();
    backToTitle();
    return true;
}

void TitleInfoScene::onTouchAndroidBackKey() {
    // The key is ignored while a connection is open. It goes to backToTitle directly, so unlike
    // the button it makes no cancel sound.
    if (!isConnect()) backToTitle();
}

void TitleInfoScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // On the first showing the layers are cleared of what an earlier screen left there. When a
    // pushed form returns here the scene is already initialised, and clearing would remove its own
    // buttons.
    if (isInitialized()) return;
    for (int layer : {PICTURE_LAYER, COVER_LAYER, BUTTON_LAYER, MASK_LAYER, MASK_LAYER + 1}) clearLayer(layer);
}
