/*
 * Draws a node's children into a texture and shows it through a mesh with movable vertices, and
 * supplies the timed actions that move them. setGrid() lays out a flat grid in _original and a
 * working copy in _vertices; the wave actions read the first and write the second. visit() renders
 * the children into the target, lets buildMesh() project the working vertices, and queues the mesh
 * under the node's own transform. GridAction ties the grid to the action's run, setting it on
 * start and clearing it on stop.
 */
#include "nodes/NodeGrid.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"

namespace engine {

namespace {
constexpr const char* kTag = "NodeGrid";
constexpr float kPi = 3.14159265358979f;
// The viewer's distance from the grid, in grid-rect sizes: a vertex lifted
// by z is drawn (d / (d - z)) times as far from the centre.
constexpr float kEyeDistanceFactor = 1.5f;
// The mesh indexes 16-bit vertices.
constexpr int kMaxVertices = 65535;
}  // namespace

NodeGrid* NodeGrid::create() { return create(Rect()); }

NodeGrid* NodeGrid::create(const Rect& gridRect) {
    auto* node = new NodeGrid();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->_gridRect = gridRect;
    node->autorelease();
    return node;
}

NodeGrid::~NodeGrid() {
    // Balances the retain() in prepareTarget().
    if (_target) _target->release();
}

// Row by row, with one more vertex than cells on each axis, so x == _columns and y == _rows are
// valid. With 3 columns a row has 4 vertices and (1, 2) is index 9. Returns -1 outside the grid or
// when none is set, which the callers that take outside coordinates test for.
int NodeGrid::indexOf(int x, int y) const {
    if (!isGridActive() || x < 0 || y < 0 || x > _columns || y > _rows) return -1;
    return y * (_columns + 1) + x;
}

bool NodeGrid::setGrid(int columns, int rows) {
    // A grid of 254 x 254 cells has 65025 vertices and fits; 255 x 255 has 65536 and is refused. A
    // refusal leaves an earlier grid as it was.
    if (columns < 1 || rows < 1 || (columns + 1) * (rows + 1) > kMaxVertices) {
        ENGINE_LOGW(kTag, "setGrid(%d, %d): a grid needs 1 to %d vertices of at least one cell", columns, rows,
                    kMaxVertices);
        return false;
    }
    Rect rect = _gridRect;
    // The children's boxes are joined once, here, so children that move later do not change the
    // active rect. Without children the rect stays empty and visit() draws the ordinary way,
    // because prepareTarget() fails.
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        bool first = true;
        for (Node* child : _children) {
            const Rect box = child->getBoundingBox();
            rect = first ? box : rect.unionWithRect(box);
            first = false;
        }
    }
    _activeRect = rect;
    // Both counts must be set before the loop below: indexOf() checks them, and its -1 would
    // become a huge index after the cast.
    _columns = columns;
    _rows = rows;
    _original.assign(static_cast<size_t>((columns + 1) * (rows + 1)), Vec3());
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            // The float width is multiplied before the division, so no integer division occurs.
            // With origin 20, width 100 and 4 columns, x = 1 lands at 45.
            _original[static_cast<size_t>(indexOf(x, y))] =
                Vec3(rect.origin.x + rect.size.width * x / columns, rect.origin.y + rect.size.height * y / rows, 0);
        }
    }
    _vertices = _original;
    return true;
}

// Zero columns is what marks the grid as inactive. The render target is kept, so a later grid of
// the same size can use it again.
void NodeGrid::clearGrid() {
    _columns = 0;
    _rows = 0;
    _original.clear();
    _vertices.clear();
    _mesh.clear();
    _indices.clear();
}

Vec3 NodeGrid::getOriginalVertex(int x, int y) const {
    const int i = indexOf(x, y);
    return i < 0 ? Vec3() : _original[static_cast<size_t>(i)];
}

Vec3 NodeGrid::getVertex(int x, int y) const {
    const int i = indexOf(x, y);
    return i < 0 ? Vec3() : _vertices[static_cast<size_t>(i)];
}

void NodeGrid::setVertex(int x, int y, const Vec3& vertex) {
    const int i = indexOf(x, y);
    if (i >= 0) _vertices[static_cast<size_t>(i)] = vertex;
}

