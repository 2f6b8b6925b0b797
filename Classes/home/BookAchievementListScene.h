#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/BookMst.h"
#include "scene/GameScene.h"

class GameSprite;
class SSAnime;

// The challenges of one achievement book (31020, back to the book list):
// rows of plate, number, title, description, first reward and state icon;
// receive-all through the connect screen; a row opens the challenge's
// detail. Entering marks the book seen, and the first visit with the
// completion reward waiting plays the kind's completion animation, once per
// device.
class BookAchievementListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31020;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int ROW_LAYER = 2;
    static constexpr int BUTTON_LAYER = 3;
    static constexpr int EFFECT_LAYER = 73;
    static constexpr int DETAIL_LAYER = 74;
    static constexpr int RECEIVE_ALL_TAG = 1;
    static constexpr int PLATE_TAG_BASE = 1000;
    static constexpr int NOTICE_ID = 1001;
    static constexpr int COMPLETE_SE = 22;
    static constexpr int MASK_ALPHA = 180;
    static constexpr const char* LAYOUT = "layout/book/BookAchievementList.csv";
    static constexpr const char* EFFECT_MASK = "book_complete_mask";

    BookAchievementListScene();
    ~BookAchievementListScene() override;

    void setParam(BookMst* book);

    void initConnect() override { setUseConnectScene(false); }
    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // The receive-all button's tap.
    void touchReceiveAll();
    // Opens the detail of challenge i.
    void openDetail(int i);
    // Dims the screen and plays the kind's completion animation.
    void playEffect(int bookTypeId);
    void removeEffect();
    // Asked by the detail after its receipt.
    void setRedraw() { _redraw = true; }

    // --- state, also for tests
    BookMst* getBook() const { return _book.get(); }
    const std::vector<engine::RefPtr<BookChallengeMst>>& getChallenges() const { return _challenges; }
    bool isSubScreenOpen() const { return _subOpen; }
    bool isReceiptPending() const { return _receiptPending; }
    bool isRedraw() const { return _redraw; }
    bool isEffectShowing() const { return _effectShowing; }
    const std::string& getEffectAnimation() const { return _effectAnimation; }
    int getLastSe() const { return _lastSe; }
    bool isLongSubHeader() const { return _longSubHeader; }
    // Row texts as drawn, by row.
    struct RowView {
        std::string description;
        std::string rewardName;
        std::string stateFrame;
    };
    const std::vector<RowView>& getRows() const { return _rows; }

private:
    void drawRows();
    void drawRow(int i);
    void drawScroll();

    engine::RefPtr<BookMst> _book;
    std::vector<engine::RefPtr<BookChallengeMst>> _challenges;
    std::vector<RowView> _rows;
    engine::RefPtr<SSAnime> _effect;
    std::string _effectAnimation;
    bool _effectShowing = false;
    bool _subOpen = false;
    bool _receiptPending = false;
    bool _redraw = false;
    bool _longSubHeader = false;
    bool _leaving = false;
    int _lastSe = 0;
};

// Sends one BookReceiptRequest with its three values as soon as it enters,
// and pops itself on its first frame after the reply (31040).
class BookConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31040;

    BookConnectScene();

    void setParam(int a, int b, int c) {
        _a = a;
        _b = b;
        _c = c;
    }
    void initConnect() override;
    void initialize() override {}
    void initSubHeader() override {}
    void updateEvent() override;
    bool isCheckConnectResult() const override { return true; }
    bool touchBackPressed() override { return true; }

private:
    int _a = 0, _b = 0, _c = 0;
    bool _popped = false;
};
