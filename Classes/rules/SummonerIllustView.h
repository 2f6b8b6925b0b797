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

// A summoner's full illustration in the arms it wears, as a sprite on a
// layer, its top-left corner at the given UI position.
// Least form: the image set's full picture at offset (0, 0) and the
// settings' scale; not yet the face and foot placement, the animated
// picture and the option.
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
    const ArmsImageMst* getImage() const { return _image; }

private:
    SummonerIllustView() = default;

    const ArmsImageMst* _image = nullptr;  // not owned: the master table holds it
    engine::RefPtr<GameSprite> _sprite;    // also a child of the layer
};

// The player's summoner wearing one of the player's arms (a null arms: the
// arms it wears now), its image set found by SummonerUnitUtils.
// Without a summoner: the hero's home entry (summoner 1, function type 1).
// Least form: drawn as SummonerIllustView draws (its least form).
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
// Least form: drawn as SummonerIllustView draws (its least form).
class ReinforcementSummonerIllustView : public SummonerIllustView {
public:
    static SummonerIllustView* create(int layer, const engine::Vec2& position, UnitStatusInfo* status,
                                      UnitIllustSettings* settings);

private:
    ReinforcementSummonerIllustView() = delete;
};
