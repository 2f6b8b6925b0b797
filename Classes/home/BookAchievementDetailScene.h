#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/BookMst.h"
#include "scene/GameScene.h"

class BookAchievementListScene;
class SpriteButton;

// The window of one challenge (31030) pushed over the challenge list on
// layers b to b + 4: title, description, progress per condition, state icon
// and reward items, and a receive button that refuses what cannot be
// received before the receipt goes through the connect screen.
class BookAchievementDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31030;
    static constexpr int DEFAULT_LAYER = 73;
    static constexpr int BACK_TAG = 2000;
    static constexpr int RECEIVE_TAG = 2001;
    static constexpr int RESULT_NOTICE = 2002;
    static constexpr int RECEIVE_SE = 21;
    static constexpr int MASK_ALPHA = 180;
    static constexpr float PROGRESS_GAP = 20;
    static constexpr const char* LAYOUT = "layout/book/BookAchievementDetail.csv";

    BookAchievementDetailScene();
    ~BookAchievementDetailScene() override;

    void setParam(BookAchievementListScene* list, int layerBase, BookChallengeMst* challenge);

    void initConnect() override { setUseConnectScene(false); }
    bool isCheckConnectResult() const override { return false; }
    void initSubHeader() override {}
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void noticeOK(int id) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // The receive button's tap.
    void touchReceive();

    // --- what was drawn, also for tests
    struct ProgressView {
        std::string text;
        float right;  // where the text ends
        float width;
    };
    const std::vector<ProgressView>& getProgress() const { return _progress; }
    const std::vector<std::string>& getRewardNames() const { return _rewardNames; }
    SpriteButton* getReceiveButton() const { return _receiveButton.get(); }
    int getLayerBase() const { return _layer; }
    bool isReceiptPending() const { return _receiptPending; }
    int getLastSe() const { return _lastSe; }
    // The refusal last shown, as its text key.
    const std::string& getLastRefusal() const { return _lastRefusal; }

private:
    void drawWindow();
    void drawProgress();
    void updateReceiveButton();
    void leave();

    engine::RefPtr<BookAchievementListScene> _list;
    engine::RefPtr<BookChallengeMst> _challenge;
    engine::RefPtr<BookMst> _book;
    engine::RefPtr<SpriteButton> _receiveButton;
    int _layer = DEFAULT_LAYER;
    std::vector<ProgressView> _progress;
    std::vector<std::string> _rewardNames;
    std::string _lastRefusal;
    bool _receiptPending = false;
    bool _close = false;
    bool _leaving = false;
    int _lastSe = 0;
};
