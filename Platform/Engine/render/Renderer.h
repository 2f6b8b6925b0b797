#pragma once
#include <cstddef>
#include <memory>
#include <vector>
#include "base/Types.h"
#include "render/RenderCommand.h"

namespace engine {

// What actually draws. The renderer hands it commands in execution order; a GL
// backend turns them into draw calls, the default one records them.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame(const Mat4& /*projection*/, const Color4F& /*clearColor*/) {}
    virtual void drawTriangles(const TrianglesCommand& command, const Mat4& projection) = 0;
    virtual void runCustom(const CustomCommand& command) { command.execute(); }
    virtual void beginGroup(const GroupCommand& /*command*/) {}
    virtual void endGroup(const GroupCommand& /*command*/) {}
    virtual void endFrame() {}
};

// Keeps a description of every draw of the last frame (cleared at each
// beginFrame), so tests and the headless host can see what would be drawn.
class RecordingBackend : public RenderBackend {
public:
    enum class Kind { Triangles, Custom, GroupBegin, GroupEnd };
    struct Draw {
        Kind kind;
        const RenderCommand* command;  // identity only; not valid after the frame
        float globalZOrder;
        uint32_t textureId;
        uint32_t programId;
        BlendFunc blend;
        size_t vertexCount;
        size_t indexCount;
        Color4B firstVertexColor;
        Mat4 modelView;
    };

    void beginFrame(const Mat4& projection, const Color4F& clearColor) override;
    void drawTriangles(const TrianglesCommand& command, const Mat4& projection) override;
    void runCustom(const CustomCommand& command) override;
    void beginGroup(const GroupCommand& command) override;
    void endGroup(const GroupCommand& command) override;

    const std::vector<Draw>& draws() const { return _draws; }
    size_t countOf(Kind kind) const;
    uint64_t framesBegun() const { return _frames; }

private:
    void record(Kind kind, const RenderCommand& command);
    std::vector<Draw> _draws;
    uint64_t _frames = 0;
};

// Collects the frame's render commands and executes them sorted by global
// z-order; equal z keeps submission order (which is tree order from visit).
// Queue 0 is the main queue; GroupCommands open further queues that execute
// where the group command sorts.
class Renderer {
public:
    struct Executed {
        const RenderCommand* command;  // identity only; not valid after the frame
        RenderCommand::Type type;
        float globalZOrder;
        int queueId;
        int depth;  // group nesting, 0 for the main queue
    };

    Renderer();
    ~Renderer();

    // Adds to the queue on top of the group stack.
    void addCommand(RenderCommand* command);
    void addCommand(RenderCommand* command, int queueId);
    // Later addCommand calls go to queueId until popGroup.
    void pushGroup(int queueId);
    void popGroup();
    int createRenderQueue();
    int getCurrentQueueId() const { return _groupStack.back(); }

    // Executes every queued command in order, then empties the queues.
    void render();
    // Drops queued commands without executing them.
    void clear();

    // Replaces the backend; null restores a fresh RecordingBackend.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* getBackend() const { return _backend.get(); }
    // The backend when it is the recording one, else null.
    RecordingBackend* getRecordingBackend() const;

    void setProjectionMatrix(const Mat4& projection) { _projection = projection; }
    const Mat4& getProjectionMatrix() const { return _projection; }
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

    // What the last render() executed, in order.
    const std::vector<Executed>& getExecutedCommands() const { return _executed; }
    size_t getQueuedCommandCount() const;
    size_t getDrawnBatches() const { return _drawnBatches; }
    size_t getDrawnVertices() const { return _drawnVertices; }

private:
    void executeQueue(int queueId, int depth, std::vector<bool>& done);

    std::vector<std::vector<RenderCommand*>> _queues;
    std::vector<int> _groupStack;
    std::vector<Executed> _executed;
    std::unique_ptr<RenderBackend> _backend;
    Mat4 _projection;
    Color4F _clearColor = Color4F(0, 0, 0, 1);
    size_t _drawnBatches = 0;
    size_t _drawnVertices = 0;
    bool _rendering = false;
};

}  // namespace engine
