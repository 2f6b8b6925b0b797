#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/BaseScene.h"
#include "common/CommonUtils.h"
#include "scene/StateMachine.h"
#include "ui/LayerManager.h"
#include "ui/UICacheOwner.h"

class BaseRequest;
class ConfirmScene;
class FirstDescMst;
class ItemBaseMst;
class UserItemInfo;
class GameLayer;
class GameSprite;
class HomeHeader;
class ResourceMst;
class UrlMst;
class LayoutCacheList;
class LayoutCache;
class LayoutControl;
class NormalFooter;
class SpriteButton;
class StringLabel;
class StringLabelList;
class BitmapLabelEx;
class EdgeAnime;
class SSAnime;
class CProgressBar;
class UICacheList;
class ArmsMst;
class FollowerReinforcementInfo;
class FriendReinforcementInfo;
class NpcUnitInfo;
class ReinforcementInfo;
class UnitDetailStepScene;
class UnitMst;
class UserArmsInfo;
class UserUnitInfo;
namespace engine {
class EventListenerCustom;
class Sprite;
class SpriteBatchNode;
class Texture2D;
}  // namespace engine

// The base of every game screen, on top of the scene base.
//
// Every entry attaches the numbered layers to this scene and schedules their
// scroll step; the first entry also starts a three-state machine
// (STATE_START_INIT_CONNECT, then STATE_WAIT_INIT_CONNECT behind a connect
// scene when requestHttp() asked for it, then STATE_SCENE where a screen
// lives), later entries resume it; every exit detaches the layers and
// pauses it.
//
// The frame update runs, in this order: side pop-ups; nothing more while the
// scene manager switches; a pending push or pop (and the touch gate) alone;
// the polling of this scene's request (nothing else while a synchronous one
// runs behind the connect scene); the status bar; the shared services; the
// screen's updateEvent(); the slide-in; header and footer; the touch gate;
// the state machine.
//
// The services every screen shares are split by topic over
// GameSceneRequest.cpp (requests, results, notices, downloads),
// GameSceneChange.cpp (scene changes, slides, header and footer buttons),
// GameSceneFurniture.cpp (header, footer, sub-header, layers, masks,
// background) and GameSceneServices.cpp (layouts, caches, labels, sound).
class GameScene : public BaseScene, public UICacheOwner {
public:
    static constexpr int SCENE_ID_NONE = -1;
    static constexpr int BACK_BUTTON_TAG = -2000;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr float BGM_FADE_INTERVAL = 0.1f;
    static constexpr float SWIPE_MIN = 10.0f;
    static const char* const STATE_START_INIT_CONNECT;
    static const char* const STATE_WAIT_INIT_CONNECT;
    static const char* const STATE_SCENE;
    static const char* const EVENT_NEXT;
    static const char* const EVENT_WAIT;
    static constexpr const char* FADE_IN_BGM_KEY = "GameScene::scheduleFadeInBgm";
    static constexpr const char* FADE_OUT_BGM_KEY = "GameScene::scheduleFadeOutBgm";

    enum SwipeDirection { SWIPE_NONE = 0, SWIPE_UP = 1, SWIPE_DOWN = 2, SWIPE_LEFT = 3, SWIPE_RIGHT = 4 };

    struct InitializeParams {
        int headerMode = 2;
        int footerMode = 2;
        int headerType = 0;
        int footerType = 0;
        int param5 = 1;
        int param6 = 5;
    };

    // A sub-header layer below the table's sub-header layer is raised to it.
    explicit GameScene(int subHeaderLayer = LayerManager::LAYER_SUB_HEADER);
    ~GameScene() override;

