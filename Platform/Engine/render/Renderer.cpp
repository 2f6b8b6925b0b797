/*
 * Collects command pointers into queues, then executes them through a backend. addCommand appends
 * to the queue on top of the group stack; render() brackets the run with beginFrame and endFrame,
 * while executeQueue sorts a queue and recurses where a group command sorts. Afterwards clear()
 * drops the group queues and empties the main one, so queue ids and submissions last one frame.
 * RecordingBackend is used when no other backend is set, and it runs custom functions as well as
 * noting them.
 */
#include "render/Renderer.h"

#include <algorithm>

#include "base/Log.h"

namespace engine {

void RecordingBackend::beginFrame(const Mat4&, const Color4F&) {
    _draws.clear();
    ++_frames;
}

void RecordingBackend::record(Kind kind, const RenderCommand& command) {
    Draw d{};
    d.kind = kind;
    d.command = &command;
    d.globalZOrder = command.getGlobalZOrder();
    d.modelView = command.getModelView();
    if (kind == Kind::Triangles) {
        const auto& t = static_cast<const TrianglesCommand&>(command);
        d.textureId = t.getTextureId();
        d.programId = t.getProgramId();
        d.blend = t.getBlendFunc();
        d.vertexCount = t.getVertexCount();
        d.indexCount = t.getIndexCount();
        // The colour is copied out now because the vertices belong to the submitter and may be
        // gone when the record is read.
        if (t.getTriangles().verts && t.getVertexCount() > 0) d.firstVertexColor = t.getTriangles().verts[0].colors;
    }
    _draws.push_back(d);
}

void RecordingBackend::drawTriangles(const TrianglesCommand& command, const Mat4&) { record(Kind::Triangles, command); }

void RecordingBackend::runCustom(const CustomCommand& command) {
    record(Kind::Custom, command);
    command.execute();
}

void RecordingBackend::beginGroup(const GroupCommand& command) { record(Kind::GroupBegin, command); }
void RecordingBackend::endGroup(const GroupCommand& command) { record(Kind::GroupEnd, command); }

size_t RecordingBackend::countOf(Kind kind) const {
    return static_cast<size_t>(std::count_if(_draws.begin(), _draws.end(), [kind](const Draw& d) { return d.kind == kind; }));
}

// Queue 0 exists from the start and sits at the bottom of the group stack; popGroup refuses to
// remove it, so _groupStack.back() always has an element.
Renderer::Renderer() : _queues(1), _groupStack{0}, _backend(std::make_unique<RecordingBackend>()) {}

Renderer::~Renderer() = default;

void Renderer::addCommand(RenderCommand* command) { addCommand(command, _groupStack.back()); }

void Renderer::addCommand(RenderCommand* command, int queueId) {
    if (!command) return;
    if (queueId < 0 || static_cast<size_t>(queueId) >= _queues.size()) {
        ENGINE_LOGE("renderer", "addCommand: unknown queue %d", queueId);
        return;
    }
    _queues[static_cast<size_t>(queueId)].push_back(command);
}

void Renderer::pushGroup(int queueId) {
    if (queueId < 0 || static_cast<size_t>(queueId) >= _queues.size()) {
        ENGINE_LOGE("renderer", "pushGroup: unknown queue %d", queueId);
        return;
    }
    _groupStack.push_back(queueId);
}

void Renderer::popGroup() {
    if (_groupStack.size() <= 1) {
        ENGINE_LOGE("renderer", "popGroup without pushGroup");
        return;
    }
    _groupStack.pop_back();
}

int Renderer::createRenderQueue() {
    _queues.emplace_back();
    return static_cast<int>(_queues.size() - 1);
}

size_t Renderer::getQueuedCommandCount() const {
    size_t n = 0;
    for (const auto& q : _queues) n += q.size();
    return n;
}

void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
}

RecordingBackend* Renderer::getRecordingBackend() const { return dynamic_cast<RecordingBackend*>(_backend.get()); }

void Renderer::render() {
    if (_rendering) {
        ENGINE_LOGE("renderer", "render() called while rendering");
        return;
    }
    _rendering = true;
    _executed.clear();
    _drawnBatches = 0;
    _drawnVertices = 0;
    if (_groupStack.size() != 1) {
        ENGINE_LOGW("renderer", "%zu group(s) left open at render", _groupStack.size() - 1);
    }
    _backend->beginFrame(_projection, _clearColor);
    // Sized before anything runs: a queue created by a running command gets an index past the end
    // and is not executed this frame.
    std::vector<bool> done(_queues.size(), false);
    executeQueue(0, 0, done);
    _backend->endFrame();
    // Has to be reset before clear(), which returns at once while _rendering is set.
    _rendering = false;
    clear();
}

void Renderer::executeQueue(int queueId, int depth, std::vector<bool>& done) {
    auto index = static_cast<size_t>(queueId);
    // A queue runs once per frame, which also stops a group that names its
    // own or an enclosing queue.
    if (index >= done.size() || done[index]) return;
    done[index] = true;
    // Walks a copy, since a custom command may call addCommand and reallocate the original.
    // Commands it adds to this queue are not run and are dropped by clear(); those added to an
    // existing queue that has not started yet still run this frame.
    std::vector<RenderCommand*> queue = _queues[index];
    // Stability keeps submission order for equal z: A, B, C with z 1, 0, 1 run as B, A, C.
    std::stable_sort(queue.begin(), queue.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    for (RenderCommand* cmd : queue) {
        _executed.push_back({cmd, cmd->getType(), cmd->getGlobalZOrder(), queueId, depth});
        switch (cmd->getType()) {
            case RenderCommand::Type::Custom:
                _backend->runCustom(*static_cast<CustomCommand*>(cmd));
                break;
            case RenderCommand::Type::Group: {
                auto* group = static_cast<GroupCommand*>(cmd);
                _backend->beginGroup(*group);
                executeQueue(group->getRenderQueueID(), depth + 1, done);
                _backend->endGroup(*group);
                break;
            }
            case RenderCommand::Type::Triangles: {
                auto* tri = static_cast<TrianglesCommand*>(cmd);
                _backend->drawTriangles(*tri, _projection);
                // Counts triangle commands handed over, which can exceed the draw calls of a
                // backend that merges them.
                ++_drawnBatches;
                _drawnVertices += tri->getVertexCount();
                break;
            }
            case RenderCommand::Type::Unknown:
                break;
        }
    }
}

void Renderer::clear() {
    if (_rendering) return;
    // Ids from createRenderQueue go stale here, and the next one handed out is 1 again.
    _queues.resize(1);
    _queues[0].clear();
    _groupStack.assign(1, 0);
}

}  // namespace engine
