#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "core/Node.h"
#include "item/UnitDictBaseScene.h"
#include "scene/GameScene.h"

class CUIFeedArrow;
class EdgeAnime;
class GameSprite;
class SkillMst;
class SSAnime;
class StringLabelList;
class DescriptionBaseScene;

namespace UnitDict {
enum DESCRIPTION_TAB { TAB_STORY = 0, TAB_WORD = 1, TAB_STATUS = 2, TAB_EFFECT = 3 };
enum WORDTAB_TYPE { WORD_0 = 0, WORD_1 = 1, WORD_2 = 2 };
}  // namespace UnitDict

// The description window of a page: the story and words texts, the status
// and the effect panel, one UI cache group per tab.
class DescriptionBaseWindow : public engine::Node {
public:
    static constexpr const char* CACHE_KEY_STORY = "DescriptionBaseWindow::story";
    static constexpr const char* CACHE_KEY_WORD = "DescriptionBaseWindow::word";
    static constexpr const char* CACHE_KEY_STATUS = "DescriptionBaseWindow::status";
    static constexpr const char* CACHE_KEY_EFFECT = "DescriptionBaseWindow::effect";
    static constexpr int TAG_ATTACK = 200;
    static constexpr int TAG_QB = 201;
    static constexpr int TAG_SQB = 202;
    // The face of the short information, the arms story and the skill names.
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";

    static DescriptionBaseWindow* create(DescriptionBaseScene* scene, int layer);
    ~DescriptionBaseWindow() override;

    void setSkillIds(int qbSkillId, int sqbSkillId) {
        _qbSkillId = qbSkillId;
        _sqbSkillId = sqbSkillId;
    }
    int getQBSkillId() const { return _qbSkillId; }
    int getSQBSkillId() const { return _sqbSkillId; }
    void setWords(const std::string& w0, const std::string& w1, const std::string& w2) {
        _words[0] = w0;
        _words[1] = w1;
        _words[2] = w2;
    }
    void setStory(const std::string& text) { _story = text; }
    const std::string& getStory() const { return _story; }

    // The word of that type, also put into the words label; "" for any other type.
    std::string changeWord(UnitDict::WORDTAB_TYPE type);
    const std::string& getShownWord() const { return _shownWord; }
    // Shows the tab's cache group and hides the other three.
    void changeTab(UnitDict::DESCRIPTION_TAB tab);
    UnitDict::DESCRIPTION_TAB getTab() const { return _tab; }
    void setEnableAttackBtn(bool on);
    bool isAttackBtnEnabled() const { return _buttonsEnabled; }
    // The effect panel from the skill ids: the attack button always, the QB
    // and SQB ones only for skills the skill master holds.
    void initQBDesc();
    // Whether the panel has the button of that tag.
    bool hasEffectButton(int tag) const;

    // --- the texts, drawn by the entry's window when it is filled
    // The story in control "unit_desc_text" on the layer above the window's
    // (cached "unit_desc" in the story group), its font size fontDelta from
    // the control's and moved down by dy. Made once; a later entry only
    // changes its text.
    void drawStory(const std::string& text, int fontDelta, float dy, float lineSpace, int align);
    // The words label over the same control (cached "unit_word" in the words
    // group) showing word 0, and the feed arrow two layers above the window's
    // at the foot of control "unit_word_feed", shown on the words tab only.
    void drawWordLabel(float lineSpace);
    StringLabelList* getStoryLabel() const { return _storyLabel.get(); }
    StringLabelList* getWordLabel() const { return _wordLabel.get(); }
    CUIFeedArrow* getFeedArrow() const { return _feedArrow.get(); }
    // The skill name the effect panel shows for QB (201) or SQB (202); "" when that button is absent.
    std::string getEffectSkillName(int tag) const;

protected:
    DescriptionBaseWindow();
    // The page that holds the window and the window's layer (base+7).
    void attach(DescriptionBaseScene* scene, int layer) {
        _scene = scene;
        _layer = layer;
    }
    DescriptionBaseScene* getScene() const { return _scene; }
    int getLayer() const { return _layer; }

private:
    DescriptionBaseScene* _scene = nullptr;  // the owner, which holds this window
    int _layer = 0;
    int _qbSkillId = 0;
    int _sqbSkillId = 0;
    std::string _story;
    std::string _words[3];
    std::string _shownWord;
    UnitDict::DESCRIPTION_TAB _tab = UnitDict::TAB_STORY;
    bool _hasAttack = false;
    bool _hasQB = false;
    bool _hasSQB = false;
    bool _buttonsEnabled = true;
    engine::RefPtr<StringLabelList> _storyLabel;
    engine::RefPtr<StringLabelList> _wordLabel;
    engine::RefPtr<CUIFeedArrow> _feedArrow;
};

