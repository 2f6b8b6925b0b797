#pragma once
#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"

class UnitMst;

// How a unit's illustration is drawn: scale, which placement (display mode),
// anchored by the face (0) or the foot (1), mirrored, which picture kind, and
// whether it comes from the archives' "image/ui/unit/" folder.
class UnitIllustSettings : public engine::Ref {
public:
    static UnitIllustSettings* create();

    virtual float getScale() const { return _scale; }
    virtual void setScale(float scale) { _scale = scale; }
    virtual int getDispMode() const { return _dispMode; }
    virtual void setDispMode(int mode) { _dispMode = mode; }
    virtual int getDispAnchor() const { return _dispAnchor; }
    virtual void setDispAnchor(int anchor) { _dispAnchor = anchor; }
    virtual bool getFlipX() const { return _flipX; }
    virtual void setFlipX(bool flip) { _flipX = flip; }
    virtual int getImageType() const { return _imageType; }
    virtual void setImageType(int type) { _imageType = type; }
    virtual bool getLoadResourceFlg() const { return _loadResourceFlg; }
    virtual void setLoadResourceFlg(bool on) { _loadResourceFlg = on; }

protected:
    UnitIllustSettings() = default;

private:
    float _scale = 1.0f;
    int _dispMode = 0;
    int _dispAnchor = 0;
    bool _flipX = false;
    int _imageType = 0;
    bool _loadResourceFlg = false;
};

// One unit's full illustration as a sprite on a layer (or under a parent
// node), placed so that its face or foot point lands on the given UI position.
// The sprite stays on its parent until the screen removes it or clears the
// layer; the view itself holds no touch targets.
// Without the unit's face and foot data the picture is held by its default
// placement: the base and detail positions added, at the detail scale.
class UnitIllustView : public BaseView {
public:
    static UnitIllustView* create(int layer, const UnitMst* unit, const engine::Vec2& position,
                                  UnitIllustSettings* settings);
    static UnitIllustView* create(engine::Node* parent, const UnitMst* unit, const engine::Vec2& position,
                                  UnitIllustSettings* settings);
    ~UnitIllustView() override;

    // Null when the picture is not in the archives.
    GameSprite* getSprite() const { return _sprite.get(); }
    UnitIllustSettings* getSettings() const { return _settings.get(); }
    // The unscaled offset of the placement and the scale drawn with.
    const engine::Vec2& getDispOffset() const { return _offset; }
    float getDispScale() const { return _scale; }
    // Moves the sprite by an extra unscaled offset (the mirror is not applied).
    void updateDispOffset(const engine::Vec2& extra);
    // The archive path the picture is read from.
    static std::string getImagePath(int unitId, const UnitIllustSettings* settings);

private:
    UnitIllustView() = default;
    void createView();

    engine::Node* _parent = nullptr;  // not owned
    const UnitMst* _unit = nullptr;   // not owned: the master table holds it
    engine::Vec2 _position;
    engine::RefPtr<UnitIllustSettings> _settings;
    engine::RefPtr<GameSprite> _sprite;       // also a child of the parent
    engine::Vec2 _offset;
    float _scale = 1.0f;
};
