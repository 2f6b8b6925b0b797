#pragma once
#include <string>

#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"

namespace engine {
class Action;
class Renderer;
class Sequence;
class Texture2D;
}  // namespace engine
class FontInfo;
class GameSprite;

// A number or short caption drawn with a bitmap font: one sprite per
// character from the font texture, placed by the glyph table (FontInfo). The
// label node itself has no size; its anchor decides where the line of glyphs
// sits around its position. Colour and opacity reach every glyph. Characters
// the table lacks (every multi-byte one) are left out.
class BitmapLabelEx : public GameNode {
public:
    // The texture is read from the archives; the glyph table from the
    // archives when usePack, else from the file system.
    static BitmapLabelEx* createV3(int layer, int z, float x, float y, const std::string& text, float scale,
                                   const std::string& tableName, const std::string& textureName,
                                   const engine::Vec2& anchor, bool usePack);
    // The same with the texture given rather than read by its name.
    static BitmapLabelEx* createV3(int layer, int z, float x, float y, const std::string& text, float scale,
                                   const std::string& tableName, engine::Texture2D* texture,
                                   const engine::Vec2& anchor, bool usePack);
    // Anchored (0, 1).
    static BitmapLabelEx* createV3(int layer, int z, float x, float y, const std::string& text, float scale,
                                   const std::string& tableName, const std::string& textureName, bool usePack);
    // z 0 at (0, 0), scale 1, anchored (0, 1), from the archives.
    static BitmapLabelEx* createV3(int layer, const std::string& text, const std::string& tableName,
                                   const std::string& textureName);
    // A child of the scene (or any node) rather than of a numbered layer.
    static BitmapLabelEx* createV3(engine::Node* scene, float x, float y, const std::string& text, float scale,
                                   const std::string& tableName, const std::string& textureName,
                                   const engine::Vec2& anchor, bool usePack);
    // A label taken off its parent, with its actions stopped, made again as
    // createV3 would build it on the layer, keeping its glyph table and
    // texture (labels kept for reuse by those that show many in turn).
    void reuseV3(int layer, int z, float x, float y, const std::string& text, float scale,
                 const engine::Vec2& anchor);
    // An empty label (deferred release): every setting comes after.
    static BitmapLabelEx* create() { return new BitmapLabelEx(); }
    ~BitmapLabelEx() override;

    // Stored only; updateStringV3() applies them.
    void setString(const std::string& text) { _text = text; }
    void setFontFile(const std::string& tableName) { _tableName = tableName; }
    void setFontTexture(engine::Texture2D* texture);
    void setUseCpk(bool usePack) { _usePack = usePack; }
    const std::string& getString() const { return _text; }
    const std::string& getFontFile() const { return _tableName; }
    engine::Texture2D* getFontTexture() const { return _texture.get(); }
    bool getUseCpk() const { return _usePack; }

    void updateStringV3(const std::string& text);
    // Rebuilds the glyphs from the stored text, table and texture.
    void updateStringV3();
    void removeSpritesV3();

    // Places the label, then the glyphs around it by its anchor.
    void setPositionUI(const engine::Vec2& point) override;
    using GameNode::setPositionUI;
    float getPositionX() const { return getPositionUI().x; }
    float getPositionY() const { return getPositionUI().y; }

    // Width: the advances added up (label space, so the node scale does not
    // count); height: the tallest scaled glyph. The argument is not used.
    engine::Size getLabelSize(bool scaled = false) const;
    float getWidth() const { return getLabelSize().width; }
    float getHeight() const { return getLabelSize().height; }
    // The glyph sprites' scaled widths added up.
    float getLabelWidth() const;

    // A copy of the action runs on the label node.
    engine::Action* runAction(engine::Action* action) override;
    engine::Action* runAction2(engine::Action* action) { return runAction(action); }
    bool isRunningAction() const;
    // Every glyph: hidden for 1.5 s, then shown.
    void runUIAction();
    static engine::Sequence* getAppearAction();
    void setFlashingAnime(int kind);
    void stopAllAnime();

    // While the label runs actions its glyphs are laid out top-left anchored
    // on every draw, and once more on the first draw after.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    const engine::RefVector<GameSprite>& getGlyphSprites() const { return _sprites; }
    const engine::RefVector<FontInfo>& getGlyphInfos() const { return _infos; }
    bool isRelayout() const { return _relayout; }

protected:
    BitmapLabelEx();

private:
    static BitmapLabelEx* make(float x, float y, const std::string& text, float scale, const std::string& tableName,
                               engine::Texture2D* texture, const engine::Vec2& anchor, bool usePack);
    void layoutGlyphs(bool topLeft);

    engine::RefVector<GameSprite> _sprites;
    engine::RefVector<FontInfo> _infos;
    std::string _text;
    engine::RefPtr<engine::Texture2D> _texture;
    std::string _tableName;
    bool _relayout = false;
    bool _usePack = true;
};
