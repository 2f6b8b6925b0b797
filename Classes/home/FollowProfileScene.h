#pragma once
#include <string>

#include "rules/GameProfileInfo.h"
#include "scene/GameScene.h"

class FriendDetailInfo;
class SpriteButton;

// Another player's profile card with a follow button: a follower (5420), the
// player a friend id search found (5110) or a suggested player (5510). One
// follow procedure with the friend limit and the offer to extend it; the
// screens differ only by their row of the table below.
class FollowProfileScene : public GameScene {
public:
    enum class Kind { Follower, IdSearch, Suggested };
    enum class CardExtra { None, FollowDate, LastLogin };

    struct Screen {
        Kind kind;
        int sceneId;
        const char* layouts[3];     // in loading order
        const char* sheets[2];      // null for none
        int profileArgs[6];         // setProfileInfo: z, layer, helper layer, comment layer, face tag, spare
        int tagBase;                // the card's helper thumbnails are tagBase + 1 ... + 12 on layer 3
        CardExtra extra;
        bool raisedSubHeader;       // the friend counters beside the title; else a plain title
        const char* titleKey;
        bool followOffForFriend;    // a mutual friend cannot be followed again
        int notFoundNotice;         // -1: straight back
        int offerConfirm;           // the friend box extension offer
        int notFollowNotice;        // the limit is reached for good
        bool helperNeedsUnitRecord; // a unit helper opens only with its unit record
        int backSceneId;
    };
    static const Screen& screenOf(Kind kind);

    static constexpr int BUTTON_LAYER = 2;
    static constexpr int CARD_HELPER_LAYER = 3;
    static constexpr int FIRST_HELPER_SLOT = 1;
    static constexpr int LAST_HELPER_SLOT = 12;
    static constexpr int NOTICE_SERVER_MESSAGE = -9998;
    static constexpr int FOLLOWER_LIST_SCENE_ID = 5400;
    static constexpr int FRIEND_LIST_SCENE_ID = 5020;
    static constexpr int PLAYER_SEARCH_SCENE_ID = 5100;
    static constexpr int RANDOM_SEARCH_SCENE_ID = 5500;
    static constexpr int FRIEND_BOX_SCENE_ID = 3320;
    static constexpr const char* FOLLOW_LABEL = "btn_middle_label_makefollow.png";

    // What the follow button does for the counts: send the follow, offer
    // the extension, or refuse.
    enum class FollowStep { Send, OfferExtension, Refuse };
    // friends + followed players against the limit; the level's base limit
    // plus its extension maximum bounds the offer, only with the town open.
    static FollowStep followStep(int count, int limit, bool townOpen, int levelBase, int levelExtMax);

    explicit FollowProfileScene(Kind kind);

    void initConnect() override;
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    bool checkConnectResult() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void noticeOK(int id) override;
    void confirmAnswerYes(int id) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    const Screen& getScreen() const { return _screen; }
    // The card as this screen fills it from the record.
    GameProfileInfo profileOf(const FriendDetailInfo& info) const;
    void follow();
    // The helper behind the card's thumbnail tagBase + slot; false for none.
    bool openHelper(int slot);
    FriendDetailInfo* getDetail() const { return _detail; }
    SpriteButton* getFollowButton() const { return _followButton; }
    bool isFollowSent() const { return _followSent; }
    int getLastNotice() const { return _lastNotice; }

private:
    void leaveAfterFollow();
    void backToList(bool newRequest);
    void changeToRandomSearch(bool newRequest);

    const Screen& _screen;
    FriendDetailInfo* _detail = nullptr;  // held by FriendDetailInfoList
    SpriteButton* _followButton = nullptr;  // held by its layer
    int _lastNotice = -1;
    int _lastYes = -1;
    bool _noticeClosed = false;
    bool _followSent = false;
    bool _followReplied = false;
    bool _followTaken = false;
    bool _refreshSent = false;
    bool _left = false;
};

class FollowerDetailScene : public FollowProfileScene {
public:
    static constexpr int SCENE_ID = 5420;
    static constexpr int CONFIRM_EXTENSION = 10000;
    static constexpr int NOTICE_NOT_FOLLOW = 1003;
    static constexpr int NOTICE_BACK = 1002;
    FollowerDetailScene() : FollowProfileScene(Kind::Follower) {}
};

class FriendIdSearchFriendRequestScene : public FollowProfileScene {
public:
    static constexpr int SCENE_ID = 5110;
    static constexpr int CONFIRM_EXTENSION = 0;
    static constexpr int NOTICE_NOT_FOLLOW = 203;
    static constexpr int NOTICE_NOT_FOUND = 204;
    FriendIdSearchFriendRequestScene() : FollowProfileScene(Kind::IdSearch) {}
};

class FriendRandomSearchFriendRequestScene : public FollowProfileScene {
public:
    static constexpr int SCENE_ID = 5510;
    static constexpr int CONFIRM_EXTENSION = 10000;
    static constexpr int NOTICE_NOT_FOUND = 101;
    static constexpr int NOTICE_NOT_FOLLOW = 104;
    FriendRandomSearchFriendRequestScene() : FollowProfileScene(Kind::Suggested) {}
};

// Announces a finished follow (5410), then the follower list; a server
// message's way back builds it again.
class FollowerConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5410;
    static constexpr int NOTICE_FINISH = 1000;
    static constexpr int NOTICE_BACK = -9998;

    FollowerConnectScene();

    void initConnect() override { setUseConnectScene(true); }
    void initialize() override { clearWorkLayer(); }
    void updateEvent() override;
    void noticeOK(int id) override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}
    bool isNoticeShown() const { return _shown; }

private:
    bool _shown = false;
};