Vec2 NodeGrid::getDrawnVertex(int x, int y) const {
    const Vec3 v = getVertex(x, y);
    // For a 200 x 100 rect the eye is at 300. A vertex with z = 100 is scaled by 300 / 200 = 1.5,
    // so one 40 right of the centre is drawn 60 right of it; a negative z pulls it inwards.
    const float eye = std::max(_activeRect.size.width, _activeRect.size.height) * kEyeDistanceFactor;
    const Vec2 centre(_activeRect.origin.x + _activeRect.size.width / 2,
                      _activeRect.origin.y + _activeRect.size.height / 2);
    // A vertex at or behind the eye would flip the picture; it stays at its place.
    const float scale = (eye > 0 && eye - v.z > 1e-3f) ? eye / (eye - v.z) : 1.0f;
    return Vec2(centre.x + (v.x - centre.x) * scale, centre.y + (v.y - centre.y) * scale);
}

bool NodeGrid::prepareTarget() {
    // Rounded up so that a fractional rect is not cut off: 100.2 needs 101 pixels.
    const int w = static_cast<int>(std::ceil(_activeRect.size.width));
    const int h = static_cast<int>(std::ceil(_activeRect.size.height));
    if (w <= 0 || h <= 0) return false;
    if (_target && _target->getPixelsWide() == w && _target->getPixelsHigh() == h) return true;
    if (_target) {
        _target->release();
        _target = nullptr;
    }
    _target = RenderTexture::create(w, h);
    if (!_target) return false;
    // The target has to outlive this visit to be used again, so the node holds its own reference
    // until the size changes or the node is destroyed.
    _target->retain();
    return true;
}

void NodeGrid::buildMesh() {
    // Opacity fills all four channels because the mesh is blended as premultiplied: fading has to
    // scale colour and alpha together.
    const Color4B colour(_displayedOpacity, _displayedOpacity, _displayedOpacity, _displayedOpacity);
    _mesh.resize(_vertices.size());
    for (int y = 0; y <= _rows; ++y) {
        for (int x = 0; x <= _columns; ++x) {
            V3F_C4B_T2F& v = _mesh[static_cast<size_t>(indexOf(x, y))];
            const Vec2 p = getDrawnVertex(x, y);
            v.vertices = Vec3(p.x, p.y, 0);
            v.colors = colour;
            // The target's rows run bottom-up, as the grid's do.
            v.texCoords = Tex2F(static_cast<float>(x) / _columns, static_cast<float>(y) / _rows);
        }
    }
    _indices.clear();
    for (int y = 0; y < _rows; ++y) {
        for (int x = 0; x < _columns; ++x) {
            const auto a = static_cast<uint16_t>(indexOf(x, y)), b = static_cast<uint16_t>(indexOf(x + 1, y));
            const auto c = static_cast<uint16_t>(indexOf(x, y + 1)), d = static_cast<uint16_t>(indexOf(x + 1, y + 1));
            // Two counter-clockwise triangles share the diagonal from b to c. In a 2 x 1 grid the
            // first cell has corners 0, 1, 3, 4 and yields 0,1,3 and 4,3,1.
            _indices.insert(_indices.end(), {a, b, c, d, c, b});
        }
    }
}

void NodeGrid::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    // The target is prepared last, so nothing is allocated for a node without a grid.
    if (!isGridActive() || !renderer || !prepareTarget()) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The children are placed by a different matrix here than in an ordinary visit, so their
    // transforms are marked as changed.
    uint32_t flags = parentFlags | NODE_FLAGS_TRANSFORM_DIRTY;
    // This path bypasses Node::visit(), so it works out the transform and sorts the children
    // itself. The transform goes to the mesh, not to the children.
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    _transformUpdated = false;
    sortAllChildren();
    // Cleared to zero alpha, so places no child covers stay see-through in the mesh.
    _target->beginWithClear(0, 0, 0, 0, 1, 0, renderer);
    // The children in the target's space: the grid rect's corner at its origin.
    const Mat4 inTarget = Mat4::translation(-_activeRect.origin.x, -_activeRect.origin.y, 0);
    // With an active origin of (20,10), a child at (30,40) lands at (10,30) in the target.
    for (Node* child : _children) child->visit(renderer, inTarget, flags);
    _target->end();
    // Must come before the pointers are taken, since it can reallocate both arrays. They are
    // members, so they are still there after this call returns.
    buildMesh();
    TrianglesCommand::Triangles t;
    t.verts = _mesh.data();
    t.vertCount = _mesh.size();
    t.indices = _indices.data();
    t.indexCount = _indices.size();
    Texture2D* texture = _target->getTexture();
    _command.init(_globalZOrder, texture ? texture->getName() : 0, 0, BlendFunc::ALPHA_PREMULTIPLIED, t,
                  _modelViewTransform, flags);
    renderer->addCommand(&_command);
}

