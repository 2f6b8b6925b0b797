/*
 * Builds sprites along one path: allocate, find or load a texture or frame, initialise, then set
 * the anchor. Objects enter the release pool in the constructor, so failure branches just return
 * null, and a caller has to retain the sprite or give it a parent before the pool drains. A
 * picture that cannot be found is logged and marked on the sprite instead of stopping the caller.
 * The shader functions swap the sprite's program state and set the grey flag alongside it.
 */
#include "ui/GameSprite.h"

#include <string>

#include "base/Log.h"
#include "common/LogUtils.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLProgramState.h"
#include "image/Image.h"
#include "lib/cri/FilePath.h"
#include "platform/FileUtils.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/LayoutCheck.h"

using namespace engine;

namespace {
constexpr const char* kTag = "GameSprite";

// Runs after initialisation, because the engine's texture set-up moves the anchor back to the
// centre. With the anchor at (0, 1), the point given to setPositionUI is the displayed top-left
// corner.
GameSprite* topLeft(GameSprite* sprite) {
    if (sprite) sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

// Where a sprite's texture set-up puts the anchor; our constructor had moved
// it to the top-left corner.
GameSprite* centred(GameSprite* sprite) {
    if (sprite) sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    return sprite;
}
}  // namespace

const Color3B GameSprite::DEFAULT_COLOR(255, 255, 255);
const Color3B GameSprite::MASKMODE_COLOR(100, 100, 100);

// The creation functions must not call autorelease again: the pool would then release the object
// twice.
GameSprite::GameSprite() { autorelease(); }

// ---------------------------------------------------------------- creation
// A failed initialisation returns null; the pool frees the object.

GameSprite* GameSprite::create() {
    auto* s = new GameSprite();
    return s->Sprite::init() ? topLeft(s) : nullptr;
}

GameSprite* GameSprite::init(const char* file) {
    if (!file || !*file) return nullptr;
    auto* s = new GameSprite();
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        ENGINE_LOGW(kTag, "no image '%s': an empty sprite", file);
        s->addLayoutMarks(layout_marks::MISSING_PICTURE);
    }
    return s->initWithTexture(texture) ? topLeft(s) : nullptr;
}

GameSprite* GameSprite::init(Texture2D* texture) {
    auto* s = new GameSprite();
    return s->initWithTexture(texture) ? topLeft(s) : nullptr;
}

GameSprite* GameSprite::init(Texture2D* texture, const Rect& rect) {
    auto* s = new GameSprite();
    return s->initWithTexture(texture, rect) ? centred(s) : nullptr;
}

GameSprite* GameSprite::createWithSpriteFrameName(const std::string& name) {
    auto* s = new GameSprite();
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        LogUtils::errDebugDialogListAdd("ERROR[NULLIMG]<br>" + name + "が存在しない");
        ENGINE_LOGW(kTag, "no sprite frame '%s': an empty sprite", name.c_str());
        s->addLayoutMarks(layout_marks::MISSING_PICTURE);
        return s->Sprite::init() ? topLeft(s) : nullptr;
    }
    return s->initWithSpriteFrame(frame) ? topLeft(s) : nullptr;
}

GameSprite* GameSprite::initWithSize(Texture2D* texture, float width, float height) {
    GameSprite* s = init(texture);
    // A 64-wide texture with width 96 gets x scale 1.5; the content size stays 64.
    if (s) s->setScaleWithSize(width, height);
    return s;
}

GameSprite* GameSprite::create(const FilePath& path, const Rect& rect) {
    auto* s = new GameSprite();
    const std::string key = path.path();
    // Looking the key up first spares reading and decoding the file again when its texture is
    // cached.
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(key);
    if (!texture) {
        const _drv::unique_array bytes = path.load();
        RefPtr<Image> image = adoptRef(new Image());
        if (!bytes.empty() &&
            image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
            texture = TextureLoader::shared()->loadStart(image.get(), key);
        }
        if (!texture) {
            ENGINE_LOGW(kTag, "no image at '%s': an empty sprite", key.c_str());
            s->addLayoutMarks(layout_marks::MISSING_PICTURE);
        }
    }
    // A rectangle with either side zero or negative, such as 10 x 0, selects the whole texture;
    // without a texture the rectangle is ignored too.
    const bool ok = texture && rect.size.width > 0 && rect.size.height > 0 ? s->initWithTexture(texture, rect)
                                                                          : s->initWithTexture(texture);
    return ok ? centred(s) : nullptr;
}

GameSprite* GameSprite::createFill(float width, float height, const Color3B& color) {
    GameSprite* s = create();
    if (!s) return nullptr;
    // The size goes into the content size and the scale is left alone, so children are not
    // stretched, unlike those of the scaled fills in GraphicUtils.
    s->setContentSize(Size(width, height));
    s->setColor(color);
    return s;
}

// ---------------------------------------------------------------- frames and shaders

void GameSprite::changeSpriteFrame(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) setSpriteFrame(frame);
}

void GameSprite::setGrayScale() {
    FileUtils* files = FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile(GRAYSCALE_VERTEX_SHADER);
    const std::string fragment = files->getStringFromFile(GRAYSCALE_FRAGMENT_SHADER);
    // An empty file counts as missing. Returning here leaves both the current program and the flag
    // as they were.
    if (vertex.empty() || fragment.empty()) {
        ENGINE_LOGE(kTag, "grayscale shader files missing (%s, %s)", GRAYSCALE_VERTEX_SHADER, GRAYSCALE_FRAGMENT_SHADER);
        return;
    }
    RefPtr<GLProgram> program = adoptRef(new GLProgram());  // the program state takes its own
    bool ok = program->compile(vertex.c_str(), fragment.c_str());
    if (ok) {
        // Attribute locations take effect at link time, so they have to be bound before link();
        // uniforms can be looked up only after it.
        program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
        program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
        program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
        ok = program->link();
    }
    if (ok) {
        program->updateUniforms();
        setGLProgramState(GLProgramState::create(program.get()));
        _grayScale = true;
    } else {
        ENGINE_LOGE(kTag, "grayscale program failed: %s", program->getErrorLog().c_str());
    }
}

void GameSprite::clearShader() {
    _grayScale = false;
    // Fetched by name, so sprites share this state, whereas setGrayScale builds a new one on each
    // successful call.
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
}