    // --- BaseScene
    bool init() override { return true; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onResume() override {}
    void onPause() override {}
    void initialize() override {}
    void onSceneVisible() override;
    void onSceneInitialize() override;
    void onSceneInvisible() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchBackPressed(engine::Touch* touch, engine::Event* event) override;
    bool checkTouchEnable() override;
    // Goes on unless a version-up or a server message took over.
    bool checkConnectResult() override { return !checkResponseMessage(); }
    bool isExitScene() const override { return _exitScene; }
    void initializeResource() override;
    bool isCheckConnectResult() const override { return true; }
    void addConnectEffectManager() override;
    // pushScene(scene, fade, fade).
    void pushScene(GameScene* scene, bool fade) override;
    bool touchBackPressed() override;
    void downloadMstFiles() override;
    void loadMstFiles() override;
    // Screens that download resources queue them with requestResourceFile.
    void downloadResFiles() override {}
    void loadResFiles() override;

    // --- the screen's hooks
    virtual void onInitializeParams(InitializeParams&) const {}
    // The scene's own per-frame work, after the shared services.
    virtual void updateEvent() {}
    // Clears the sub-header layer.
    virtual void initSubHeader();
    // Runs the action of a reserved notice id (the NOTICE_* constants of
    // MessageState, -10000 and -9988); other ids are the screen's own.
    virtual void noticeOK(int id);
    virtual void confirmAnswerYes(int) {}
    virtual void confirmAnswerNo(int) {}
    virtual void scriptEvent(const std::string&, const std::string&) {}
    virtual bool isFinishedScriptEvent(const std::string&, const std::string&) { return true; }
    virtual bool isConnectEffectUse() const { return false; }
    virtual bool isConnectEffectVisible() const { return false; }
    virtual void onSwipe(SwipeDirection, const engine::Vec2&, const engine::Vec2&) {}
    // The Android back key, delivered only while checkTouchEnable() holds and
    // with the forced target on the sub-header layer, tag -2000: with no
    // request queued and a shown, non-empty sub-header, the screen's own back
    // action.
    virtual void onTouchAndroidBackKey();
    virtual void updateSlideIn() {}
    virtual void updateSlideOut() {}
    virtual bool doCustomEvent(const std::string&, const std::string&) { return true; }
    virtual void onDidPauseFsm(StateMachine&) {}
    virtual void onDidResumeFsm(StateMachine&) {}
    virtual void onEnterStartInitConnect(StateMachine&) {}
    virtual void onUpdateStartInitConnect(StateMachine& machine);
    virtual void onExitStartInitConnect(StateMachine&) {}
    virtual void onEnterWaitInitConnect(StateMachine& machine);
    virtual void onUpdateWaitInitConnect(StateMachine& machine);
    virtual void onExitWaitInitConnect(StateMachine&);
    virtual void onEnterScene(StateMachine&) {}
    virtual void onUpdateScene(StateMachine&) {}
    virtual void onExitScene(StateMachine&) {}
    virtual bool isTouchHeaderEnable() const { return true; }
    virtual bool isTouchFooterEnable() const { return true; }

    // --- hooks of the requests, scene changes and header and footer
    // Nothing to do after a handled request in the base.
    virtual void exitSceneConnect() override {}
    // The header and footer kinds of the initialize parameters, with the
    // header's tap and the footer's six buttons bound to this scene.
    virtual void initializeHeaderFooter();
    // Any of the work layers or the sub-header layer runs an action.
    virtual bool isSlideLayer() const;
    // Any of the work layers or the sub-header layer with slides on away from
    // its place.
    virtual bool isSlideOutLayer() const;
    // The work layers and the web view layer.
    virtual void slideInWorkLayer();
    virtual void slideOutWorkLayer();
    virtual void slideInSubHeader();
    virtual void slideOutSubHeader();
    void updateSlideInParent() { updateSlideIn(); }
    void updateSlideOutParent() { updateSlideOut(); }
    // One step of the fade of the work layers but the top one while a change
    // waits: every child's opacity down by 20; true when all are transparent.
    virtual bool fadeOutLayer();
    // The screen's handling of each control of a loaded layout.
    virtual void setLayoutControl(LayoutControl*) {}
    // The BGM fade steps, every 0.1 s.
    void scheduleFadeInBgm(float);
    void scheduleFadeOutBgm(float);

    // --- requests (GameSceneRequest.cpp)
    // accessPhp(request, false).
    void accessPhp(BaseRequest* request);
    // Sends to the game server; lock goes to the connect scenes (header and
    // footer stay locked while they show).
    void accessPhp(BaseRequest* request, bool lock);
    void accessPhp(const std::string& url, BaseRequest* request);
    // Takes over the creator's reference of the request.
    void accessPhp(const std::string& url, const std::string& stem, BaseRequest* request);
    // A request is held, unless it failed and waits for its retry.
    bool isConnect() const;
    virtual void updateLoadingAnime(const std::string&) {}
    virtual void stopLoadingAnime() {}
    // True when it took over: a version-up scene or a notice is under way.
    virtual bool checkResponseMessage();
    bool checkAppVersionup();
    void moveTitleScene();

    // --- notices and confirms; the answer comes back as noticeOK(id),
    // confirmAnswerYes(id) or confirmAnswerNo(id)
    void changeNoticeScene(int id, const std::string& text, bool maskFlag, const std::string& title);
    void changeNoticeScene(const std::string& text);
    // The pushed dialog (callers may set its yes and no callbacks).
    ConfirmScene* changeConfirmScene(int id, const std::string& title, const std::string& text, bool flag,
                                     const std::string& leftLabel1, const std::string& leftLabel2,
                                     const std::string& rightLabel1, const std::string& rightLabel2);
    ConfirmScene* changeConfirmScene(int id, const std::string& title, const std::string& text, bool flag);
    ConfirmScene* changeConfirmScene(int id, const std::string& text);
    // A request this screen handles itself got no usable reply: the
    // connection-error text (the second one after more than two retries) in
    // a confirm whose OK tries again (confirmAnswerYes(id)) and whose return
    // button gives the request up (confirmAnswerNo(id)), so the player is
    // never held on a retry that keeps failing.
    ConfirmScene* changeConnectErrorScene(int id);

    // --- master and resource files
    void requestMstFiles() { requestMstFiles(true); }
    void requestMstFiles(bool showDownloadScene);
    void downloadMstFilesOnlyNewVersion(const std::vector<std::string>& names);
    void requestResourceFile(const ResourceMst* resource);
    void setMstDownloadNeeded(bool on) { _mstDownloadNeeded = on; }
    bool isMstDownloadNeeded() const { return _mstDownloadNeeded; }
    void setResDownloadCount(int count) { _resDownloadCount = count; }
    int getResDownloadCount() const { return _resDownloadCount; }
    void setResLoadPending(bool on) { _resLoadPending = on; }
    bool isResLoadPending() const { return _resLoadPending; }

    // --- header and footer (GameSceneFurniture.cpp); -1 none, -2 keep
    void showHeader(int type, bool animated);
    void refreshHeader();
    void setHeaderActionPointType(int type);
    int getHeaderActionPointType() const;
    // Masks the footer buttons the player may not use yet, then shows it.
    void showFooter(int type, bool animated);
    void setHeaderMask();
    void setFooterMask();
    void setHeaderAndFooterMask();
    void setSubHeaderMask();
    void removeHeaderMask();
    void removeFooterMask();
    void removeHeaderAndFooterMask();
    void removeSubHeaderMask();
    static constexpr const char* HEADER_MASK = "header_mask";
    static constexpr const char* FOOTER_MASK = "footer_mask";
    static constexpr const char* HEADER_AND_FOOTER_MASK = "headerandfooter_mask";
    static constexpr const char* SUB_HEADER_MASK = "subheader_mask";

    // --- sub-header: title plate, back button, possession counter
    void setSubHeader(float x, float y, float width, float height, const std::string& text, bool withBack,
                      bool isLong);
    void setSubHeaderString(float x, float y, float width, float height, const std::string& text, bool withBack,
                            bool up);
    void setSubHeader(float x, float y, const std::string& text, bool withBack, bool isLong, bool up);
    void setSubHeader(const std::string& text);
    // A short title plate on a layer of the screen's own (the in-battle
    // screens keep theirs under the battle's windows); its back button, if
    // any, answers there.
    void setSubHeaderOnLayer(int layer, float x, float y, const std::string& text, bool withBack);
    void setSubHeaderShort(const std::string& text);
    void setSubHeaderLong(const std::string& text);
    void setSubHeaderUp(const std::string& text);
    void setSubHeaderLongUp(const std::string& text);
    void setSubHeaderSpriteFrame(float x, float y, const std::string& frame, bool withBack, bool isLong);
    void setSubHeaderDrawSpriteFrame(float x, float y, float width, float height, const std::string& frame,
                                     bool withBack);
    void setSubHeaderSpriteFrame(const std::string& frame);
    void setSubHeadershortSpriteFrame(const std::string& frame);
    // The title's font size for a text of that many bytes.
    static int getSubHeaderFontSize(size_t bytes, bool up);
    // The drawn title drawn again in a smaller font when its line reaches
    // past right (what the screen puts at the plate's end begins there).
    void fitSubHeaderTitle(float right);
    void setBackBtn(int layer, float x, float y, int tag);
    void setBackBtn();
    void setBackBtnOn();
    void setBackBtnOff();
    SpriteButton* getBackBtn() const { return _backButton.get(); }
    // The count's label, for a list that later changes only its text.
    StringLabel* setSubHeaderPossession(const std::string& iconFrame, int count, int max, int mode, float right);
    void setSubHeaderPossessionLeftJustified(const std::string& iconFrame, int count, int max, int mode,
                                             float left);
    // Green at the max, orange beyond it, white below.
    static engine::Color3B getPossessionColor(int count, int max);
    void setSubHeaderControl() {}

    // --- layers
    GameLayer* getLayer(int n) const;
    GameLayer* GetSubHeaderLayer() const { return getLayer(_subHeaderLayer); }
    void setLayerVisible(int n, bool visible);
    void setLayerVisible(int first, int last, bool visible);
    void setLayerActive(int n, bool active);
    void setLayerActive(int first, int last, bool active);
    void clearAllLayer();
    void clearLayer(int n);
    // Both ends included.
    void clearLayer(int first, int last);
    // The work layers, and the window layers cleared with them.
    void clearWorkLayer();
    void clearSubHeaderLayer();
    void removeSceneLayers();

    // --- masks over layers
    GameSprite* setMask(const std::string& name, int layer, GameSprite* sprite);
    // An empty name is "0"; a name in use keeps its mask (returned).
    GameSprite* setMask(const std::string& name, int layer, float x, float y, float width, float height,
                        int zOrder, const engine::Color3B& colour, int alpha);
    // The whole screen, black, local z-order -2.
    GameSprite* setMask(const std::string& name, int layer, int alpha);
    GameSprite* setMask(int layer, const engine::Rect& rect, const engine::Color3B& colour);
    GameSprite* setMask(int layer, const engine::Rect& rect);
    GameSprite* setMask(int layer, float x, float y, float width, float height);
    GameSprite* setMask(int layer, int alpha);
    GameSprite* setMask();
    void removeMask();
    void removeMask(int layer);
    void removeMask(const std::string& name);

    // --- background (the background layer)
    void setBaseLayer(engine::Sprite* sprite);
    void setBaseLayer();
    std::string getBaseLayerFilename() const;
    void setBaseLayerHome();
    void setBaseLayerArena();
    void setBaseLayerDimentionTop();
    // The map of the area a dungeon lies in (the area select's area above
    // it), dimmed when the area names a picture; nothing for an id outside
    // the area tree.
    void setBaseLayerDungeonMap(int areaId);
    // A full-screen cover of the colour fading out over the duration.
    void fadeIn(int layer, float duration, const engine::Color3B& colour);

    // --- layouts (GameSceneServices.cpp)
    void loadLayout(const std::string& path, float offsetX, float offsetY);
    void loadLayout(const std::string& path) { loadLayout(path, 0, 0); }
    // Offset by the rectangle of a control cached by an earlier load.
    void loadLayoutSetOffset(const std::string& path, const std::string& controlName);
    void loadLayoutCommon(const std::string& base);
    void loadLayoutWithAspectType(const std::string& base);
    // The file loadLayoutWithAspectType reads for an aspect type.
    static std::string getLayoutFileWithAspectType(const std::string& base, int aspectType);
    void setCacheLayout(LayoutControl* control);
    LayoutCache* getCacheLayout(const std::string& name) const override;
    bool existsCacheLayout(const std::string& name) const;

    // --- labels, sprites, texts and textures
    // A new label of the alignment code and font size on the layer.
    StringLabel* setStringLabel(int layer, const std::string& text, float x, float y,
                                const engine::Color3B& colour, int align, int fontSize, int z);
    // The label cached under (group, name), made (empty, on the layer) the
    // first time; then given the colour and the text.
    StringLabel* getCacheStringLabel(int layer, const std::string& group, const std::string& name,
                                     const std::string& text, const engine::Color3B& colour, int align,
                                     int fontSize);
    GameSprite* setSprite(engine::SpriteBatchNode* batch, float x, float y, int z, const engine::Rect& rect);
    GameSprite* setSprite(engine::SpriteBatchNode* batch, float x, float y, const engine::Rect& rect) {
        return setSprite(batch, x, y, 0, rect);
    }
    static std::string getText(const std::string& key);
    static engine::Texture2D* getTextureForCpk(const std::string& path);
    static engine::Texture2D* getTextureForResource(const std::string& path);
    static engine::Texture2D* getTextureForLocal(const std::string& path);
    static void loadSpriteFrame(const std::string& plist, const std::string& png);
    static int getScreenWidth() { return CommonUtils::getScreenWidth(); }
    static int getScreenHeight() { return CommonUtils::getScreenHeight(); }
    static int getGameCanvasWidth() { return CommonUtils::getGameCanvasWidth(); }
    static int getGameCanvasHeight() { return CommonUtils::getGameCanvasHeight(); }
    static int getScreenStartX() { return CommonUtils::getScreenStartX(); }
    static int getScreenStartY() { return CommonUtils::getScreenStartY(); }

    // --- sound
    static void playOkSe();
    static void playCancelSe();
    static void playReelSe();
    static void playSe(int id, bool common);
    static void playSe(const std::string&, bool) {}
    static void playSeJingle(int id);
    static void playSeAlloc(int id, bool jingle, bool battle);
    static void playSeAllocBattle(int id, bool jingle);
    static void playBgm(int id);
    static void playBgm(const std::string& name, bool local);
    static void stopSe();
    void stopBgm();
    static std::string getBgmPath();
    static float getBgmVolume();
    static void setBgmVolume(float volume);
    // The player's BGM option as a volume, 0 to 1.
    static float getOptionBgmVolume();
    // From 0 up to the option volume over the duration.
    void fadeInBgm(float duration);
    // Down to the floor; at 0 the BGM stops and the option volume returns.
    void fadeOutBgm(float duration, float floor);
    void fadeOutBgm(float duration) { fadeOutBgm(duration, 0); }
    // 0 idle, 1 fading in, 2 fading out.
    int getBgmFadeState() const { return _bgmFadeState; }

    // --- the state machine
    StateMachine& getStateMachine() { return _machine; }
    void pauseFsm(StateMachine& machine);
    void resumeFsm(StateMachine& machine);

    // --- touch targets
    // While set, touch tests aim at this layer and tag (the back key uses
    // the sub-header layer, tag -2000); cleared: both 0.
    static void forceTouchTagEnable(int layerId, int tagId);
    static void forceTouchTagDisable();
    static bool isForceTouchTag() { return s_forceTouchTag; }
    static int getForceTouchLayerId() { return s_forceTouchLayerId; }
    static int getForceTouchTagId() { return s_forceTouchTagId; }
    // Point in view coordinates.
    bool isTouchTag(const engine::Vec2& point, int layerId, int tagId);
    bool isTouchTag(engine::Touch* touch, int layerId, int tagId);
    // The layer's first direct child with the tag; a sprite batch is searched
    // one level down for a game sprite.
    engine::Node* getObjectByTag(int layerId, int tagId) const;
    // The node's press feedback; false for a disabled button.
    bool setTouchNodeAction(engine::Node* node);
    // The swipe of a touch from start to end (engine coordinates): the axis
    // with the larger truncated distance (ties horizontal) beyond 10 units.
    static SwipeDirection classifySwipe(const engine::Vec2& start, const engine::Vec2& end);

    // --- custom events
    void addCustomEventListener(const std::string& name, std::function<void(engine::EventCustom*)> callback);
    // A listener that calls doCustomEvent(name, value as text); the event's
    // user data, when set, must point to a std::string.
    void addCustomEvent(const std::string& name);

    // --- scene changes, pushes and pops (GameSceneChange.cpp)
    // Keeps the scene pending (the last one given wins) while the work
    // layers and the sub-header slide out; the update then replaces the
    // whole stack with it, or pushes it when this scene's push flag is set.
    // A null scene changes nothing.
    void changeScene(GameScene* scene);
    // The scene factory's scene for the id.
    void changeScene(int id);
    // Through a step scene that goes on to the id (flag unused).
    void changeStepScene(int id, bool flag, int backId);
    void changeStepScene(GameScene* scene);
    void changeStepSceneWithFadeBlack(int id);
    void changeStepSceneWithFadeBlack(GameScene* scene);
    // At once, behind black fades.
    void changeSceneWithFadeBlack(GameScene* scene, bool fadeOut, bool fadeIn);
    void changeSceneWithFadeBlack(GameScene* scene) { changeSceneWithFadeBlack(scene, true, true); }
    void changeSceneWithFadeBlack(int id);
    // Back to the home screen.
    // Asks the running screen to enter itself anew; as a rule home again.
    virtual void reEnterScene() { changeSceneWithFadeBlack(HOME_SCENE_ID); }
    void pushScene(GameScene* scene) { pushScene(scene, false); }
    // Without fades the push waits for the slides, as a change does.
    void pushScene(GameScene* scene, bool fadeOut, bool fadeIn);
    void popScene() { popScene(false); }
    void popScene(bool fade) { popScene(fade, fade); }
    void popScene(bool fadeOut, bool fadeIn);
    void popToRootScene() { popToRootScene(false); }
    void popToRootScene(bool fade) { popToRootScene(fade, fade); }
    void popToRootScene(bool fadeOut, bool fadeIn);
    // No layer slides, and the work layers have faded when asked to.
    bool isChangeScene();
    // A change, push or pop waits for the update that hands it on.
    bool isChangePending() const { return _changeScene || isPopPending(); }
    GameScene* getChangecSceneInstance() const { return _changeScene.get(); }
    // Nodes whose actions stop when the change happens (retained).
    void addStopOnChangeNode(engine::Node* node) { _stopOnChangeNodes.pushBack(node); }
    engine::RefVector<engine::Node>* getAnimeStopList() override { return &_stopOnChangeNodes; }
    engine::RefVector<engine::Node>* getAnimeFlashList() override { return &_secondNodes; }

    // --- slides (UI space, through GameLayer::startSlide)
    float getSlideOutPosX() const;
    static float getSlideTime(const engine::Vec2& from, const engine::Vec2& to);
    void slideOutWorkLayer(int layer);
    void slideInWorkLayer(int layer);
    // The window layers up to the system dialog layer; the upper work layers.
    void slideOutWindowLayer();
    void slideOutUpperWorkLayer();
    void slideInLayerFromLeft(int layer, float duration, float delayAfter);
    void slideInLayerFromRight(int layer, float duration, float delayAfter);
    void slideInLayer(int first, int last, float duration, float delayAfter, bool fromLeft);
    void slideOutLayerToLeft(int layer, float duration, float delayAfter);
    void slideOutLayerToRight(int layer, float duration, float delayAfter);
    void slideOutLayer(int first, int last, float duration, float delayAfter, bool toLeft);
    bool isSlideLayer(int layer) const;
    void setSlideDelay(float seconds) { _slideDelay = seconds; }
    float getSlideDelay() const { return _slideDelay; }
    void lockScroll();
    void unlockScroll();

    // --- header and footer buttons
    void touchHeader();
    void pushHeaderWindowScene();
    void touchFooterHome();
    void touchFooterUnit();
    void touchFooterTown();
    void touchFooterShop();
    void touchFooterSummon();
    void touchFooterFriend();
    bool isFooterTouched() const { return _footerTouched; }
    void setHomeTypeToggle(bool on) { _homeTypeToggle = on; }
    // The footer and header window layers' activity, saved when turned
    // off and brought back only when it was on.
    void changeFooterLayerActive(bool active);
    void setFooterLayerActivateWithCehckBeforState();
    void changeHeaderWindowLayerActive(bool active);
    void changeHeaderWindowLayerActivateWithCehckBeforState();

    // --- push shortcuts
    void pushWebViewScene(const std::string& url, int urlType, int width, int height, const std::string& caption,
                          bool flag, bool slideMode);
    void pushWebViewScene(const std::string& url, int width, int height, const std::string& caption, bool flag);
    void pushWebViewScene(const std::string& url, int width, int height, const std::string& caption);
    void pushWebViewScene(const std::string& url, const std::string& caption);
    void pushWebViewScene(const std::string& url);
    void pushWebViewScene(const std::string& url, int backId);
    void pushWebViewSceneWithBackScene(const std::string& url, int urlType, int width, int height,
                                       const std::string& caption, bool flag, bool slideMode, int backId);
    void pushWebViewSceneWithBackScene(const std::string& url, const std::string& caption, int backId);
    // Open type "1" in the web view, otherwise the device's browser.
    void openUrlMst(const UrlMst* record, int backId, const CommonUtils::LinkGachaIds* gachaDetail);
    void openUrlMst(const UrlMst* record) { openUrlMst(record, SCENE_ID_NONE, nullptr); }
    void openUrlMst(const UrlMst* record, int backId) { openUrlMst(record, backId, nullptr); }
    void openUrlMst(const UrlMst* record, const CommonUtils::LinkGachaIds* gachaDetail) {
        openUrlMst(record, SCENE_ID_NONE, gachaDetail);
    }
    // A record's detail over this scene (UnitDetailStepScene.cpp): the
    // pushed step, for its slide list. Hide flags: bit 0 no sphere choice
    // and no bonus badge, bit 1 no favourite button.
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, UserUnitInfo* unit, int hideFlags, bool footerOnClose,
                                             int functionType, bool pushAnimated);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, UserUnitInfo* unit, int functionType, bool pushAnimated);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, UserArmsInfo* arms, int hideFlags, bool footerOnClose,
                                             int functionType, bool pushAnimated);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, UserArmsInfo* arms, int functionType);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, ReinforcementInfo* helper, int hideFlags,
                                             bool footerOnClose);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, ReinforcementInfo* helper);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, FriendReinforcementInfo* helper, int hideFlags,
                                             bool footerOnClose);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, FriendReinforcementInfo* helper);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, FollowerReinforcementInfo* helper);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, NpcUnitInfo* npc);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, UnitMst* unit, int level);
    UnitDetailStepScene* pushUnitDetailScene(int baseLayer, ArmsMst* arms, int level);
    // The same, the footer shown again when the page closes if asked.
    UnitDetailStepScene* pushUnitDetailSlideFooterScene(int baseLayer, UserUnitInfo* unit, bool footerOnClose,
                                                        int functionType);
    UnitDetailStepScene* pushUnitDetailSlideFooterScene(int baseLayer, UserUnitInfo* unit, int hideFlags,
                                                        bool footerOnClose, int functionType);
    UnitDetailStepScene* pushUnitDetailSlideFooterScene(int baseLayer, ReinforcementInfo* helper, bool footerOnClose);
    UnitDetailStepScene* pushUnitDetailSlideFooterScene(int baseLayer, FriendReinforcementInfo* helper,
                                                        bool footerOnClose);
    // The detail pop-up of a player's stack, an item, sphere, element item or
    // key item over this scene after the layer, through the maker the item
    // screens install; each push is also recorded, in order. A null record
    // (or a stack without one) pushes and records nothing.
    struct ItemDetailRequest {
        int layer = 0;
        int itemType = 0;
        int itemId = 0;
    };
    void pushItemDetailScene(int layer, const ItemBaseMst* item);
    void pushItemDetailScene(int layer, UserItemInfo* stack);
    const std::vector<ItemDetailRequest>& getItemDetailRequests() const { return _itemDetailRequests; }
    // Pushes the entry's first-visit explanation (back scene: this one) when
    // its record exists and its form can be shown; whether it was pushed.
    bool pushFirstDescScene(const FirstDescMst* entry, bool updateSwitch);

    // --- fields
    int getMySceneID() const { return _mySceneId; }
    void setMySceneID(int id);
    int getBackSceneID() const { return _backSceneId; }
    void setBackSceneID(int id) { _backSceneId = id; }
    int GetSubHeaderLayerID() const { return _subHeaderLayer; }
    bool isProcessingScene() const { return _processing; }
    void setProcessingScene(bool on) { _processing = on; }
    void setWorkLayerSlideFlg(bool on) { _workLayerSlide = on; }
    void setSubHeaderSlideFlg(bool on) { _subHeaderSlide = on; }
    // A pending change waits for fadeOutLayer instead of the slides alone.
    void setFadeOutLayerFlg(bool on) { _fadeOutLayers = on; }
    bool getFadeOutLayerFlg() const { return _fadeOutLayers; }
    void setPushSceneChangedFlg(bool on) { _pushSceneChanged = on; }
    bool getPushSceneChangedFlg() const { return _pushSceneChanged; }
    // The start-up machine waits behind a connect scene.
    void requestHttp() { _initConnectWait = true; }
    bool isInitConnectWait() const { return _initConnectWait; }
    bool isSlideInRunning() const { return _slideInRunning; }
    bool isConnectSceneShown() const { return _connectSceneShown; }
    // A failed request this screen took over (onConnectError) is no longer
    // waited for: the next one is sent and waited for afresh.
    void dropFailedRequest() {
        setConnecting(false);
        _connectSceneShown = false;
    }
    const InitializeParams& getInitializeParams() const { return _initParams; }
    HomeHeader* getHeader() const { return _header.get(); }
    NormalFooter* getFooter() const { return _footer.get(); }
    LayoutCacheList* getLayoutCacheList() const { return _layoutCache.get(); }
    // --- the screen's UI cache (UICacheOwner: the list, its sprites, removeCache):
    // elements by group and name; a get of an absent one is null, a list is
    // a copy of one group's map
    std::map<std::string, GameSprite*> getCacheSpriteList(const std::string& group) const;
    void setCacheSpriteButton(const std::string& group, const std::string& name, SpriteButton* button);
    SpriteButton* getCacheSpriteButton(const std::string& group, const std::string& name) const;
    void removeCacheSpriteButton(const std::string& group, const std::string& name);
    void setCacheString(const std::string& group, const std::string& name, const std::string& text);
    std::string getCacheString(const std::string& group, const std::string& name) const;
    void setCacheStringLabel(const std::string& group, const std::string& name, StringLabel* label);
    StringLabel* getCacheStringLabel(const std::string& group, const std::string& name) const;
    void setCacheStringLabelList(const std::string& group, const std::string& name, StringLabelList* list);
    StringLabelList* getCacheStringLabelList(const std::string& group, const std::string& name) const;
    void removeCacheStringLabelList(const std::string& group, const std::string& name);
    std::map<std::string, StringLabelList*> getCacheStringLabelListEx(const std::string& group) const;
    void setCacheBitmapLabelEx(const std::string& group, const std::string& name, BitmapLabelEx* label);
    BitmapLabelEx* getCacheBitmapLabelEx(const std::string& group, const std::string& name) const;
    std::map<std::string, BitmapLabelEx*> getCacheBitmapLabelExList(const std::string& group) const;
    void setCacheAnime(const std::string& group, const std::string& name, EdgeAnime* anime);
    EdgeAnime* getCacheAnime(const std::string& group, const std::string& name) const;
    void removeCacheAnime(const std::string& group, const std::string& name);
    void setCacheSSAnime(const std::string& group, const std::string& name, SSAnime* anime);
    SSAnime* getCacheSSAnime(const std::string& group, const std::string& name) const;
    void setCacheCProgressBar(const std::string& group, const std::string& name, CProgressBar* bar);
    CProgressBar* getCacheCProgressBar(const std::string& group, const std::string& name) const;
    // Every group.
    void removeUICacheList();
    // Drop one group (all three).
    void removeUICacheList(const std::string& group);
    void delCacheKey(const std::string& group) { removeUICacheList(group); }
    bool existUICache(const std::string& group) const;
    void setUICacheListVisible(const std::string& group, bool visible);
    // Every node of the group off its parent, then the group dropped.
    void removeAllCacheAndChildrenWithKey(const std::string& group);
    void setHeaderFooterLockFlg(bool lock) { _headerFooterLock = lock; }
    // The full-screen cover of a fade; touches wait while it runs an action.
    void setFadeCover(engine::Node* cover);