// ---------------------------------------------------------------- actions

GridAction::GridAction(float duration, int columns, int rows)
    : ActionInterval(duration), _columns(columns), _rows(rows) {}

// Null when the target is some other kind of node, which turns the actions into no-ops.
NodeGrid* GridAction::grid() const { return dynamic_cast<NodeGrid*>(_target); }

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (NodeGrid* node = grid()) node->setGrid(_columns, _rows);
}

void GridAction::stop() {
    // Done before the base class handles the stop, because grid() depends on _target.
    if (NodeGrid* node = grid()) node->clearGrid();
    ActionInterval::stop();
}

Waves3D::Waves3D(float duration, int columns, int rows, unsigned int waves, float amplitude)
    : GridAction(duration, columns, rows), _waves(waves), _amplitude(amplitude) {}

Waves3D* Waves3D::create(float duration, int columns, int rows, unsigned int waves, float amplitude) {
    return makeAutoreleased<Waves3D>(duration, columns, rows, waves, amplitude);
}

Waves3D* Waves3D::clone() const {
    Waves3D* copy = create(_duration, _columns, _rows, _waves, _amplitude);
    // The rate is not a parameter of create(), so it is carried over separately.
    copy->setAmplitudeRate(_amplitudeRate);
    return copy;
}

void Waves3D::update(float t) {
    NodeGrid* node = grid();
    if (!node || !node->isGridActive()) return;
    for (int y = 0; y <= node->getGridRows(); ++y) {
        for (int x = 0; x <= node->getGridColumns(); ++x) {
            // Starting from the flat position each time keeps the offsets from adding up over the
            // updates.
            Vec3 v = node->getOriginalVertex(x, y);
            // With 2 waves and t = 0.125 the phase at (0,0) is a quarter turn, so z rises by the
            // full amplitude times the rate.
            v.z += std::sin(t * kPi * 2 * static_cast<float>(_waves) + (v.y + v.x) * 0.01f) * _amplitude *
                   _amplitudeRate;
            node->setVertex(x, y, v);
        }
    }
}

Waves::Waves(float duration, int columns, int rows, unsigned int waves, float amplitude, bool horizontal,
             bool vertical)
    : GridAction(duration, columns, rows),
      _waves(waves),
      _amplitude(amplitude),
      _horizontal(horizontal),
      _vertical(vertical) {}

Waves* Waves::create(float duration, int columns, int rows, unsigned int waves, float amplitude, bool horizontal,
                     bool vertical) {
    return makeAutoreleased<Waves>(duration, columns, rows, waves, amplitude, horizontal, vertical);
}

Waves* Waves::clone() const { return create(_duration, _columns, _rows, _waves, _amplitude, _horizontal, _vertical); }

void Waves::update(float t) {
    NodeGrid* node = grid();
    if (!node || !node->isGridActive()) return;
    const float phase = t * kPi * 2 * static_cast<float>(_waves);
    for (int y = 0; y <= node->getGridRows(); ++y) {
        for (int x = 0; x <= node->getGridColumns(); ++x) {
            Vec3 v = node->getOriginalVertex(x, y);
            // Keeps the unmoved position, so the vertical wave does not depend on the x the
            // horizontal wave has just changed.
            const Vec3 o = v;
            if (_horizontal) v.x += std::sin(phase + o.y * 0.01f) * _amplitude;
            if (_vertical) v.y += std::sin(phase + o.x * 0.01f) * _amplitude;
            node->setVertex(x, y, v);
        }
    }
}

}  // namespace engine
