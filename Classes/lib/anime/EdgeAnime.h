#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/anime/EdgeAnimeCgs.h"
#include "nodes/SpriteBatchNode.h"

namespace engine {
class RenderTexture;
}

// The batch node a frame-sprite animation draws through: it takes its
// parent's content size as its own.
class _SpriteBatchNode : public engine::SpriteBatchNode {
public:
    static _SpriteBatchNode* createWithTexture(engine::Texture2D* texture);
    void setParent(engine::Node* parent) override;

protected:
    _SpriteBatchNode() = default;
};

// Plays a frame-sprite animation: one parts sheet with its texture pages and
// several sequences under animation ids. Each step draws the current frame's
// group as sprites on a numbered layer (or in a batch node on it) at the
// node's UI position, then advances by the frame's delay. The node itself
// is never put on a layer. Engine actions run on a proxy node whose state is
// copied every step.
class EdgeAnime : public BattleAnime {
public:
    // A new animation handed to the deferred release; call one init.
    static EdgeAnime* create();

    // Takes over the sheet's reference. batch: draw through one batch node
    // when there is one page and no additive part.
    EdgeAnime* init(int layer, const std::vector<engine::Texture2D*>& pages, EdgeAnimeCgg* sheet, bool batch);
    EdgeAnime* init(int layer, engine::Texture2D* page, EdgeAnimeCgg* sheet, bool batch);
    // The same, with seq added under id 1 and activated.
    EdgeAnime* init(int layer, const std::vector<engine::Texture2D*>& pages, EdgeAnimeCgg* sheet, EdgeAnimeCgs* seq,
                    bool batch);
    EdgeAnime* init(int layer, engine::Texture2D* page, EdgeAnimeCgg* sheet, EdgeAnimeCgs* seq, bool batch);
    // Draws through the caller's batch node and its texture.
    EdgeAnime* init(int layer, _SpriteBatchNode* batch, EdgeAnimeCgg* sheet, EdgeAnimeCgs* seq);

    // Takes over the sequence's reference; replaces an earlier one of the id.
    void addCgs(int id, EdgeAnimeCgs* seq, int afterMode);

    // --- BattleAnime
    void setZorder(int z) override;
    engine::Size getSize() override;
    engine::Size getSize(int id) override;
    void runAnimeAction(engine::Action* action, bool follow) override;
    void runAnimeAction(engine::Action* action) override { runAnimeAction(action, true); }
    void stopAnimeActions() override;
    bool isRunnningActions() override;
    int getActiveAnimeID() const override { return _activeCgs ? _activeId : 0; }
    bool existAnimeID(int id) const override { return _sequences.count(id) != 0; }
    bool existCgs(const std::string& fileName) const override;
    bool isLoop() const override { return _activeCgs && _activeCgs->getAfterMode() == 0; }
    void changeLayer(int layer) override;
    int getAnimeType() const override { return 1; }
    engine::Node* getActionSprite() const override { return _proxy.get(); }
    void onSetActiveAnimeID(int id, bool force) override;

    // --- engine node operations
    using BattleAnime::setScale;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override { _scaleX = scaleX; }
    void setScaleY(float scaleY) override { _scaleY = scaleY; }
    float getAnimeScaleX() const { return _scaleX; }
    float getAnimeScaleY() const { return _scaleY; }
    void setTag(int tag) override;
    int getAnimeTag() const { return _tag; }
    // One step, then one more for every further whole 1/60 s of dt.
    void update(float dt) override;
    // One step.
    void action();

    void setRotate(int degrees) { _rotation = degrees; }
    int getRotate() const { return _rotation; }
    void setWaitFrame(int frames) { _waitFrame = frames; }
    int getWaitFrame() const { return _waitFrame; }
    void setAnimeID(int id) { _animeId = id; }
    int getAnimeID() const { return _animeId; }
    void setAnimeCounter(int counter) { _counter = counter; }
    int getAnimeCounter() const { return _counter; }
    int getFrameIndex() const { return _frameIndex; }
    int getRunCount() const { return _runCount; }
    bool getIsStart() const { return _started; }
    void setBlendMode(int mode);
    void setBlendModeAdd() { setBlendMode(1); }
    void reset();
    void setStatus(int id, int frameIndex, float x, float y);
    void copyStatus(EdgeAnime* other, bool position, float dx, float dy);
    void reorderChild(int z);
    void clear();
    void changeTexrure(engine::Texture2D* texture, int index = 0);
    void setActionSprite(engine::Node* node, bool follow);
    void copyActionParam();

