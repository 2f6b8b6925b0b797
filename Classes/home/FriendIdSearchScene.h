#pragma once
#include <memory>
#include <string>

#include "base/Types.h"
#include "scene/GameScene.h"

class CEditBox;

// The player search (5100, back to the friend top): the user's own friend
// id, copied to the clipboard by a tap; a box for another player's friend id
// that opens that player's profile (5110); the way to the random search,
// checked against the mutual friends' limit. It sends no request itself.
class FriendIdSearchScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5100;
    static constexpr int BACK_SCENE_ID = 5000;
    static constexpr int RESULT_SCENE_ID = 5110;
    static constexpr int RANDOM_SEARCH_SCENE_ID = 5500;
    static constexpr int FRIEND_LIST_SCENE_ID = 5020;
    static constexpr int FRIEND_BOX_SCENE_ID = 3320;
    static constexpr int LAYER = 2;
    static constexpr int NOTICE_EMPTY = 100;
    static constexpr int NOTICE_NOT_FOLLOW = 101;
    static constexpr int NOTICE_OWN_ID = 102;
    static constexpr int CONFIRM_EXTENSION = 103;
    static constexpr int MAX_ID_LENGTH = 9;
    static constexpr const char* BOLD_FONT = "HiraKakuProN-W6";

    // What the search does with the box's text.
    enum class SearchStep { Empty, OwnId, Open };
    static SearchStep searchStep(const std::string& text, const std::string& ownId);
    // What the random search button does: open it, offer the extension or refuse.
    enum class RandomStep { Open, OfferExtension, Refuse };
    static RandomStep randomStep(int mutualFriends, int limit, int levelBase, int levelExtMax);

    FriendIdSearchScene();
    ~FriendIdSearchScene() override;

    void initSubHeader() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }

    void copyOwnId();
    // The search with the text typed (or given, without a box).
    void search(const std::string& text);
    void search();
    void openRandomSearch();
    CEditBox* getIdBox() const { return _idBox.get(); }

private:
    std::unique_ptr<CEditBox> _idBox;
    engine::Rect _ownIdArea;
    bool _hasOwnIdArea = false;
};
