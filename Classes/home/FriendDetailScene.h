#pragma once
#include <string>

#include "scene/GameScene.h"

class FriendDetailInfo;
class SpriteButton;

// The detail of a friend or followed player (5010, back to 5020): looked up
// by the selected friend id; the unfollow confirmation, the unfollow itself
// and the way back to the list once a request has finished; notice 201 when
// the server did not return the player.
// Least form: does not yet draw the profile card or its helper thumbnails.
class FriendDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5010;
    static constexpr int LIST_SCENE_ID = 5020;
    static constexpr int CONFIRM_UNFOLLOW = 200;
    static constexpr int NOTICE_NOT_FOUND = 201;

    // The text key of the unfollow confirmation for a friend type.
    static const char* unfollowTextKey(int friendType) {
        return friendType == 1 ? "MUTUAL_FOLLOW_CANCEL_TEXT" : "FOLLOW_CANCEL_TEXT";
    }
    // The user unit id of the card's thumbnail with tag 1000 + k: the
    // summoner of slot 1 or 2, the helper of slot 10 and on, none ("") for
    // slots 3 to 9, an empty slot and any other tag.
    static std::string helperUserUnitId(const FriendDetailInfo& info, int tag);

    FriendDetailScene();

    void initConnect() override;
    void initialize() override;
    // The unfollow ("btn7", off while the player is a favourite) and
    // favourite ("btn8") buttons, made only for a player the server returned.
    void setLayoutControl(LayoutControl* control) override;
    void exitSceneConnect() override;
    void confirmAnswerYes(int id) override;
    void noticeOK(int id) override;
    bool touchBackPressed() override;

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