// The shared description page of a collected unit or arms: the animation
// stage with its four motions, the window's tabs and words, the swipe to the
// next obtained entry and the effect mode where the entry acts on a dummy.
// What the entry is comes from the subclass.
class DescriptionBaseScene : public UnitDictBaseScene {
public:
    static constexpr const char* CACHE_KEY_TAB = "DescriptionBaseScene::tab";
    static constexpr int LAYER_COUNT = 15;
    static constexpr int BG_ID = 1010101;
    static constexpr int WAIT_FRAMES_MAX = 500;
    static constexpr int MOTION_ICON_FRAMES = 11;
    static constexpr float SWIPE_DISTANCE = 100.0f;
    static constexpr int SWIPE_MOVES_MAX = 21;
    static constexpr float GRAVITY = 4.9f;
    static constexpr int TAG_WINDOW = 119;
    static constexpr int TAG_MOTION = 120;
    static constexpr int TAG_DETAIL = 121;
    static constexpr int TAG_ANIMATION = 122;
    static constexpr int TAG_STORY_TAB = 123;
    static constexpr int TAG_WORD_TAB = 124;

    enum State { STATE_NONE = -1, STATE_WAIT = 1, STATE_MOVE = 3, STATE_ACTION = 4, STATE_BACK = 5,
                 STATE_HOME = 6, STATE_IDLE = 7 };
    enum Mode { MODE_DICT = 0, MODE_EFFECT = 1 };
    enum AnimeId { ANIME_IDLE = 0, ANIME_MOVE = 1, ANIME_ATTACK = 2, ANIME_SKILL = 3, ANIME_BEFORE_WIN = 4,
                   ANIME_WIN = 5 };

    // One entry of an effect text: kind, delay in frames, effect group.
    struct EffectEntry {
        int kind = 0;
        int delay = 0;
        int groupId = 0;
    };
    // "kind:delay:group" entries joined by ","; entries of fewer than three
    // fields are dropped.
    static std::vector<EffectEntry> readEffectText(const std::string& text);
    // The second field of the first entry of a process list; -1 when absent.
    static int readActionProcessID(const std::string& processText);
    // The fourth field of the first entry of five fields or more; -1 when none.
    static int readTargetField(const std::string& processText);
    // The next obtained index from current, forward or backward with
    // wrapping; current when none other is obtained, -1 for an empty list.
    static int findNextObtained(int count, int current, bool forward, const std::function<bool(int)>& obtained);

    explicit DescriptionBaseScene(int sceneId = 0);
    ~DescriptionBaseScene() override;

    void setUseLayer(int layer) override;
    int layerAt(int k) const { return getUseLayer() + k; }

