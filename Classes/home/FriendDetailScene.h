#pragma once
#include <string>

#include "rules/GameProfileInfo.h"
#include "scene/GameScene.h"

class FriendDetailInfo;
class SpriteButton;

// The detail of a friend or followed player (5010, back to 5020): looked up
// by the selected friend id; the unfollow confirmation, the unfollow itself
// and the way back to the list once a request has finished; notice 201 when
// the server did not return the player; the player's profile card, whose
// helper thumbnails open the helpers' unit details.
class FriendDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5010;
    static constexpr int LIST_SCENE_ID = 5020;
    static constexpr int CONFIRM_UNFOLLOW = 200;
    static constexpr int NOTICE_NOT_FOUND = 201;
    static constexpr int CARD_LAYER = 3;
    static constexpr int HELPER_LAYER = 4;
    static constexpr int CARD_TAG_BASE = 1000;
    static constexpr int FIRST_HELPER_SLOT = 1;
    static constexpr int LAST_HELPER_SLOT = 12;
    static constexpr const char* TITLE_KEY = "FRIEND_DETAIL_TITLE";

    // The text key of the unfollow confirmation for a friend type.
    static const char* unfollowTextKey(int friendType) {
        return friendType == 1 ? "MUTUAL_FOLLOW_CANCEL_TEXT" : "FOLLOW_CANCEL_TEXT";
    }
    // The user unit id of the card's thumbnail with tag 1000 + k: the
    // summoner of slot 1 or 2, the helper of slot 10 and on, none ("") for
    // slots 3 to 9, an empty slot and any other tag.
    static std::string helperUserUnitId(const FriendDetailInfo& info, int tag) {
        return helperUserUnitIdOfSlot(info, tag - CARD_TAG_BASE);
    }
    // The same by the card's slot (1 to 12).
    static std::string helperUserUnitIdOfSlot(const FriendDetailInfo& info, int slot);

    FriendDetailScene();

    void initConnect() override;
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    // The unfollow ("btn7", off while the player is a favourite) and
    // favourite ("btn8") buttons, made only for a player the server returned.
    void setLayoutControl(LayoutControl* control) override;
    void exitSceneConnect() override;
    void confirmAnswerYes(int id) override;
    void noticeOK(int id) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;

    // The card of the player as the detail record describes it.
    static GameProfileInfo profileOf(const FriendDetailInfo& info);
    // The unit detail of the helper behind the card's thumbnail 1000 + slot;
    // false (nothing opened) for a slot without one.
    bool openHelper(int slot);

    // The player's name goes to the text as the parameter "name", escaped:
    // another player's name never adds tags to the dialog.
    void askUnfollow();
    // The favourite mark switched on the server for the player.
    void toggleFavorite();
    FriendDetailInfo* getDetail() const { return _detail; }
    void setDetail(FriendDetailInfo* detail) { _detail = detail; }
    SpriteButton* getUnfollowButton() const { return _unfollow; }
    SpriteButton* getFavoriteButton() const { return _favorite; }
    static constexpr int BUTTON_LAYER = 3;
    bool isRequestSent() const { return _requestSent; }

private:
    FriendDetailInfo* _detail = nullptr;  // held by FriendDetailInfoList
    bool _requestSent = false;
    SpriteButton* _unfollow = nullptr;  // held by its layer
    SpriteButton* _favorite = nullptr;
};

// Takes the favourite mark off the selected friend (5011), then opens the
// friend's detail; a server message's way back sends it again.
class FriendDetailConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5011;
    static constexpr int NOTICE_BACK = -9998;

    FriendDetailConnectScene();

    void initConnect() override;
    void initialize() override { clearWorkLayer(); }
    void updateEvent() override;
    void noticeOK(int id) override;
    bool isCheckConnectResult() const override { return true; }
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}
    bool isLeft() const { return _left; }

private:
    bool _left = false;
};
