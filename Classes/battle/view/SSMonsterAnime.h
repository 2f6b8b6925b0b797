#pragma once
#include <functional>
#include <map>

#include "base/RefVector.h"
#include "lib/anime/BattleAnime.h"

class SSAnime;

// A battle figure made of one sprite-animation player per animation id;
// the part "monster_core" is its measure. Players sit on the figure's layer,
// not under the figure's node.
class SSMonsterAnime : public BattleAnime {
public:
    // Handed to the deferred release.
    static SSMonsterAnime* create();

    // Retained; an earlier player under the id is released.
    void addAnime(int id, SSAnime* player);
    SSAnime* getAnime(int id) const;
    SSAnime* getActiveAnime() const { return getAnime(_activeId); }
    bool existAnimeID(int id) const override { return _players.count(id) != 0; }
    void onSetActiveAnimeID(int id, bool force) override;
    int getActiveAnimeID() const override { return existAnimeID(_activeId) ? _activeId : 0; }
    bool isLoop() const override { return true; }
    int getAnimeType() const override { return 3; }
    bool isEnd() const override { return _end; }

    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    // The stored flips hold the opposite of the argument: a new figure answers
    // true, and a change negates every player's scale on that axis.
    void setIsFlipX(bool flip) override;
    bool getIsFlipX() const override { return !_isFlipX; }
    void setIsFlipY(bool flip) override;
    bool getIsFlipY() const override { return !_isFlipY; }

    using BattleAnime::setPositionUI;
    void setPositionUI(const engine::Vec2& point) override;
    // The player under id 0; the figure's own place without one.
    float getAnimeX() const override;
    float getAnimeY() const override;
    void setZorder(int z) override;
    bool getZorderChanged() const { return _zorderChanged; }
    void setIsVisible(bool visible) override;
    void changeLayer(int layer) override;
    void runAnimeAction(engine::Action* action, bool flag) override;
    void runAnimeAction(engine::Action* action) override { runAnimeAction(action, false); }

    // The scaled size of "monster_core"; 64 x 64 without a player (or part).
    engine::Size getSize(int id) override;
    engine::Size getSize() override;
    engine::Vec2 getCorePos() const;
    void initialize(int) {}
    // Per battle update: a changed z-order is applied once no action runs.
    void action();

protected:
    SSMonsterAnime();
    ~SSMonsterAnime() override;

private:
    void onActiveEnd(SSAnime* player);
    void forEachPlayer(const std::function<void(SSAnime*)>& f) const;

    [[maybe_unused]] bool _visibleFlag = true;
    std::map<int, engine::RefPtr<SSAnime>> _players;
    int _activeId = 0;
    bool _zorderChanged = false;
    [[maybe_unused]] int _unused = 0;
};

// The figures the battle steps once per battle update.
class SSMonsterAnimeList {
public:
    static SSMonsterAnimeList* shared();

    void addAnime(SSMonsterAnime* figure);
    // Releases the first equal entry.
    void removeAnime(SSMonsterAnime* figure);
    // Every figure disabled, then all released.
    void removeAllAnime();
    size_t getCount() const { return _figures.size(); }
    void pauseAnime();
    void resumeAnime();
    // Each figure's action; a disabled figure is hidden and leaves the list.
    void action();

private:
    SSMonsterAnimeList() = default;
    engine::RefVector<SSMonsterAnime> _figures;
};
