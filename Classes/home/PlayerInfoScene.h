#pragma once
#include <memory>
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class CEditBox;
class StringLabelList;

// The player's own profile card (7100, back 7000): the handle name changed
// and sent at once, the comment changed and queued, the pages of the title,
// the icon, the partner's name, the appearance, the helper arms and the
// helper units. Entering repairs the card's arms icon to the summoner's look
// and, when both helper arms are gone, puts the hero's worn arms in their
// place; those repairs and the comment go with the step scene on leaving.
class PlayerInfoScene : public GameScene {
public:
    static constexpr int SCENE_ID = 7100;
    static constexpr int BACK_SCENE_ID = 7000;
    static constexpr int TITLE_SCENE_ID = 7120;
    static constexpr int ICON_SCENE_ID = 7130;
    static constexpr int HELPER_UNIT_SCENE_ID = 2900;
    static constexpr int CONFIRM_NAME = 2000;
    static constexpr int NOTICE_EMPTY_NAME = 1000;
    static constexpr int NAME_LIMIT = 8;
    static constexpr int NAME_BOX_LIMIT = 10;
    static constexpr int COMMENT_BOX_LIMIT = 40;
    static constexpr int BUTTON_LAYER = 3;
    static constexpr int CARD_LAYER = 5;
    static constexpr int HELPER_LAYER = 4;
    static constexpr int COMMENT_LAYER = 6;
    static constexpr int NAME_BOX_LAYER = 8;
    static constexpr int NAME_LABEL_LAYER = 9;
    static constexpr int CARD_TAG_BASE = 8;
    static constexpr int NAME_TAG = 1;
    static constexpr int COMMENT_TAG = 5;
    static constexpr const char* NAME_FONT = "HiraKakuProN-W6";

    // The name request: none, sent and awaited, reply handled.
    enum NameRequest { NAME_NONE = 0, NAME_SENT = 1, NAME_DONE = 2 };

    PlayerInfoScene();
    ~PlayerInfoScene() override;

    // --- the rules, kept apart from the drawing
    // An arms icon "1,id,..." takes the summoner's current look; any other
    // profile info comes back unchanged.
    static std::string repairProfileInfo(const std::string& profileInfo, int sex, int hair);
    // Both helper arms gone from the player's arms: the hero's worn arms under
    // key 1, "0" under 2 and 3, stored; true when it changed (the caller
    // queues the update).
    static bool repairHelperArms();
    // Forbidden words are looked for with every ideographic and plain space
    // taken out, as the partner's name input does: "b a d" is "bad".
    static bool hasForbiddenWord(const std::string& text);

    // --- what the buttons and the boxes do
    void startNameEdit();
    // The name box's editing has ended with this text.
    void endNameEdit(const std::string& typed);
    void startCommentEdit();
    void endCommentEdit(const std::string& typed);

    const std::string& getNameLabelText() const { return _nameLabelText; }
    int getNameRequest() const { return _nameRequest; }
    CEditBox* getNameBox() const { return _nameBox.get(); }
    CEditBox* getCommentBox() const { return _commentBox.get(); }
    StringLabelList* getNameLabel() const { return _nameLabel.get(); }
    // The number of buttons the layout's controls made.
    int getButtonCount() const { return _buttonCount; }

    // --- GameScene
    void initConnect() override {}
    void downloadFiles() override {}
    void loadFiles() override {}
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override {}
    bool isCheckConnectResult() const override { return false; }
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void setPlayerInfo();
    void createCommentEditBox();
    void createNameEditBox();
    void setNameLabelText(const std::string& text);
    void restorePendingName();
    void openTitle();
    void openIcon();
    void openPartnerName();
    void openAppearance();
    void openHelperArms(int slot);
    void openHelperUnits();

    std::unique_ptr<CEditBox> _nameBox;
    std::unique_ptr<CEditBox> _commentBox;
    engine::RefPtr<StringLabelList> _nameLabel;
    std::string _nameLabelText;
    int _nameRequest = NAME_NONE;
    int _buttonCount = 0;
};
