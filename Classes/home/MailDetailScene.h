#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "home/MailPossessionCheck.h"
#include "player/UserMailInfo.h"
#include "scene/GameScene.h"

class GameSprite;
class MailListScene;
class SpriteButton;
class StringLabel;

// The present box's dialog of one mail (9001, pushed by the list): title,
// sending date, message and contents, and the receive button. The possession
// check runs once when the dialog is set up; a mail whose contents do not
// fit is refused with the list of misfits, one that fits is marked received,
// its receipt queued, and its contents applied on the device one every 0.1 s
// as their marks come in. A mail without contents is received on opening.
// Leaving it by any way applies what is left; closing by back or return also
// hands the receive maps back to the list.
class MailDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 9001;
    static constexpr int TOP_LAYER = 71;
    static constexpr int RECEIVE_TAG = 100;
    static constexpr int RETURN_TAG = 1;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int MARK_Z = 5;
    static constexpr float MAX_GROWTH = 370;
    static constexpr float MARK_STEP = 0.1f;
    static constexpr const char* LAYOUT = "layout/mail/MailDetail.csv";
    static constexpr const char* MESSAGE_LAYOUT = "layout/mail/MailDetailMessage.csv";
    static constexpr const char* PRESENT_LAYOUT = "layout/mail/MailDetailPresent.csv";

    MailDetailScene();
    ~MailDetailScene() override;

    // The list that opened it, the mail and the first of its four layers.
    void setParam(MailListScene* list, uint64_t mailId, int firstLayer);
    void setReceiveMap(const MailReceiveMaps& maps) { _maps = maps; }

    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // The receive button's tap.
    void touchReceive();
    // The refusal notice's text for the check's misfits.
    std::string refusalText() const;

    // --- what was built, also for tests
    UserMailInfo* getMail() const { return _mail.get(); }
    const std::vector<GetMailInfo_t>& getContents() const { return _contents; }
    const MailPossessionCheck::Result& getCheck() const { return _check; }
    const MailReceiveMaps& getReceiveMaps() const { return _maps; }
    int getAppliedCount() const { return _nextContent; }
    SpriteButton* getReceiveButton() const { return _receiveButton.get(); }
    const engine::RefVector<GameSprite>& getMarks() const { return _marks; }
    const engine::RefVector<StringLabel>& getNameLabels() const { return _nameLabels; }
    // The contents' growth of the dialog (g).
    float getGrowth() const { return _growth; }
    int getFirstLayer() const { return _layer; }

private:
    // Marks the mail received and queues its receipt.
    void markReceived();
    void applyNextContent();
    // Applies the contents whose marks have not come in yet.
    void applyRest();
    void drawDialog();
    void handBack();

    engine::RefPtr<MailListScene> _list;
    engine::RefPtr<UserMailInfo> _mail;
    int _layer = 73;
    std::vector<GetMailInfo_t> _contents;
    MailPossessionCheck::Result _check;
    MailReceiveMaps _maps;
    engine::RefPtr<SpriteButton> _receiveButton;
    engine::RefVector<GameSprite> _marks;
    engine::RefVector<StringLabel> _nameLabels;
    int _nextContent = 0;
    float _growth = 0;
    bool _handedBack = false;
    bool _receiving = false;
};
