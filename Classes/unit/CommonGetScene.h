#pragma once
#include <string>
#include <vector>

#include "base/Types.h"
#include "scene/GameScene.h"

namespace engine {
class Node;
}
class SSAnime;
class SSAnimeUd;
class SpriteButton;
class UnitIllustSettings;

// The full-screen presentation of an obtained unit or arms: flash, magic
// circle and effect, caption, one star per rarity point, the optional SQB
// banner, the fading name plate and comment, then Next. No scene id: the
// caller makes a leaf, sets its parameters and pushes it. Its layers are
// numbered from the layer offset (offset - 1 is the caller's work layer).
class CommonGetScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int STEP_WAIT_PLAYER = 8;
    // The fade layer holds the name plate and the comment.
    static constexpr int FADE_LAYER = 6;

    // Colour name and effect trigger by rarity, one row per band.
    struct RarityLook {
        const char* colour;
        const char* trigger;
    };
    static RarityLook getRarityLook(int rarity);
    // UI x of star i of a rarity's row, centred on 320, 72 apart.
    static int getStarX(int rarity, int index);

    CommonGetScene();
    ~CommonGetScene() override;

    void setLayerOffset(int offset) { _layerOffset = offset; }
    int getLayerOffset() const { return _layerOffset; }
    int getStep() const { return _step; }
    int getFadeAlpha() const { return _fadeAlpha; }
    bool isSkip() const { return _skip; }
    SpriteButton* getNextButton() const { return _nextButton; }
    SSAnime* getCaptionPlayer() const;
    const std::vector<engine::RefPtr<SSAnime>>& getPlayers() const { return _players; }
    // The caption's frame at its "loop" label; -1 without a caption player.
    int getCaptionAnimeLoopFrame() const;

    virtual engine::Node* getIllustView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) = 0;
    virtual int getElement() const = 0;
    virtual std::string getName() const = 0;
    virtual int getRarity() const = 0;
    virtual std::string getComment() const { return ""; }
    virtual std::string getCaptionAnimeFilePath() const { return "unit_get.ssbp"; }
    virtual std::string getCaptionAnimeName() const;
    virtual void playAnimeStartSe() {}
    // The jingle playAnimeStartSe plays; 0 none.
    virtual int getStartJingle() const { return 0; }
    virtual bool isSQBOpen() const { return false; }
    virtual void changeNextScene() {}
    virtual engine::Vec2 getCaptionPosOffset() const { return engine::Vec2(0, 32); }

    void initialize() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    void setCaptionAnime();
    void skipCaptionAnime();
    void setRarityAnime();
    void setSqbOpenAnime();
    // The caption's current frame; -1 without a caption player.
    virtual int getCaptionFrameNo() const;
    // No caption to wait for: none started, or its package or animation is missing.
    virtual bool isCaptionMissing() const;

private:
    SSAnime* addAnime(const std::string& file, const std::string& anime, const engine::Vec2& at, int layer,
                      int zorder, int loop, int wait);
    SSAnimeUd* startCaption(int startFrame);

    std::vector<engine::RefPtr<SSAnime>> _players;
    SSAnimeUd* _caption = nullptr;   // also in _players
    engine::RefPtr<engine::Node> _flash;
    engine::Node* _fadeLayer = nullptr;  // the layer manager owns it
    SpriteButton* _nextButton = nullptr;  // the layer owns it
    int _step = 0;
    int _fadeAlpha = 0;
    int _layerOffset = 0;
    bool _skip = false;
};
