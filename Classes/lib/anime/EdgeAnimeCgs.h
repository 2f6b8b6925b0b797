#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

class FilePath;

// One frame of a sequence: the group to show, an offset for the whole group
// and how many 1/60 s steps it stays.
class EdgeAnimeCgsFrame : public engine::Ref {
public:
    static EdgeAnimeCgsFrame* create() { return new EdgeAnimeCgsFrame(); }

    int getCggIndex() const { return _cggIndex; }
    void setCggIndex(int v) { _cggIndex = v; }
    float getPosX() const { return _posX; }
    void setPosX(float v) { _posX = v; }
    float getPosY() const { return _posY; }
    void setPosY(float v) { _posY = v; }
    int getDelay() const { return _delay; }
    void setDelay(int v) { _delay = v; }
    EdgeAnimeCgsFrame* createCopy() const;

private:
    EdgeAnimeCgsFrame() = default;
    int _cggIndex = 0;
    float _posX = 0, _posY = 0;
    int _delay = 0;
};

// A frame sequence: one frame per line of a _cgs.csv file. Its after mode
// tells the player what follows the last frame (0 again, 1 stay, 2 switch to
// NextCgsID, 3 disable, 4 again until AfterParam runs).
class EdgeAnimeCgs : public engine::Ref {
public:
    ~EdgeAnimeCgs() override = default;
    virtual int getAfterParam() const { return _afterParam; }
    virtual void setAfterParam(int v) { _afterParam = v; }

    // One reference, owned by the caller. FileName: the path after its last "/".
    static EdgeAnimeCgs* cgsWithFile(const std::string& path);
    static EdgeAnimeCgs* cgsWithArray(const std::vector<std::string>& lines);

    void read(const FilePath& path);
    // Empty lines give no frame.
    void read(const std::vector<std::string>& lines);

    int getFrameCount() const { return static_cast<int>(_frames.size()); }
    // Null outside 0 .. count - 1.
    EdgeAnimeCgsFrame* getCgsFrame(int index) const;

    int getAfterMode() const { return _afterMode; }
    void setAfterMode(int v) { _afterMode = v; }
    int getNextCgsID() const { return _nextCgsId; }
    void setNextCgsID(int v) { _nextCgsId = v; }
    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& v) { _fileName = v; }
    EdgeAnimeCgs* createCopy() const;

private:
    EdgeAnimeCgs() = default;

    engine::RefVector<EdgeAnimeCgsFrame> _frames;
    int _afterMode = 0;
    int _nextCgsId = 0;
    int _afterParam = 0;
    std::string _fileName;
};
