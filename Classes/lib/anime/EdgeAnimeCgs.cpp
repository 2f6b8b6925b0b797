/*
 * Turns the lines of a sequence sheet into frames and copies whole sequences. Both factories end
 * in the line-based read, which appends to the frame list that getCgsFrame indexes. The factories
 * and createCopy return an object whose creation reference belongs to the caller.
 */
#include "lib/anime/EdgeAnimeCgs.h"

#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/cri/FilePath.h"

using namespace edge_anime_detail;

EdgeAnimeCgsFrame* EdgeAnimeCgsFrame::createCopy() const {
    auto* copy = new EdgeAnimeCgsFrame();
    copy->_cggIndex = _cggIndex;
    copy->_posX = _posX;
    copy->_posY = _posY;
    copy->_delay = _delay;
    return copy;
}

EdgeAnimeCgs* EdgeAnimeCgs::cgsWithFile(const std::string& path) {
    auto* seq = new EdgeAnimeCgs();
    seq->read(FilePath(path));
    // "fx/run_cgs.csv" gives "run_cgs.csv"; a path without a slash is kept whole.
    const size_t slash = path.rfind('/');
    seq->_fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    return seq;
}

EdgeAnimeCgs* EdgeAnimeCgs::cgsWithArray(const std::vector<std::string>& lines) {
    auto* seq = new EdgeAnimeCgs();
    seq->read(lines);
    return seq;
}

void EdgeAnimeCgs::read(const FilePath& path) { read(loadLines(path)); }

void EdgeAnimeCgs::read(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::vector<std::string> columns = splitColumns(line);
        // An empty line names no frame; a frame of zeros would flash group 0.
        if (columns.empty()) continue;
        // adoptRef takes over the creation reference, so after pushBack the list alone keeps the
        // frame.
        engine::RefPtr<EdgeAnimeCgsFrame> frame = engine::adoptRef(EdgeAnimeCgsFrame::create());
        frame->setCggIndex(columnInt(columns[0]));
        // Missing columns keep the frame's zeros. "3,10,-5,4" is group 3, offset (10, -5), delay
        // 4, but "3,,4" has just two columns, so 4 becomes the x offset.
        if (columns.size() > 1) frame->setPosX(columnFloat(columns[1]));
        if (columns.size() > 2) frame->setPosY(columnFloat(columns[2]));
        if (columns.size() > 3) frame->setDelay(columnInt(columns[3]));
        _frames.pushBack(frame.get());
    }
}

EdgeAnimeCgsFrame* EdgeAnimeCgs::getCgsFrame(int index) const {
    if (index < 0 || index >= getFrameCount()) return nullptr;
    return _frames.at(static_cast<size_t>(index));
}

EdgeAnimeCgs* EdgeAnimeCgs::createCopy() const {
    auto* copy = new EdgeAnimeCgs();
    // Frames are copied too, so changing one in the copy leaves this sequence alone.
    for (EdgeAnimeCgsFrame* frame : _frames) copy->_frames.pushBack(engine::adoptRef(frame->createCopy()).get());
    copy->_nextCgsId = _nextCgsId;
    copy->_afterParam = _afterParam;
    copy->_afterMode = _afterMode;
    copy->_fileName = _fileName;
    return copy;
}
