#pragma once
#include "base/Ref.h"
#include "base/Types.h"
#include "rules/UnitIllustView.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"

class PetMst;

// The partner pet's full illustration on a layer, placed so that its face
// point (or its foot point, with the settings' anchor 1) falls on the base
// position; with flip X the picture mirrors around that point.
class PetIllustView : public BaseView {
public:
    static PetIllustView* create(int layer, const PetMst* pet, const engine::Vec2& position,
                                 UnitIllustSettings* settings);
    static PetIllustView* create(engine::Node* parent, const PetMst* pet, const engine::Vec2& position,
                                 UnitIllustSettings* settings);
    // The sprite stays on its layer when the view goes: the battle's cut-ins
    // keep only the sprite. Screens take it off with removeView.
    ~PetIllustView() override;
    void removeView();

    // Settings scale times the face (or foot) scale of the pet.
    float getDispScale() const;
    // The face (or foot) point of the pet, unscaled.
    engine::Vec2 getDispOffset() const;
    // Null without a pet or when its picture is not in the archives.
    GameSprite* getSprite() const { return _sprite.get(); }
    const PetMst* getPetMst() const { return _pet; }
    UnitIllustSettings* getSettings() const { return _settings.get(); }

private:
    PetIllustView() = default;
    void createView();

    engine::Node* _parent = nullptr;  // not owned
    engine::RefPtr<UnitIllustSettings> _settings;
    engine::Vec2 _position;
    engine::RefPtr<GameSprite> _sprite;  // also a child of the parent
    const PetMst* _pet = nullptr;        // not owned: the master table holds it
};
