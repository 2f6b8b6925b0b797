#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/SphereListBaseScene.h"

class BitmapLabelEx;

// The sphere sell list (scene id 8620): in browse mode a touch sells one
// sphere through the sell pop-up; a long touch switches to the select mode,
// where up to 99 spheres are picked, warned about last in first out and sold
// together: the stores change at once and one ItemSphereSellRequest per sale
// is queued for the step scene.
class SphereSellScene : public SphereListBaseScene {
public:
    static constexpr int SCENE_ID = 8620;
    static constexpr int SELL_MAX = 99;
    static constexpr int SELL_LAYER = 7;
    static constexpr float FRAME_HIDDEN_Y = 200;
    static constexpr float LIST_BUTTON_X = 464;
    static constexpr float LIST_BUTTON_Y = 170;
    static constexpr int BADGE_Z = 100;
    static constexpr float BADGE_DX = 92;
    static constexpr int SELECT_MARGIN = 183;
    static constexpr int BROWSE_MARGIN = 50;
    static constexpr int COST_KIND_SPHERE = 21;
    enum { CONFIRM_SELL = 1, CONFIRM_WARN = 2 };
    enum { NOTICE_REFUSED = 10, NOTICE_EMPTY = 11, NOTICE_RESULT = 12 };
    static constexpr const char* LAYOUT_FRAME = "layout/common/CommonSellFrame.csv";
    static constexpr const char* NUM_FONT = "font/common_num16_font.fnt";
    static constexpr const char* NUM_FONT_IMAGE = "font/common_num16_font.png";
    static constexpr const char* CANCEL_SOUND = "vq301_se_cancel.mp3";
    static constexpr const char* SOLD_SOUND = "vq305_se_create.mp3";

    SphereSellScene();
    ~SphereSellScene() override;

    // --- own slots, in this order
    virtual void drawSellFrame();
    virtual void updateSellInfo();
    virtual int getSellPrice() const;
    virtual void addCostInfo();
    virtual void checkWarnCondition();
    virtual void sendTo() {}

    void drawOperationBtn();
    void updateOperationBtn();
    void touchSellBtn();
    void executeWarnConfilrm();
    void decideScrollLength();
    void changeMode();
    void allSelect();
    void clearSelectBadge();
    void updateDisplayBeforeConnect();
    // The buttons' actions, also for tests.
    void touchAllSelectBtn();
    void touchSellButton();

    // Rows x cell height less the area, plus the mode's margin; the
    // filter-release cell is already one of the entries.
    static float scrollLength(int entries, float cellHeight, float areaHeight, bool selectMode);
    static int sellValueOf(const UserSphereInfo* sphere);

    // --- list slots
    void onInitialize() override;
    void initSubHeader() override;
    bool getMaskVisibleFlg(UserSphereInfo* entry) override;
    void drawCountBadge() override;
    void changeScrollArea() override { decideScrollLength(); }
    void onChangeSortFilterScene() override { clearSelectBadge(); }
    void touchItemThum(int index) override;
    void touchLongItemThum(int index) override;

    // --- scene
    void updateEvent() override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // --- state, also for tests
    const Entries& getSelection() const { return _selection; }
    bool isSelectMode() const { return _selectMode; }
    int getSoldZod() const { return _soldZod; }
    bool isSold() const { return _sold; }
    size_t getWarnCount() const { return _warnings.size(); }
    float getScrollLength() const { return _scrollLength; }
    SpriteButton* getSellButton() const { return _sellButton.get(); }
    SpriteButton* getAllSelectButton() const { return _allSelectButton.get(); }
    SpriteButton* getListButton() const { return _listButton.get(); }
    bool isSelected(const UserSphereInfo* entry) const;
    int getBadgeNumber(int index) const;

private:
    UserSphereInfo* entryAt(int index) const;
    void refreshSelection();
    std::vector<UserSphereInfo*> selectionList() const;

    Entries _selection;
    bool _selectMode = false;
    int _soldZod = 0;
    bool _sold = false;
    float _scrollLength = 0;
    // Steps run last in first out: the last pushed is asked first.
    std::vector<std::function<void()>> _warnings;
    std::vector<int> _badgeIndex;
    engine::RefPtr<SpriteButton> _sellButton;
    engine::RefPtr<SpriteButton> _allSelectButton;
    engine::RefPtr<SpriteButton> _listButton;
    engine::RefPtr<BitmapLabelEx> _countLabel;
    engine::RefPtr<BitmapLabelEx> _zodLabel;
};
