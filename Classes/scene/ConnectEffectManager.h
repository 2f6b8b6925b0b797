#pragma once
#include "base/Ref.h"
#include "core/Node.h"

class BaseScene;
class GameScene;
class GameSprite;
class SSAnime;

// The connecting overlay shown while the game talks to the server or loads:
// an emblem and a connecting animation on the connecting layer over a
// dimming mask on the loading layer that also stops touches reaching the
// screen. Made on first use and never destroyed.
class ConnectEffectManager : public engine::Node {
public:
    static constexpr int MASK_OPACITY = 180;
    static constexpr const char* MASK_TAG = "connect_mask";
    static constexpr const char* FILE = "spritestudio/common/common_connecting.ssbp";
    static constexpr const char* EMBLEM_ANIME = "common_emblem/anime";
    static constexpr const char* CONNECTING_ANIME = "common_connecting/anime";

    static ConnectEffectManager* shared();

    // A scene that uses the overlay shows it; any other one that has
    // finished its processing takes it down.
    void addToScene(GameScene* scene);
    // Idempotent: one emblem, one connecting animation, one mask.
    void playAnime();
    void stopAnime();
    void setMask();
    void removeMask();
    // Hidden, the animations stay and the mask turns fully opaque.
    void setVisible(bool visible) override;
    void updateVisible();
    bool isVisible() const { return _visibleFlag; }
    // Visible and the emblem still playing.
    bool isPlay() const;
    // Either animation exists and shows.
    bool isActive() const;
    // The scene must wait for the overlay unless it is still processing.
    bool isStopEffectScene(BaseScene* scene) const;

    SSAnime* getEmblem() const { return _emblem.get(); }
    SSAnime* getConnecting() const { return _connecting.get(); }
    GameSprite* getMaskSprite() const { return _mask.get(); }
    GameScene* getScene() const { return _scene; }

    void update(float) override {}

private:
    ConnectEffectManager() = default;
    // Made when missing, restarted when it no longer plays.
    static void prepare(engine::RefPtr<SSAnime>& anime, const char* name, float x, float y, int z, int loop);

    // Held so a list cleared under them leaves no dangling pointer.
    engine::RefPtr<SSAnime> _emblem;
    engine::RefPtr<SSAnime> _connecting;
    GameScene* _scene = nullptr;  // not owned
    engine::RefPtr<GameSprite> _mask;
    bool _visibleFlag = true;
};
