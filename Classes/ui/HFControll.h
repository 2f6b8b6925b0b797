#pragma once

class GameLayer;
class LayoutCacheList;

// The two kinds of strip, as the kinds they show: the header's (-2 keep, -1
// none, 0 normal, 1 home, others drawn as 0) and the footer's (-2 keep, -1
// none, others shown).
enum HEADER_TYPE : int {};
enum FOOTER_TYPE : int {};

// The header strip (on the header layer) and the footer strip (on the footer
// layer) of the menu screens, and the slides that take a strip away and bring
// it back. A requested action is carried out by the next update(); the state
// says which slide is under way. Each kind of strip (HFControll below) has
// one process-wide status record: status -1 none shown, other values the kind
// shown (-2 passed to setStatus keeps the current kind), and the strip's height.
class HFControllBase {
public:
    static constexpr int KEEP = -2;
    static constexpr int NONE = -1;

    enum Action {
        ACTION_NONE = 0,
        ACTION_SLIDE_OUT = 1,
        ACTION_REBUILD_SLIDE_IN = 2,
        ACTION_SLIDE_OUT_REBUILD = 3,
        ACTION_SLIDE_OUT_NOW = 4,
        ACTION_REBUILD_SHOW_NOW = 5,
    };
    enum State { STATE_IDLE = 0, STATE_SLIDING_OUT = 1, STATE_SLIDING_IN = 2, STATE_SLIDING_OUT_TO_REBUILD = 3 };

    struct StatusRecord {
        int status = NONE;
        float height = 0;
    };

    HFControllBase(GameLayer* layer, LayoutCacheList* layoutCacheList, StatusRecord& record, bool slidesDown);
    virtual ~HFControllBase() = default;

    virtual void update();
    bool empty() const { return _record.status == NONE; }
    virtual void refresh() {}
    float onGetHeight() const { return _record.height; }
    // The status the record held when this controller was made.
    int getStatusAtStart() const { return _statusAtStart; }

    void requestAction(int action) { _action = action; }
    int getRequestedAction() const { return _action; }
    int getState() const { return _state; }
    // At (0, 0) with no action running.
    bool isShowPosition() const;
    // At (0, -height) for the header or (0, +height) for the footer, with no
    // action running.
    bool isHiddenPosition() const;
    void slideIn(bool immediate);
    void slideOut(bool immediate);

    // The strip's masks (while a dialog covers it).
    void setMask(bool on) { _masked = on; }
    bool isMask() const { return _masked; }
    GameLayer* getLayer() const { return _layer; }
    LayoutCacheList* getLayoutCacheList() const { return _layoutCacheList; }

protected:
    virtual void onRebuild() = 0;
    StatusRecord& record() { return _record; }
    const StatusRecord& record() const { return _record; }

private:
    void rebuildAndSlideIn(bool immediate);
    float hiddenY() const;

    int _state = STATE_IDLE;
    int _action = ACTION_NONE;
    bool _slidesDown;
    GameLayer* _layer;                  // one of the manager's layers
    LayoutCacheList* _layoutCacheList;  // the scene's; outlives this controller
    StatusRecord& _record;
    int _statusAtStart;
    bool _masked = false;
};

// One kind of strip, HFControll<HEADER_TYPE> or HFControll<FOOTER_TYPE>: the
// kind's process-wide status record, made on first use, and its status.
template <class Type>
class HFControll : public HFControllBase {
public:
    static StatusRecord& statusRecord() {
        static StatusRecord record;
        return record;
    }
    static int& status() { return statusRecord().status; }

    int getStatus() const { return record().status; }
    // -2 keeps the kind; -1 means none.
    virtual void setStatus(int kind, bool immediate) = 0;

protected:
    HFControll(GameLayer* layer, LayoutCacheList* layoutCacheList, bool slidesDown)
        : HFControllBase(layer, layoutCacheList, statusRecord(), slidesDown) {}
};
