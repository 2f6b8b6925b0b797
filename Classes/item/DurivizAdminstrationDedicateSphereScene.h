#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/SphereListBaseScene.h"

class BitmapLabelEx;
class PointExchangeMst;

// The sphere dedication (scene id 30112): up to 99 spheres are chosen,
// warned about last in first out and given for achievement points. The
// stores change at once; each dedication queues its own point exchange
// request, carrying its points and its cost entries.
class DurivizAdminstrationDedicateSphereScene : public SphereListBaseScene {
public:
    static constexpr int SCENE_ID = DEDICATION_SCENE_ID;
    static constexpr int BACK_ID = 30110;
    static constexpr int SELECT_MAX = 99;
    static constexpr int FRAME_LAYER = 7;
    static constexpr int BADGE_Z = 1001;
    static constexpr float BADGE_DX = 92;
    static constexpr int COUNTER_ID = 203;
    static constexpr int TARGET_TYPE = 21;
    static constexpr int COST_KIND = 21;
    static constexpr int EXCHANGE_TYPE = 33;
    static constexpr int MASK_LAYER = 73;
    static constexpr int MASK_ALPHA = 180;
    static constexpr float READOUT_GAP = 10;
    enum { CONFIRM_DELIVERY = 1, CONFIRM_WARN = 2 };
    enum { NOTICE_REFUSED = 10, NOTICE_EMPTY = 11, NOTICE_RESULT = 0, NOTICE_LIMIT = 12 };
    static constexpr const char* LAYOUT_FRAME = "layout/duriviz/DurivizAdminDedicateFrame.csv";
    static constexpr const char* MASK_NAME = "dedicate_sphere_mask";
    static constexpr const char* NUM_FONT = "font/common_num16_font.fnt";
    static constexpr const char* NUM_FONT_IMAGE = "font/common_num16_font.png";
    static constexpr const char* CANCEL_SOUND = "vq301_se_cancel.mp3";
    static constexpr const char* CREATE_SOUND = "vq305_se_create.mp3";

    DurivizAdminstrationDedicateSphereScene();
    ~DurivizAdminstrationDedicateSphereScene() override;

    // --- own slots, in this order
    virtual void drawSellFrame();
    virtual void updateSellInfo();
    virtual void checkWarnCondition();

    // The points of the chosen spheres; of one sphere (0 without a row of
    // counter 203 or with a row earning another type).
    int getSellPrice() const;
    static int pointsOf(const UserSphereInfo* sphere);
    void executeWarnConfilrm();
    void updateDisplayBeforeConnect();
    void touchDeliveryBtn();
    void allSelect();
    void touchRemoveAllBtn();
    void drawOperationBtn();
    void updateOperationBtn();
    // The buttons' actions, also for tests.
    void touchDeliveryButton();
    void touchSelectButton();

    // --- list slots
    void onInitialize() override;
    void initSubHeader() override;
    bool getMaskVisibleFlg(UserSphereInfo* entry) override;
    void drawCountBadge() override;
    void onChangeSortFilterScene() override { touchRemoveAllBtn(); }
    void touchItemThum(int index) override;
    void touchLongItemThum(int index) override;

    // --- scene
    void onSceneVisible() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // --- state, also for tests
    const Entries& getSelection() const { return _selection; }
    bool isSelected(const UserSphereInfo* entry) const;
    int getBadgeNumber(int index) const;
    size_t getWarnCount() const { return _warnings.size(); }
    int getDedicatedPoints() const { return _points; }
    bool isResultPending() const { return _dedicated; }
    SpriteButton* getDeliveryButton() const { return _deliveryButton.get(); }
    SpriteButton* getSelectButton() const { return _selectButton.get(); }
    std::string getNumberText(int which) const;
    int getLimit() const;
    int getDedicated() const;

private:
    UserSphereInfo* entryAt(int index) const;
    void refreshSelection();
    void drawReadout();
    void dropFavourites();

    Entries _selection;
    std::vector<std::function<void()>> _warnings;
    std::vector<int> _badgeIndex;
    int _points = 0;
    bool _dedicated = false;
    bool _pushedOver = false;
    engine::RefPtr<SpriteButton> _deliveryButton;
    engine::RefPtr<SpriteButton> _selectButton;
    engine::RefPtr<BitmapLabelEx> _countLabel;
    engine::RefPtr<BitmapLabelEx> _pointLabel;
    engine::RefPtr<BitmapLabelEx> _limitLabel;
    std::vector<engine::RefPtr<engine::Node>> _readout;
};
