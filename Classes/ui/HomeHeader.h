#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/HFControll.h"

namespace engine {
class Node;
}
class BitmapLabelEx;
class GameSprite;
class HeaderRankGauge;
class LayoutControl;
class StringLabel;

// The header strip on the header layer: the player's name, title, level orb,
// regenerating resource with its recovery count-down, gems, Zod and fame,
// rebuilt from its layout file and refreshed from the player stores.
// Kinds: 0 normal, 1 home (its own layout and background), others as 0.
// Title texts and the rank-up effect come through hooks installed from above
// (they belong to higher floors); without them the title is empty and a
// rank-up only clears its flag.
class HomeHeader : public HFControll<HEADER_TYPE> {
public:
    static constexpr int KIND_NORMAL = 0;
    static constexpr int KIND_HOME = 1;
    static constexpr int TYPE_ACTION_POINT = 40;
    static constexpr int TYPE_ARENA_TICKET = 41;
    static constexpr int TYPE_QUELHUN_ORB = 42;

    // The title text and its colour for the player's current title.
    using TitleSource = std::function<std::pair<std::string, engine::Color3B>()>;
    // Starts a sprite animation at UI (x, y) on the layer at z; the node it
    // returns hides and removes itself when it ends.
    using EffectStarter = std::function<engine::Node*(const std::string& ssbp, const std::string& anime, float x,
                                                      float y, int layer, int z)>;
    static void setTitleSource(TitleSource source);
    static void setEffectStarter(EffectStarter starter);

    explicit HomeHeader(LayoutCacheList* layoutCacheList);
    ~HomeHeader() override;
    // The header of the screen on show, or null.
    static HomeHeader* current();
    // What the header's touch area does: the current header's tap callback,
    // while a header is shown.
    static void touchCurrent();

    void setStatus(int kind, bool immediate) override;
    void update() override;
    void refresh() override;

    void setTapCallback(std::function<void()> callback) { _tapCallback = std::move(callback); }
    void enableHelpButtonWithCallback(std::function<void()> callback);
    bool isHelpButtonEnabled() const { return _helpEnabled; }
    // What a tap on the header and on its help button do.
    void tap() const {
        if (_tapCallback) _tapCallback();
    }
    void tapHelp() const {
        if (_helpEnabled && _helpCallback) _helpCallback();
    }
    // Drops the tap callback; the header is no longer the current one.
    void clear();
    // The regenerating resource the strip shows (40, 41 or 42).
    void setActionPointType(int type);
    int getActionPointType() const { return _actionPointType; }
    // Drops every callback.
    void clearBind();

    // The rules of the strip's texts.
    // value above cap: the cap followed by "+".
    static std::string cappedText(long long value, long long cap);
    // "hh:mm:ss" with the hours capped at 99 (minutes and seconds are not).
    static std::string recoveryText(int seconds);
    // Level label scale: 0.6 above 99, 0.9 below 10, else 0.7.
    static float levelScale(int level);
    // The background frame of the header kind by home style.
    static std::string backgroundFrame(int kind);

    // The built nodes (null until built, or without their control).
    BitmapLabelEx* getPointLabel() const { return _pointLabel.get(); }
    BitmapLabelEx* getFullLabel() const { return _fullLabel.get(); }
    BitmapLabelEx* getOverLabel() const { return _overLabel.get(); }
    GameSprite* getFullSign() const { return _fullSign.get(); }
    GameSprite* getRestSign() const { return _restSign.get(); }
    BitmapLabelEx* getRecoveryLabel() const { return _timeLabel.get(); }
    StringLabel* getNameLabel() const { return _nameLabel.get(); }
    StringLabel* getTitleLabel() const { return _titleLabel.get(); }
    BitmapLabelEx* getGemLabel() const { return _gemLabel.get(); }
    BitmapLabelEx* getZodLabel() const { return _zodLabel.get(); }
    BitmapLabelEx* getLevelLabel() const { return _levelLabel.get(); }
    BitmapLabelEx* getFameLabel() const { return _fameLabel.get(); }
    HeaderRankGauge* getRankGauge() const { return _rankGauge.get(); }
    engine::Node* getRankUpAnime() const { return _rankUpAnime.get(); }

protected:
    void onRebuild() override;

private:
    void releaseNodes();
    void build(const LayoutControl& control);
    void stopRankUpAnime();

    std::function<void()> _tapCallback;
    engine::RefPtr<BitmapLabelEx> _pointLabel;
    engine::RefPtr<BitmapLabelEx> _fullLabel;
    engine::RefPtr<BitmapLabelEx> _overLabel;
    engine::RefPtr<GameSprite> _fullSign;
    engine::RefPtr<GameSprite> _restSign;
    engine::RefPtr<BitmapLabelEx> _timeLabel;
    engine::RefPtr<StringLabel> _nameLabel;
    engine::RefPtr<StringLabel> _titleLabel;
    engine::RefPtr<BitmapLabelEx> _gemLabel;
    engine::RefPtr<BitmapLabelEx> _zodLabel;
    engine::RefPtr<BitmapLabelEx> _levelLabel;
    engine::RefPtr<HeaderRankGauge> _rankGauge;
    engine::RefPtr<BitmapLabelEx> _fameLabel;
    engine::RefPtr<engine::Node> _rankUpAnime;
    bool _builtOnce = false;
    bool _helpEnabled = false;
    std::function<void()> _helpCallback;
    int _actionPointType = TYPE_ACTION_POINT;
    int _lastValue = -1;
};