    // --- the subclass's parts
    virtual void drawIndividualDesc() = 0;
    virtual DescriptionBaseWindow* createWindow() = 0;
    virtual SkillMst* getQBSkillMst() = 0;
    virtual SkillMst* getSQBSkillMst() = 0;
    virtual EdgeAnime* getUnitAnime() = 0;
    virtual std::vector<GameSprite*> getCutInImage() = 0;
    virtual engine::Vec2 getDispPoint() = 0;
    virtual int getElement() = 0;
    virtual int getEffectProcessID() = 0;
    virtual void changeDetailImage() = 0;
    virtual void swipeChangeUnit(float dx) = 0;
    virtual int getSwitchType() = 0;
    virtual engine::Vec2 getMoveOffsetPoint() = 0;
    virtual int getMoveType() = 0;
    virtual int getBackMoveType() = 0;
    virtual int getMoveSpeed() = 0;

    // --- GameScene
    void initialize() override;
    void onSceneVisible() override;
    // The page's number, name and stars stand where the header is: header
    // and footer go while it shows and come back as the opener had them.
    void onInitializeParams(InitializeParams& params) const override {
        params.headerMode = 0;
        params.footerMode = 0;
    }
    void onSceneInvisible() override;
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Whether the subclass may leave the page (dictionary mode, no action).
    bool touchBackPressed() override;

    void reset();
    bool existDictionaryInfo(int index);
    void setUnitAnime(int animeId);
    void changeAnime(int animeId);
    void changeDictMode();
    void changeTab(UnitDict::DESCRIPTION_TAB tab);
    void setActionType(int type) { _actionType = type; }
    int getActionType() const { return _actionType; }
    void changeState(int state);

    // --- the page's taps, also reached from its touch handlers
    void tapMotionButton();
    void tapAnimationButton();
    // 200 normal attack, 201 QB, 202 SQB; false when not started.
    bool tapEffectButton(int tag);
    void tapStoryTab();
    void tapWordTab();
    void tapWordArea();
    // The swipe steps by x: began inside the change area, one move, ended.
    void swipeBegan(float x, bool inArea);
    void swipeMoved();
    void swipeEnded(float x);

    // --- effect mode
    float getAttackMoveDt();
    float getAttackMoveSpeed();
    float getBackMoveDt() const { return 0.08f; }
    float getBackMoveSpeed() const { return 0.0007f; }
    // The travel's gravity factor and time, read by setDestPositon.
    void setMoveDt(float dt) { _dt = dt; }
    void setMoveTime(float seconds) { _moveTime = seconds; }
    void setDestPositon(float x, float y);
    void movePosition(float dx, float dy);
    engine::Vec2 getUnitMovePosition();
    engine::Vec2 getTargetedMovePosition();
    void playEffect(SkillMst* skill, const std::string& text);
    void setSkillCutIn();
    void skillCutinExit();
    void pauseOnCutIn();
    void resumeOnCutIn();

    // --- what the page shows
    int getState() const { return _state; }
    int getMode() const { return _mode; }
    int getMotion() const { return _motion; }
    int getVisibleMotionIcon() const { return _iconMotion; }
    bool isMotionHighlight() const { return _motionHighlight; }
    int getSkillKind() const { return _skillKind; }
    bool isCutIn() const { return _cutIn; }
    bool isMoving() const { return _moving; }
    int getWaitCount() const { return _waitCount; }
    float getMoveTime() const { return _moveTime; }
    double getStepX() const { return _vx; }
    double getStepY() const { return _vy; }
    float getDt() const { return _dt; }
    engine::Vec2 getUnitPosition() const { return _unitPos; }
    EdgeAnime* getEntryAnime() const { return _unitAnime.get(); }
    EdgeAnime* getEnemyAnime() const { return _enemyAnime.get(); }
    DescriptionBaseWindow* getWindow() const { return _window.get(); }
    const engine::Rect& getEffectFieldRect() const { return _fieldRect; }
    bool hasWordTab() const { return _wordTab; }
    UnitDict::DESCRIPTION_TAB getShownTab() const { return _shownTab; }