    // The current frame's group placed at the origin (no frame offset).
    std::vector<GameSprite*> getActiveSpriteList();
    // Those sprites drawn into a screen-sized render texture; null when the
    // group has no parts (or there is no GL context).
    engine::RenderTexture* getActiveAnimeScreenShot(bool additive);
    void setTouchArea(int layer, int tag, float x, float y, float w, float h);
    // A new animation (deferred release) with copies of the sheet and sequences.
    EdgeAnime* createCopy();

    EdgeAnimeCgg* getCgg() const { return _cgg.get(); }
    // The sequence under the id, or null.
    EdgeAnimeCgs* getCgs(int id) const {
        auto it = _sequences.find(id);
        return it == _sequences.end() ? nullptr : it->second.get();
    }
    // The texture pages the parts are cut from, in the order init took them.
    const EdgeTextureList& getPages() const { return _pages; }
    _SpriteBatchNode* getBatchNode() const { return _batch.get(); }
    const std::vector<GameSprite*>& getShownSprites() const { return _shown; }
    int getShownGroup() const { return _shownGroup; }

protected:
    EdgeAnime();
    ~EdgeAnime() override;

private:
    void draw();
    void drawOnLayer(EdgeAnimeCgsFrame* frame);
    void drawInBatch(EdgeAnimeCgsFrame* frame);
    void finishSprite(GameSprite* sprite, EdgeAnimeCgsFrame* frame);
    void prepareProxy(engine::Node* proxy);
    void takeOffShown();

    int _counter = 0;
    engine::RefPtr<EdgeAnimeCgg> _cgg;
    engine::RefPtr<_SpriteBatchNode> _batch;
    std::map<int, engine::RefPtr<EdgeAnimeCgs>> _sequences;
    EdgeTextureList _pages;
    std::vector<GameSprite*> _shown;  // the parts' own sprites
    EdgeAnimeCgs* _activeCgs = nullptr;
    int _waitFrame = 0;
    bool _hiddenWhileWaiting = false;
    engine::RefPtr<engine::Node> _proxy;
    bool _started = false;
    bool _zorderChanged = false;
    bool _externalBatch = false;
    int _activeId = 0;
    bool _rebuild = false;
    bool _follow = true;
    int _shownGroup = -1;
    int _runCount = 0;
    bool _blendOverride = false;
    int _blendOverrideMode = 0;
    int _frameIndex = 0;
    int _tag = -1;
    int _animeId = 0;
    int _rotation = 0;
};

// Every frame-sprite animation stepped once per frame.
class EdgeAnimeList {
public:
    static EdgeAnimeList* shared();

    void addAnime(EdgeAnime* anime);
    void removeAnime(EdgeAnime* anime);
    void removeAllAnime();
    size_t getCount() const { return _list.size(); }
    EdgeAnime* getAnime(int index) const;
    // A registered animation not yet stepped with that id, origin and wait.
    bool exist(int animeId, float x, float y, int waitFrame) const;
    void pauseAnime();
    void resumeAnime();
    // Pauses the running ones and remembers them; partResume resumes only those.
    void partPause();
    void partResume();
    // Steps each; drops (hidden) those that disabled themselves.
    void action(float dt);

private:
    EdgeAnimeList() = default;
    engine::RefVector<EdgeAnime> _list;
    engine::RefVector<EdgeAnime> _paused;
};

// Animations by text key.
class EdgeAnimeCache {
public:
    static EdgeAnimeCache* shared();
    void add(const std::string& key, EdgeAnime* anime);
    EdgeAnime* get(const std::string& key) const;
    void removeObject(const std::string& key);
    void removeAllObjects() { _map.clear(); }
    size_t size() const { return _map.size(); }

private:
    EdgeAnimeCache() = default;
    std::map<std::string, engine::RefPtr<EdgeAnime>> _map;
};

// A move target and its duration.
class AnimeMoveParams : public engine::Ref {
public:
    static AnimeMoveParams* create(float time, float x, float y);
    const engine::Vec2& getMovePos() const { return _movePos; }
    void setMovePos(const engine::Vec2& pos) { _movePos = pos; }
    float getMoveTime() const { return _moveTime; }
    void setMoveTime(float time) { _moveTime = time; }

private:
    AnimeMoveParams() = default;
    engine::Vec2 _movePos;
    float _moveTime = 0;
};
