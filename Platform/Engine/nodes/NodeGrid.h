#pragma once
#include <cstdint>
#include <vector>
#include "core/ActionInterval.h"
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

class RenderTexture;

// A node whose children can be bent by grid actions. While a grid is set,
// the children are drawn into a render texture the size of the grid rect
// and that texture is shown through a mesh of (columns + 1) x (rows + 1)
// vertices the actions move; z lifts a vertex towards the viewer, drawn as
// a perspective enlargement about the rect's centre (the 2D projection has
// no depth of its own). Without a grid, or without a GL context for the
// texture, the children are drawn as by any node.
class NodeGrid : public Node {
public:
    static NodeGrid* create();
    // Rect in this node's space; an empty rect (the default) takes the
    // children's bounding box when the grid is set.
    static NodeGrid* create(const Rect& gridRect);
    ~NodeGrid() override;

    void setGridRect(const Rect& rect) { _gridRect = rect; }
    const Rect& getGridRect() const { return _gridRect; }
    // The rect the current grid covers.
    const Rect& getActiveRect() const { return _activeRect; }

    // A flat grid of that many cells; sizes below 1 cell are refused (false).
    bool setGrid(int columns, int rows);
    void clearGrid();
    bool isGridActive() const { return _columns > 0; }
    int getGridColumns() const { return _columns; }
    int getGridRows() const { return _rows; }
    // Vertex (x, y), x in [0, columns], y in [0, rows], (0, 0) bottom left;
    // zero outside the grid.
    Vec3 getOriginalVertex(int x, int y) const;
    Vec3 getVertex(int x, int y) const;
    void setVertex(int x, int y, const Vec3& vertex);
    // Where a vertex is drawn in this node's space (its z as enlargement).
    Vec2 getDrawnVertex(int x, int y) const;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    NodeGrid() = default;

private:
    int indexOf(int x, int y) const;
    bool prepareTarget();
    void buildMesh();

    Rect _gridRect;
    Rect _activeRect;
    int _columns = 0;
    int _rows = 0;
    std::vector<Vec3> _original;
    std::vector<Vec3> _vertices;
    RenderTexture* _target = nullptr;  // retained, not a child
    std::vector<V3F_C4B_T2F> _mesh;
    std::vector<uint16_t> _indices;
    TrianglesCommand _command;
};

// The base of the actions that move a grid node's vertices: it sets the
// grid on start and takes it away when it stops, so a finished action
// leaves the node drawn flat as before. On any other node it does nothing.
class GridAction : public ActionInterval {
public:
    int getGridColumns() const { return _columns; }
    int getGridRows() const { return _rows; }
    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    GridAction(float duration, int columns, int rows);
    NodeGrid* grid() const;

    int _columns;
    int _rows;
};

// Waves over the grid's depth: each vertex rises and falls by
// sin(t * pi * 2 * waves + (x + y) / 100) * amplitude, t running 0 to 1 over
// the duration.
class Waves3D : public GridAction {
public:
    static Waves3D* create(float duration, int columns, int rows, unsigned int waves, float amplitude);
    Waves3D* clone() const override;
    void update(float t) override;

    unsigned int getWaves() const { return _waves; }
    float getAmplitude() const { return _amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    Waves3D(float duration, int columns, int rows, unsigned int waves, float amplitude);

private:
    unsigned int _waves;
    float _amplitude;
    float _amplitudeRate = 1.0f;
};

// Waves in the grid's plane: a horizontal wave moves each vertex's x by
// sin(t * pi * 2 * waves + y / 100) * amplitude, a vertical one its y by
// sin(t * pi * 2 * waves + x / 100) * amplitude.
class Waves : public GridAction {
public:
    static Waves* create(float duration, int columns, int rows, unsigned int waves, float amplitude, bool horizontal,
                         bool vertical);
    Waves* clone() const override;
    void update(float t) override;

    unsigned int getWaves() const { return _waves; }
    float getAmplitude() const { return _amplitude; }
    bool isHorizontal() const { return _horizontal; }
    bool isVertical() const { return _vertical; }

    Waves(float duration, int columns, int rows, unsigned int waves, float amplitude, bool horizontal, bool vertical);

private:
    unsigned int _waves;
    float _amplitude;
    bool _horizontal;
    bool _vertical;
};

}  // namespace engine
