#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Layer.h"

// An invisible layer laid beside the stage layer; a following one moves
// with the stage's shake and zoom.
class CExLayer : public engine::Layer {
public:
    static CExLayer* create();
    // The same with the caller holding the one reference (no pool needed).
    static CExLayer* make();
    // Takes layer's anchor, position, size and scale, remembers the
    // position and goes into layer's parent at layer's z-order.
    static void setUpLayerState(CExLayer* extra, engine::Node* layer);

    float getPosX() const { return _posX; }
    float getPosY() const { return _posY; }
    bool isFollow() const { return _follow; }
    void setFollow(bool follow) { _follow = follow; }

private:
    float _posX = 0.0f;
    float _posY = 0.0f;
    bool _follow = false;
};

// The four extra layers of a stage: the first beside the layer below it, the
// other three beside the stage layer (the third follows, the fourth holds
// the fade masks).
class CExLayerMng {
public:
    ~CExLayerMng() { clear(); }
    void create(int layer);
    void clear();
    CExLayer* get(size_t index) const { return index < _layers.size() ? _layers[index].get() : nullptr; }
    size_t getCount() const { return _layers.size(); }

private:
    std::vector<engine::RefPtr<CExLayer>> _layers;
};

// The stage: a layer-manager layer the script draws on. Its control node
// (on the script's clock) carries shakes and zooms; each frame its transform
// is copied onto the layer and the following extra layers.
// The stage's control node: a plain node owned by the stage.
class CSCRControl : public engine::Node {
public:
    CSCRControl() { init(); }
};

class CSCRLayer {
public:
    CSCRLayer();
    ~CSCRLayer();
    // Binds the stage to a layer-manager layer (a layer that does not exist
    // binds nothing but the number).
    void set(int layer);
    // Puts the control node on the stage layer when it has no parent.
    void attachControl();
    // Copies the control node's transform onto the layer and the following
    // extra layers.
    void mirror();

    int getLayerNumber() const { return _number; }
    engine::Node* getLayer() const { return _layer.get(); }
    engine::Node* getControl() const { return _control.get(); }
    CExLayerMng& getExLayers() { return _exLayers; }

private:
    void restoreControl();

    int _number = -1;
    engine::RefPtr<engine::Node> _layer;
    engine::Vec2 _position;
    engine::Vec2 _anchor;
    engine::Size _size;
    float _scaleX = 1.0f, _scaleY = 1.0f, _scaleZ = 1.0f;
    engine::RefPtr<engine::Node> _control;
    CExLayerMng _exLayers;
};
