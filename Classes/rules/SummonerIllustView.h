#pragma once
#include "base/Ref.h"
#include "base/Types.h"
#include "rules/UnitIllustView.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"

class ArmsImageMst;

// A summoner's full illustration in the arms it wears, as a sprite on a
// layer, its top-left corner at the given UI position.
// Least form: the image set's full picture at offset (0, 0) and the
// settings' scale; not yet the face and foot placement, the animated
// picture and the option.
class SummonerIllustView : public BaseView {
public:
    static SummonerIllustView* create(int layer, const ArmsImageMst* image, const engine::Vec2& position,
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
