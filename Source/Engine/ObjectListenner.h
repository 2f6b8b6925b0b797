#pragma once
// The object through which the core asks the host side, while it reads a
// package, for textures, sounds and referenced effect packages.
#include <cstdint>

#include "Core/Engine/Object.h"
#include "Engine/Common/ReferenceCountObject.h"

// The host's source of native textures for memory loads.
struct MIRNEngine_NativeTexturePointerAccessor {
    virtual ~MIRNEngine_NativeTexturePointerAccessor() = default;
    // Null when the host has none for this texture.
    virtual void* GetNativeTexturePointer(int index, const char* name) = 0;
};

namespace MIRNEngine {

class ObjectListenner : public MIRNCore::IObjectListenner, public ReferenceCountObject {
public:
    static constexpr uint32_t kPathLength = 256;

    static ObjectListenner* Create(const char* sourceFile, int line, const char* function);

    int32_t Release() override { return ReferenceCountObject::Release(); }
    int32_t AddReference() override { return ReferenceCountObject::AddReference(); }
    void OnCreate(MIRNCore::Object) override {}
    void OnDelete(MIRNCore::Object) override {}
    MIRNCore::ITexture* LoadTexture(int index, const char* name, int levels) override;
    void* OnLoadSound(const char* name, int option) override;
    void OnUnloadSound(const void* sound) override;
    MIRNCore::Object GetReferenceVfx(const char* name) override;

    // Null or empty: the empty string. Backslashes become slashes and one
    // trailing slash goes (not the root's "/"); at most 255 characters are kept.
    void SetTextureDirectory(const char* path);
    void SetReferenceVfxDirectory(const char* path);
    // What the host's callbacks are handed as their user pointer.
    void SetUserParameter(void* user) { m_pUserParameter = user; }
    // Memory loads only: a file load's user pointer is the caller's own and
    // must never be read as an accessor.
    void SetTextureAccessor(MIRNEngine_NativeTexturePointerAccessor* accessor) { m_pTextureAccessor = accessor; }
    const char* GetTextureDirectory() const { return m_TextureDirectory; }
    const char* GetReferenceVfxDirectory() const { return m_ReferenceVfxDirectory; }

    // The directory of a package's textures: the path's directory (after
    // turning backslashes into slashes) followed by "texture".
    static void DeriveTextureDirectory(const char* path, char (&out)[kPathLength]);
    // The directory of the packages a package references: its own ("" for a
    // bare file name), with backslashes turned into slashes.
    static void DeriveReferenceVfxDirectory(const char* path, char (&out)[kPathLength]);
    // Names from a package become file names: a separator or ".." in them
    // would leave the directory, so they are refused.
    static bool IsPlainName(const char* name);

private:
    char m_TextureDirectory[kPathLength] = {};
    char m_ReferenceVfxDirectory[kPathLength] = {};
    void* m_pUserParameter = nullptr;
    MIRNEngine_NativeTexturePointerAccessor* m_pTextureAccessor = nullptr;
};

// Reads a whole file into an engine allocation; false when it cannot.
bool ReadWholeFile(const char* path, const char* label, void*& buffer, uint32_t& size);

}  // namespace MIRNEngine
