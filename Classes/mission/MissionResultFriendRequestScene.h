#pragma once
#include <string>

#include "base/Ref.h"
#include "mission/MissionResultBaseScene.h"

class FriendInfo;
class SpriteVariableButton;

// The result step offering a friend request to the helper's owner (11500):
// their profile card with the helper units, a follow button and a next
// button. The follow is reported done only once the server took it; a
// refused one leaves the step with both buttons to try again or go on.
class MissionResultFriendRequestScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11500;
    static constexpr int NOTICE_FOLLOW_FINISH = 1001;
    static constexpr int CONFIRM_FRIEND_FULL = 6;
    static constexpr int FRIEND_BOX_SCENE = 3320;
    static constexpr int BUTTON_LAYER = 20;
    static constexpr int CARD_LAYER = 21;
    static constexpr int HELPER_TAG_BASE = 4;
    static constexpr const char* COMMON_LAYOUT = "layout/mission/MissionResultCommonCampus.csv";
    static constexpr const char* LAYOUT = "layout/mission/MissionResultFriendRequest.csv";
    static constexpr const char* PROFILE_LAYOUT = "layout/playerinfo/PlayerInfo_Common.csv";
    static constexpr const char* DETAIL_LAYOUT = "layout/friend/FriendDetail.csv";
    static constexpr const char* REIN_LAYOUT = "layout/playerinfo/PlayerReinInfo.csv";
    static constexpr const char* TOUCH_RECT = "result_touch_rect";

    MissionResultFriendRequestScene();
    ~MissionResultFriendRequestScene() override;

    void initSubHeader() override {}
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;
    void noticeOK(int id) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    bool checkConnectResult() override;

    // The helper's friend record at the current friend-request index, taken
    // only when both its friend id and its friend type match; else null.
    static FriendInfo* findHelperFriend();
    // The follow button: the target stored, the request sent, the helper
    // list queued for the next step scene.
    void touchFollow();
    // The next button.
    void touchNext();
    // The detail of the helper in card slot 1 to 12; false when nothing opens.
    bool openHelperDetail(int slot);

    // --- what the tests and the host read
    FriendInfo* getFriend() const { return _friend.get(); }
    bool isOfferShown() const { return _offerShown; }
    bool isFollowSent() const { return _followSent; }
    SpriteVariableButton* getFollowButton() const { return _followButton.get(); }
    SpriteVariableButton* getNextButton() const { return _nextButton.get(); }

private:
    void setButtonsEnabled(bool on);
    void updateFollow();

    engine::RefPtr<FriendInfo> _friend;
    engine::RefPtr<SpriteVariableButton> _followButton;
    engine::RefPtr<SpriteVariableButton> _nextButton;
    bool _offerShown = false;
    bool _followSent = false;
    bool _followReplied = false;
    bool _followTaken = false;
    bool _helperListQueued = false;
    std::string _followRequestId;
};
