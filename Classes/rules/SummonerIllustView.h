#pragma once
#include "base/Ref.h"
#include "base/Types.h"
#include "rules/UnitIllustView.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"

class ArmsImageMst;
class UnitStatusInfo;
class UserArmsInfo;
class UserSummonerInfo;

class ArmsImgDispPosMst;

// A summoner's full illustration in the arms it wears, placed so that its
// face point (or foot point, display anchor 1) lands on the base position in
// UI space, at the settings' scale times the image's face or foot scale and
// moved by the screen kind's placement. An image without face data is drawn
// at its detail scale, placed by its base plus detail picture positions.
// A two-file image stacks its lower picture directly under the main one.
// The sprites stay on the parent until the screen removes them.
class SummonerIllustView : public BaseView {
public:
    static SummonerIllustView* create(int layer, const ArmsImageMst* image, const engine::Vec2& position,
                                      UnitIllustSettings* settings, int option);
    // The same under any node.
    static SummonerIllustView* create(engine::Node* parent, const ArmsImageMst* image, const engine::Vec2& position,
                                      UnitIllustSettings* settings, int option);
    ~SummonerIllustView() override;

    // Null when there is no image set or its picture is not in the archives.
    GameSprite* getSprite() const { return _sprite.get(); }
    // Null for a one-file image.
    GameSprite* getLowerSprite() const { return _lowerSprite.get(); }
    const ArmsImageMst* getImage() const { return _image; }
    UnitIllustSettings* getSettings() const { return _settings.get(); }
    const ArmsImgDispPosMst* getDispPosMst() const { return _dispPos; }
    int getOption() const { return _option; }

    // 1.0 and (0, 0) without an image set.
    float getDispScale() const;
    // Unscaled.
    engine::Vec2 getDispOffset() const;
    // In UI space; the zero rectangle without the main sprite.
    engine::Rect getImageRect() const;
    // Moves the pictures by an extra unscaled offset (the mirror is not applied).
    void updateDispOffset(const engine::Vec2& extra);
    // The main sprite, then the lower one; empty without the main sprite.
    engine::RefVector<GameSprite> getSpriteList() const;

protected:
    SummonerIllustView() = default;
    virtual void createView();

private:
    engine::Vec2 _position;
    const ArmsImageMst* _image = nullptr;  // not owned: the master table holds it
    engine::RefPtr<GameSprite> _sprite;       // also a child of the parent
    engine::RefPtr<GameSprite> _lowerSprite;  // also a child of the parent
    engine::RefPtr<UnitIllustSettings> _settings;
    const ArmsImgDispPosMst* _dispPos = nullptr;  // not owned
    engine::Node* _parent = nullptr;              // not owned
    int _option = 0;
};

// The player's summoner wearing one of the player's arms (a null arms: the
// arms it wears now), its image set found by SummonerUnitUtils.
// Without a summoner: the hero's home entry (summoner 1, function type 1).
class UserSummonerIllustView : public SummonerIllustView {
public:
    static SummonerIllustView* create(engine::Node* parent, const engine::Vec2& position, UserSummonerInfo* summoner,
                                      UserArmsInfo* arms, UnitIllustSettings* settings);
    static SummonerIllustView* create(engine::Node* parent, const engine::Vec2& position, UserSummonerInfo* summoner,
                                      UnitIllustSettings* settings);
    static SummonerIllustView* create(engine::Node* parent, const engine::Vec2& position,
                                      UnitIllustSettings* settings);
    static SummonerIllustView* create(int layer, const engine::Vec2& position, UserSummonerInfo* summoner,
                                      UserArmsInfo* arms, UnitIllustSettings* settings);
    static SummonerIllustView* create(int layer, const engine::Vec2& position, UserSummonerInfo* summoner,
                                      UnitIllustSettings* settings);
    static SummonerIllustView* create(int layer, const engine::Vec2& position, UnitIllustSettings* settings);

private:
    UserSummonerIllustView() = delete;
};

// A helper's summoner in the arms of its status record, in the helper's own
// look (its summoner sex and hair).
class ReinforcementSummonerIllustView : public SummonerIllustView {
public:
    static SummonerIllustView* create(int layer, const engine::Vec2& position, UnitStatusInfo* status,
                                      UnitIllustSettings* settings);

private:
    ReinforcementSummonerIllustView() = delete;
};