protected:
    void setExitScene(bool on) { _exitScene = on; }
    // For screens (and tests) that bring their own controllers.
    void setHeader(std::shared_ptr<HomeHeader> header);
    void setFooter(std::shared_ptr<NormalFooter> footer);

private:
    static bool s_forceTouchTag;
    static int s_forceTouchLayerId;
    static int s_forceTouchTagId;

    // Hands the pending change, push or pop to the scene manager.
    void stateFadeOut();
    // The common gate of the six footer buttons; true when the press goes on.
    bool beginFooterTouch();
    // The notice of the footer buttons during the home tutorial.
    bool noticeIfHomeTutorial();
    // The request of this scene, polled every frame; true when the rest of
    // the frame must wait.
    bool pollRequest();

    StateMachine _machine;
    bool _workLayerSlide = false;
    bool _subHeaderSlide = false;
    bool _fadeOutLayers = false;
    float _slideDelay = 0;
    int _resDownloadCount = 0;
    bool _mstDownloadNeeded = false;
    bool _resLoadPending = false;
    bool _homeTypeToggle = false;
    bool _connectSceneShown = false;
    bool _pushSceneChanged = false;
    bool _processing = false;
    InitializeParams _initParams;
    bool _initConnectWait = false;
    engine::RefPtr<GameScene> _changeScene;
    engine::RefVector<engine::Node> _stopOnChangeNodes;
    engine::RefVector<engine::Node> _secondNodes;
    engine::RefPtr<SpriteButton> _backButton;
    engine::RefPtr<LayoutCacheList> _layoutCache;
    bool _slideInRunning = false;
    std::shared_ptr<HomeHeader> _header;
    std::shared_ptr<NormalFooter> _footer;
    int _backSceneId = SCENE_ID_NONE;
    int _mySceneId = SCENE_ID_NONE;
    bool _savedHeaderWindowActive = false;
    bool _savedFooterActive = true;
    engine::Vec2 _touchStartGL;
    engine::Vec2 _touchEndGL;
    int _subHeaderLayer = LayerManager::LAYER_SUB_HEADER;
    bool _exitScene = false;
    bool _footerTouched = false;
    int _bgmFadeState = 0;
    float _bgmFadeStep = 0;
    float _bgmFadeFloor = 0;
    bool _headerFooterLock = false;
    engine::RefPtr<engine::Node> _fadeCover;
    std::vector<engine::RefPtr<engine::EventListenerCustom>> _customListeners;
    std::vector<ItemDetailRequest> _itemDetailRequests;
};
