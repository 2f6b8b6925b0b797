#pragma once
#include <functional>
#include <string>

#include "scene/GameScene.h"
#include "ui/LayerManager.h"

class LayoutControl;
class StringLabelList;

// The title menu (scene id 31) over the title picture. Information mode:
// news, the contact form and the official site, all opened outside the app.
// Restoration mode: the two account transfers (pushed, coming back here) and
// the full re-download: after confirm 306 (Yes) one update shows the wait,
// the next resets the saved versions to 0, deletes the downloaded data and
// opens notice 307, whose OK returns to the title. The back button and the
// back key return to the title.
class TitleInfoScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31;
    static constexpr int CONFIRM_REDOWNLOAD = 306;
    static constexpr int NOTICE_REDOWNLOADED = 307;
    // The account forms of the restoration mode.
    static constexpr int MODEL_CHANGE_TRANSFER_INPUT_SCENE_ID = 102;
    static constexpr int DRAVO_TRANSFER_INPUT_SCENE_ID = 143;
    static constexpr int BANNER_TAG = 305;
    static constexpr int PICTURE_LAYER = LayerManager::LAYER_WORK_FIRST;
    static constexpr int COVER_LAYER = PICTURE_LAYER + 1;
    static constexpr int BUTTON_LAYER = PICTURE_LAYER + 2;
    // The re-download confirm's mask; its window goes one above.
    static constexpr int MASK_LAYER = LayerManager::LAYER_WORK_FIRST + 24;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int COVER_OPACITY = 192;
    static constexpr const char* LAYOUT_PATH = "layout/title/TitleInfo.csv";
    static constexpr const char* BANNER_PATH = "image/ui/title/banner_official.png";
    static constexpr const char* REDOWNLOAD_MASK = "title_info_redownload";
    static constexpr const char* CONTACT_PARAMS = "handle_name,contact_id,Platform";
    static constexpr const char* CONTACT_OPEN_TYPE = "2";
    // The pages on the web site (its address is the setting game.web_url).
    static constexpr const char* NEWS_PATH = "/tv2/news/news.php";
    static constexpr const char* CONTACT_PATH = "/tv2/contact/form.html";
    static constexpr const char* OFFICIAL_PATH = "/tv2/";
    // The system message's box.
    static constexpr int MESSAGE_WINDOW_WIDTH = 540;
    static constexpr int MESSAGE_TEXT_WIDTH = 492;
    static constexpr int MESSAGE_PADDING = 24;

    static TitleInfoScene* create();
    TitleInfoScene();

    // false: information; true: restoration.
    void setParam(bool restoration) { _restoration = restoration; }
    bool isRestorationMode() const { return _restoration; }

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;
    void setLayoutControl(LayoutControl* control) override;

    // The text in the message font on layer + 1, in a system window centred
    // on the screen.
    StringLabelList* systemWindowMsg(const std::string& text, int layer);
    // The web site address with the page path.
    static std::string getWebPageUrl(const char* path);

    bool isRedownloadPending() const { return _redownloadPending; }

private:
    void redownload();
    // The long button of the menu with its label, on the button layer.
    void addLongButton(const LayoutControl& control, const char* label, std::function<void()> action);
    void backToTitle();
    // Pushes the account form with that scene id, coming back here.
    void pushAccountScene(int formId);

    bool _restoration = false;
    bool _redownloadPending = false;
    bool _redownloadConfirmed = false;
    bool _moved = false;
};
