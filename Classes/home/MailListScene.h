#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "player/UserMailInfo.h"
#include "home/MailPossessionCheck.h"
#include "scene/GameScene.h"

class CScale9GameSprite;

// The present box (9000): the mails the server holds for the player, each
// with its icon, title, sending date and received mark, drawn seven rows a
// frame; a row opens the mail's detail dialog (9001). Receive-all and
// delete-received send the receipts the detail dialogs queued first, then
// their own request, and reload the rows. With no back scene set (opened
// from home or the web view), back goes to home.
class MailListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 9000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int ROW_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr int BUTTON_LAYER = 4;
    static constexpr int DETAIL_LAYER = 73;
    static constexpr int ROWS_PER_FRAME = 7;
    static constexpr int ROW_TAG_BASE = 6;
    static constexpr int RECEIVE_ALL_TAG = 2;
    static constexpr int REMOVE_TAG = 3;
    static constexpr int NOTICE_NO_MAIL = 10000;
    static constexpr int NOTICE_POSSESSION_OVER = 10001;
    static constexpr int CONFIRM_REMOVE = 10002;
    // The connection error of a receipt: OK sends it again, return gives it up.
    static constexpr int CONFIRM_RECEIPT_RETRY = 10003;
    // Receipt types of MailReceiptRequest sent from here.
    static constexpr int RECEIPT_ALL = 2;
    static constexpr int RECEIPT_REMOVE = 3;
    enum ReceiptState {
        RECEIPT_IDLE = 0,
        RECEIPT_QUEUE = 1,
        RECEIPT_QUEUE_WAIT = 2,
        RECEIPT_WAIT = 3,
        RECEIPT_FAILED = 4  // no usable reply: the player chooses to retry or give up
    };
    static constexpr const char* LAYOUT = "layout/mail/MailList.csv";
    static constexpr const char* SHEET = "mail";
    static constexpr const char* BUTTON_GROUP = "button";
    static constexpr const char* DATE_FONT = "HiraKakuProN-W6";

    static MailListScene* create() { return new MailListScene(); }
    MailListScene();
    ~MailListScene() override;

    // --- stages and frame
    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override;
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;

    // --- touches and answers
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void onConnectError() override;
    void reEnterScene() override;

    // --- what the screen does, also for tests
    // The receipt of a type (2 receive all, 3 delete received).
    void startReceipt(int receiptType);
    // Opens the detail dialog of row i.
    void openDetail(int row);
    // Every row drawn again at its place (the marks a closed dialog changed).
    void drawAllRows();
    // Replaces the receive maps (a closing detail dialog's).
    void setReceiveMap(const MailReceiveMaps& maps) { _maps = maps; }
    // The scene id back leads to: home when nothing set one.
    int backTarget() const;

    const std::vector<engine::RefPtr<UserMailInfo>>& getMails() const { return _mails; }
    const MailReceiveMaps& getReceiveMaps() const { return _maps; }
    // The rows drawn so far in this drawing (every row index below it).
    int getNextRow() const { return _nextRow; }
    bool isAllRowsDrawn() const { return _allDrawn; }
    int getReceiptState() const { return _receiptState; }
    int getReceiptType() const { return _receiptType; }
    bool isDetailOpen() const { return _detailOpen; }
    // The row of a mail id drawn visible, or -1.
    int shownRowOf(uint64_t mailId) const;
    // The rows' window frames by cache key.
    CScale9GameSprite* getRowFrame(const std::string& key) const;

private:
    void drawButtons();
    void drawRows(int first, int count);
    void drawRow(int index);
    void drawScrollBar();
    void reloadRows();
    void finishReceipt();
    void endReceipt();

    // Held: a reply replaces the store's mails whole.
    std::vector<engine::RefPtr<UserMailInfo>> _mails;
    int _nextRow = 0;
    bool _allDrawn = false;
    bool _firstBatchThisFrame = false;
    std::vector<std::string> _rowKeys;
    std::map<std::string, engine::RefPtr<CScale9GameSprite>> _frames;
    MailReceiveMaps _maps;
    int _receiptState = RECEIPT_IDLE;
    int _queueIndex = 0;
    int _failedState = RECEIPT_IDLE;
    int _receiptType = 0;
    uint64_t _detailMailId = 0;
    bool _detailOpen = false;
    engine::Vec2 _savedScroll;
};
