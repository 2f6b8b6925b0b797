#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "summon/SummonerArmListBaseScene.h"

class ArmsSellWindowView;
class SpriteButton;
class UserArmsInfo;

// The arms list as a sale list: up to 99 arms picked in order under
// numbered badges, what cannot be sold greyed (with 99 picked, everything
// not picked), the count and the Zod they bring in the sale window. A sale
// passes the Zod cap and rarity checks and the shared list confirmation,
// then leaves the stores at once and goes into the one queued arms sale
// request, which every later sale before the next step joins.
class SummonerArmSellScene : public SummonerArmListBaseScene {
public:
    static constexpr int SCENE_ID = 21340;
    static constexpr int EQUIP_SCENE_ID = 21010;
    static constexpr int MAX_SELECT = 99;
    static constexpr int WINDOW_LAYER = 10;
    static constexpr int SELL_BUTTON_LAYER = 12;
    static constexpr int SORT_FIRST_LAYER = 8;
    static constexpr int SORT_LAST_LAYER = 12;
    static constexpr float EQUIP_X = 464, EQUIP_Y = 170;
    static constexpr float EQUIP_LABEL_SCALE = 0.7f;
    static constexpr const char* SELL_REQUEST_ID = "9uLQCwx2";
    // The sale layout's buttons.
    static constexpr int TAG_SELL = 100;
    static constexpr int TAG_CLEAR = 102;
    static constexpr int TAG_ALL_SELECT = 103;
    // Notices and confirmations.
    static constexpr int NOTICE_NOT_SELECT = 10000;
    static constexpr int NOTICE_SELL_RESULT = 10001;
    static constexpr int CONFIRM_CAUTION = 10002;
    static constexpr int CONFIRM_ZOD_OVER = 10003;
    static constexpr int CONFIRM_RARE = 10006;
    static constexpr int CONFIRM_LAST_CHECK = 10007;
    static constexpr int CONFIRM_ALL_SELECT = 10008;
    static constexpr int CONFIRM_SELL = 10009;
    // The checks of a sale, in order; sold holds until the sale starts again.
    enum CheckState { CHECK_IDLE = 0, CHECK_ZOD = 1, CHECK_RARE = 2, CHECK_NONE = 3, CHECK_CONFIRM = 4, CHECK_SOLD = 5 };
    // A rarity above this outside the exempt series asks first.
    static constexpr int RARE_CONFIRM_ABOVE = 2;
    static constexpr int RARE_EXEMPT_SERIES = 3;
    static constexpr int CAUTION_ASK = 1;

    static SummonerArmSellScene* create() { return new SummonerArmSellScene(); }
    SummonerArmSellScene();
    ~SummonerArmSellScene() override;

    // --- scene
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void updateEvent() override;
    void initSubHeader() override;
    void noticeOK(int id) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- the arms list's operations
    void touchSortFilterBtn() override;
    void touchSummonerArm(int index) override;
    void touchLongSummonerArm(int index) override;
    void onChangeSummoner(int) override { drawCountBatch(); }
    void drawCountBatch() override;
    bool getMaskVisibleFlg(UserArmsInfo* arms) override;
    void onCustomEvent() override;
    bool isDrawSummonerInfo(UserArmsInfo*) override { return false; }
    bool isDispSkillTypeIcon(UserArmsInfo*) override { return false; }

    // --- the sale
    void sellCheck();
    void changeNextState();
    // Some picked arms asks before a sale (caution type 1).
    bool sellUnitNaviCheck() const;
    // Some picked arms is rare (above 2) outside the exempt series.
    bool sellUnitRareCheck() const;
    // The Zod held plus the pick's value passes the cap.
    bool isZodOver() const;
    // Drops favourites from the pick, then shows its count and value.
    void updateSellInfo();
    void allSelect();
    void clearList();
    void sellUnitProcess();
    // The sold arms into the queued sale request, made and queued when none
    // waits; nothing else in the queue is dropped.
    void createConnectRequestList();
    void createEquipButton();
    void touchEquipButton();
    // What the sale layout's buttons do, by tag.
    void touchSellLayoutButton(int tag);

    const engine::RefVector<UserArmsInfo>& getSelectList() const { return _selected; }
    const engine::RefVector<UserArmsInfo>& getSoldList() const { return _sold; }
    UserArmsInfo* getPendingArms() const { return _pending.get(); }
    int getCheckState() const { return _checkState; }
    bool isSold() const { return _soldFlg; }
    int getSoldZod() const { return _soldZod; }
    bool isSelected(const UserArmsInfo* arms) const;
    ArmsSellWindowView* getSellWindow() const { return _window.get(); }
    SpriteButton* getEquipButton() const { return _equipButton.get(); }

private:
    void addSelect(UserArmsInfo* arms);
    void removeSelect(UserArmsInfo* arms);
    // Badges, sale information and thumbnails after the pick changed.
    void refreshSelection();
    void createSellLayoutButtons();
    void openSellConfirm();

    engine::RefVector<UserArmsInfo> _selected;
    engine::RefVector<UserArmsInfo> _sold;
    engine::RefPtr<UserArmsInfo> _pending;
    int _checkState = CHECK_IDLE;
    // A check's dialog is open (or about to be): the checks wait for its answer.
    bool _waitAnswer = false;
    bool _soldFlg = false;
    bool _resultPending = false;
    int _soldZod = 0;
    engine::RefPtr<ArmsSellWindowView> _window;
    engine::RefPtr<SpriteButton> _equipButton;
};
