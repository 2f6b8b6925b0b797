#pragma once
#include <string>

#include "base/RefVector.h"
#include "core/Node.h"
#include "particle/ParticleSystem.h"

// An engine quad particle system that joins its layer after a number of
// frames, with an identifying text; kept in ParticleAnimeList.
class ParticleAnime : public engine::ParticleSystemQuad {
public:
    // Handed to the deferred release; null when the file cannot be read.
    static ParticleAnime* create(const std::string& file);

    int getWaitFrame() const { return _waitFrame; }
    void setWaitFrame(int frames) { _waitFrame = frames; }
    const std::string& getAnimeID() const { return _animeId; }
    void setAnimeID(const std::string& id) { _animeId = id; }
    bool getIsStart() const { return _started; }
    void setIsStart(bool started) { _started = started; }
    int getLayerID() const { return _layerId; }
    void setLayerID(int layer) { _layerId = layer; }
    int getZorder() const { return _zorder; }
    void setZorder(int z) { _zorder = z; }
    bool getPauseFlg() const { return _pause; }
    void setPauseFlg(bool pause) { _pause = pause; }
    const std::string& getFileName() const { return _fileName; }

    // The engine's active state.
    bool getIsEnable() const { return isActive(); }
    // UI space, through the director's conversions.
    float getAnimeX() const;
    float getAnimeY() const;
    using engine::ParticleSystemQuad::setPosition;
    void setPosition(float x, float y) override;
    void deleteAnime();
    // Counts the wait down; at its end joins the layer once (removing itself
    // when finished).
    void process();

protected:
    ParticleAnime();

private:
    int _layerId = 0;
    int _waitFrame = 0;
    std::string _animeId;
    bool _started = false;
    std::string _fileName;
    int _zorder = 0;
    bool _pause = false;
};

// A request to create a particle system from a file after some frames.
class ParticleRequest : public engine::Node {
public:
    static constexpr int PATH_RESOURCE = 1;
    static constexpr int PATH_LOCAL = 2;

    static ParticleRequest* create();

    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& v) { _fileName = v; }
    int getWaitFrame() const { return _waitFrame; }
    void setWaitFrame(int v) { _waitFrame = v; }
    int getPathType() const { return _pathType; }
    void setPathType(int v) { _pathType = v; }
    bool getIsEnable() const { return _enabled; }
    void setIsEnable(bool v) { _enabled = v; }
    float getX() const { return _x; }
    void setX(float v) { _x = v; }
    float getY() const { return _y; }
    void setY(float v) { _y = v; }
    int getLayerID() const { return _layerId; }
    void setLayerID(int v) { _layerId = v; }
    float getScale() const { return _scale; }
    void setScale(float v) override { _scale = v; }
    int getZorder() const { return _zorder; }
    void setZorder(int v) { _zorder = v; }
    // At the end of the wait creates the system on the layer, once.
    void process();

protected:
    ParticleRequest();

private:
    std::string _fileName;
    int _waitFrame = 0;
    int _pathType = PATH_RESOURCE;
    bool _enabled = true;
    float _x = 0, _y = 0;
    int _layerId = 0;
    float _scale = 1.0f;
    int _zorder = 0;
};

// The deferred particle requests, carried out once per frame.
class ParticleRequestList : public engine::Node {
public:
    static ParticleRequestList* shared();

    void setParticle(int layer, float x, float y, float scale, const std::string& file, int waitFrames, int pathType,
                     int zorder);
    void setResourceParticle(int layer, float x, float y, float scale, const std::string& file) {
        setParticle(layer, x, y, scale, file, 0, ParticleRequest::PATH_RESOURCE, 0);
    }
    void setResourceParticle(int layer, float x, float y, float scale, const std::string& file, int waitFrames,
                             int zorder) {
        setParticle(layer, x, y, scale, file, waitFrames, ParticleRequest::PATH_RESOURCE, zorder);
    }
    void setLocalParticle(int layer, float x, float y, float scale, const std::string& file) {
        setParticle(layer, x, y, scale, file, 0, ParticleRequest::PATH_LOCAL, 0);
    }
    void setLocalParticle(int layer, float x, float y, float scale, const std::string& file, int waitFrames,
                          int zorder) {
        setParticle(layer, x, y, scale, file, waitFrames, ParticleRequest::PATH_LOCAL, zorder);
    }
    void addObject(ParticleRequest* request);
    void removeAllObjects() { _requests.clear(); }
    size_t getCount() const { return _requests.size(); }
    ParticleRequest* getObject(int index) const;
    void process();

private:
    ParticleRequestList() = default;
    engine::RefVector<ParticleRequest> _requests;
};