    // A sprite of a loaded sheet at UI (x, y) on the layer; null when the layer is not open.
    GameSprite* addFrameSprite(int layer, const std::string& frame, float x, float y, int z, int tag);
    // The named control of the loaded layouts; empty when absent.
    engine::Rect controlRect(const std::string& name) const;

    // Whether a party-combo record's activation condition ("kind:id" entries
    // joined by ",") names the id in the second field of an entry.
    static bool xqbNamesEntry(const std::string& activateCond, int id);
    static constexpr const char* SUB_HEADER_DICT = "sub_header_dict";
    static constexpr const char* SUB_HEADER_EFFECT = "sub_header_effect";

protected:
    void setWordTab(bool on) { _wordTab = on; }
    // The sub-header of the entry: the number, the name, the rarity stars and
    // the element icon in the dictionary group, the effect mode's title in
    // the other; the group of the mode is shown. An element below 0 has no icon.
    void drawDictSubHeader(const std::string& number, const std::string& name, int rare, int element);
    // A square button of the page's own layer (base+12) with its label centred.
    void drawSideButton(const char* label, int tag, const engine::Vec2& at);
    void setMotionButtonOffset(const engine::Vec2& offset) { _motionOffset = offset; }
    void setEnemyAnime();
    // The entry's word text of the current word type, stepping past empty
    // ones at most three times.
    void showWord(bool stepFirst);

private:
    void drawBaseDesc();
    void updateDictMotion();
    void updateEffectMode();
    void stepTravel();
    void initMove();
    void initAction();
    void initBack();
    void loopMove();
    void loopAction();
    void finishAction();
    int slowFactor() const;
    bool entryAnimeEnded() const;
    int entryAnimeId() const;
    void placeEntry(const engine::Vec2& point);
    void setLayerGroup(int first, int last, bool on);

    int _state = STATE_NONE;
    int _mode = MODE_DICT;
    int _motion = 0;
    int _iconMotion = 0;
    bool _motionHighlight = false;
    int _highlightCount = 0;
    int _actionType = -1;
    int _skillKind = 0;
    engine::RefPtr<SkillMst> _skill;
    engine::Vec2 _dictPos{320, 550};
    engine::Vec2 _effectPos{440, 550};
    engine::Vec2 _enemyPos{170, 550};
    engine::Vec2 _motionOffset{0, 0};
    bool _wordTab = true;
    engine::Rect _fieldRect{0, 180, 649, 418};
    engine::RefPtr<EdgeAnime> _unitAnime;
    engine::RefPtr<EdgeAnime> _enemyAnime;
    engine::Vec2 _unitPos{320, 550};
    engine::Vec2 _dest;
    double _vx = 0;
    double _vy = 0;
    int _moveFrames = 0;
    float _dt = 0;
    float _moveTime = 0;
    bool _moving = false;
    int _waitCount = 0;
    int _actionFrame = 0;
    int _idleCount = 0;
    float _swipeX = 0;
    int _swipeMoves = 0;
    bool _cutIn = false;
    engine::RefPtr<SSAnime> _cutinFront;
    engine::RefPtr<SSAnime> _cutinBack;
    engine::RefPtr<StringLabelList> _skillName;
    engine::RefVector<GameSprite> _cutinSprites;
    engine::RefPtr<DescriptionBaseWindow> _window;
    UnitDict::DESCRIPTION_TAB _shownTab = UnitDict::TAB_STORY;
    bool _initialized = false;
    bool _headerInactive = false;
    bool _animationButtonOn = true;
    std::vector<engine::RefPtr<GameSprite>> _motionIcons;
    engine::RefPtr<GameSprite> _motionPress;
    engine::RefPtr<GameSprite> _storyTab;
    engine::RefPtr<GameSprite> _wordTabButton;
    engine::RefPtr<GameSprite> _tabHighlight;
    engine::RefPtr<GameSprite> _animationButton;
    engine::RefPtr<GameSprite> _animationLabel;
    engine::RefPtr<GameSprite> _animationPress;
};
