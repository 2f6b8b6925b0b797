#pragma once
#include "base/Ref.h"
#include "base/Types.h"
#include "rules/UnitIllustView.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"

class PetMst;

// The partner pet's full illustration as a sprite on a layer, its top-left
// corner at the given UI position.
// Least form: the pet's full picture at the settings' scale; not yet the
// face and foot placement of the pet record.
class PetIllustView : public BaseView {
public:
    static PetIllustView* create(int layer, const PetMst* pet, const engine::Vec2& position,
                                 UnitIllustSettings* settings);
    static PetIllustView* create(engine::Node* parent, const PetMst* pet, const engine::Vec2& position,
                                 UnitIllustSettings* settings);
    ~PetIllustView() override;

    // Null without a pet or when its picture is not in the archives.
    GameSprite* getSprite() const { return _sprite.get(); }
    const PetMst* getPetMst() const { return _pet; }

private:
    PetIllustView() = default;

    const PetMst* _pet = nullptr;         // not owned: the master table holds it
    engine::RefPtr<GameSprite> _sprite;  // also a child of the parent
};
