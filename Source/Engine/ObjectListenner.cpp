/*
 * Answers the core's requests for textures, sounds and referenced packages while a package is
 * read. Textures and packages are sought in a fixed order, where an earlier source hides the later
 * ones: the native accessor (textures only), the host's create callback, its load callback, then a
 * file in the listener's directory. The callbacks are fetched from the global slots at each
 * request, whereas directories, user pointer and accessor belong to the listener and must be set
 * before the load begins. Sounds are merely forwarded to the host.
 */
#include "Engine/ObjectListenner.h"

#include <cstdio>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Engine/Allocator.h"
#include "Engine/DataHolder.h"
#include "Engine/MIRNEngine.h"

namespace MIRNEngine {
namespace {

void SetDirectory(char (&out)[ObjectListenner::kPathLength], const char* path) {
    out[0] = '\0';
    if (path == nullptr || path[0] == '\0') return;
    size_t n = 0;
    // Stops at n = 255 so that the terminator still fits into the 256 bytes; a longer path is cut
    // here, whereas FileName refuses one.
    for (; path[n] != '\0' && n + 1 < sizeof out; ++n) out[n] = path[n] == '\\' ? '/' : path[n];
    out[n] = '\0';
    // A lone "/" is the root and stays.
    if (n > 1 && out[n - 1] == '/') out[n - 1] = '\0';
}

// "<directory>/<name><extension>" ("<name><extension>" without a directory:
// never the file system's root), refused for names that are not plain or a
// result that does not fit.
bool FileName(char (&out)[ObjectListenner::kPathLength], const char* directory, const char* name,
              const char* extension) {
    if (!ObjectListenner::IsPlainName(name)) return false;
    const char* separator = directory[0] != '\0' ? "/" : "";
    const int n = std::snprintf(out, sizeof out, "%s%s%s%s", directory, separator, name, extension);
    // snprintf returns the length the whole text needs, not what it wrote: 255 fits, 256 or more
    // means the name was cut, and a negative value is an error.
    return n > 0 && size_t(n) < sizeof out;
}

// The path up to and with its last slash ("" without one), backslashes
// turned into slashes.
void DirectoryPart(const char* path, char (&out)[ObjectListenner::kPathLength]) {
    size_t n = 0;
    for (; path != nullptr && path[n] != '\0' && n + 1 < sizeof out; ++n) out[n] = path[n] == '\\' ? '/' : path[n];
    out[n] = '\0';
    // Keeping the slash lets a name be appended directly: "fx\fire.vfxb" gives "fx/", from which
    // DeriveTextureDirectory makes "fx/texture".
    char* slash = std::strrchr(out, '/');
    if (slash != nullptr) slash[1] = '\0';
    else out[0] = '\0';
}

}  // namespace

ObjectListenner* ObjectListenner::Create(const char* sourceFile, int line, const char* function) {
    // The arguments after new go to an allocating operator new; the function name serves as the
    // allocation's label.
    return new (function != nullptr ? function : "NoName", sourceFile, uint32_t(line)) ObjectListenner();
}

bool ObjectListenner::IsPlainName(const char* name) {
    // The ".." test looks anywhere in the name, so a harmless "a..b" is refused as well.
    return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
           std::strchr(name, '\\') == nullptr && std::strstr(name, "..") == nullptr;
}

void ObjectListenner::DeriveTextureDirectory(const char* path, char (&out)[kPathLength]) {
    char copy[kPathLength];
    DirectoryPart(path, copy);
    // A directory too long for the name holds no textures we could name.
    if (std::snprintf(out, sizeof out, "%stexture", copy) >= static_cast<int>(sizeof out)) out[0] = '\0';
}

void ObjectListenner::DeriveReferenceVfxDirectory(const char* path, char (&out)[kPathLength]) {
    DirectoryPart(path, out);
    // The setter drops the one trailing slash; the file name puts it back.
}

void ObjectListenner::SetTextureDirectory(const char* path) { SetDirectory(m_TextureDirectory, path); }
void ObjectListenner::SetReferenceVfxDirectory(const char* path) { SetDirectory(m_ReferenceVfxDirectory, path); }

MIRNCore::ITexture* ObjectListenner::LoadTexture(int index, const char* name, int levels) {
    // Every source below may make a file name of it (the host's callbacks too).
    if (!IsPlainName(name)) return nullptr;
    if (m_pTextureAccessor != nullptr) {
        // A null pointer, or a native texture the renderer cannot wrap, lets the search go on to
        // the callbacks.
        if (void* native = m_pTextureAccessor->GetNativeTexturePointer(index, name)) {
            if (MIRNCore::ITexture* t = MIRNCore::Renderer::CreateTexture(native)) return t;
        }
    }
    (void)levels;
    if (MIRNEngine_OnCreateTextureCallback create = GetOnCreateTextureCallbackProc()) {
        MIRNCore::ITexture* t = nullptr;
        if (create(name, m_pUserParameter, &t) && t != nullptr) {
            // The host keeps its own reference; without this extra one, the core's later release
            // would use up the host's.
            t->AddReference();
            return t;
        }
    }
    if (MIRNEngine_OnLoadTextureCallback load = GetOnLoadTextureCallbackProc()) {
        void* buffer = nullptr;
        uint32_t size = 0;
        if (load(name, m_TextureDirectory, m_pUserParameter, &buffer, &size)) {
            MIRNCore::ITexture* t =
                buffer != nullptr ? MIRNCore::Renderer::CreateTexture(static_cast<unsigned char*>(buffer), size) : nullptr;
            // Hands the buffer back, and must follow CreateTexture, which reads from it. It runs
            // even if no texture came out.
            load(name, m_TextureDirectory, m_pUserParameter, &buffer, &size);
            if (t != nullptr) return t;
        }
    }
    char path[kPathLength];
    // With directory "fx/texture" and name "smoke" this opens "fx/texture/smoke.dds".
    if (!FileName(path, m_TextureDirectory, name, ".dds")) return nullptr;
    void* buffer = nullptr;
    uint32_t size = 0;
    if (!ReadWholeFile(path, "TextureLoadCache", buffer, size)) return nullptr;
    MIRNCore::ITexture* t = MIRNCore::Renderer::CreateTexture(static_cast<unsigned char*>(buffer), size);
    Allocator::Deallocate(buffer);
    return t;
}

void* ObjectListenner::OnLoadSound(const char* name, int option) {
    MIRNEngine_OnLoadSoundCallback load = GetOnLoadSoundCallbackProc();
    return load != nullptr ? load(name, option) : nullptr;
}

void ObjectListenner::OnUnloadSound(const void* sound) {
    // The core holds the sound as const, while the host's callback type takes a plain pointer.
    if (MIRNEngine_OnUnloadSoundCallback unload = GetOnUnloadSoundCallbackProc()) unload(const_cast<void*>(sound));
}

MIRNCore::Object ObjectListenner::GetReferenceVfx(const char* name) {
    if (!IsPlainName(name)) return {0, 0};
    if (MIRNEngine_OnCreateReferenceVfxCallback create = GetOnCreateReferenceVfxCallbackProc()) {
        MIRNEngine_Data* data = nullptr;
        if (create(name, m_pUserParameter, &data) && data != nullptr) {
            const MIRNCore::Object o = data->GetObject();
            MIRNCore::AddReferenceCount(o);
            return o;
        }
    }
    if (MIRNEngine_OnLoadReferenceVfxCallback load = GetOnLoadReferenceVfxCallbackProc()) {
        void* buffer = nullptr;
        uint32_t size = 0;
        if (load(name, m_ReferenceVfxDirectory, m_pUserParameter, &buffer, &size)) {
            // Passing this makes the nested package use the same listener, hence the same
            // directories, user pointer and accessor. Its own references can lead back into this
            // method before the call returns.
            const MIRNCore::Object o = MIRNCore::CreateDataObject(buffer, size, this);
            load(name, m_ReferenceVfxDirectory, m_pUserParameter, &buffer, &size);
            return o;
        }
    }
    char path[kPathLength];
    if (!FileName(path, m_ReferenceVfxDirectory, name, ".vfxb")) return {0, 0};
    void* buffer = nullptr;
    uint32_t size = 0;
    if (!ReadWholeFile(path, "ReferenceVfxLoadCache", buffer, size)) return {0, 0};
    const MIRNCore::Object o = MIRNCore::CreateDataObject(buffer, size, this);
    Allocator::Deallocate(buffer);
    return o;
}

bool ReadWholeFile(const char* path, const char* label, void*& buffer, uint32_t& size) {
    // Cleared first, so that every failure leaves null and 0 behind.
    buffer = nullptr;
    size = 0;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(f) : -1;
    // An empty file counts as a failure, as does a length of 0x7FFFFFFF or more, which keeps the
    // cast to uint32_t exact.
    ok = ok && length > 0 && length < 0x7FFFFFFF && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        buffer = Allocator::AllocateBytes(uint64_t(length), MIRNCore::eMemoryAllocationType_Temporary, __FILE__,
                                          __LINE__, label);
        // A short read fails too and frees the buffer below, so the caller has something to free
        // only after true.
        ok = buffer != nullptr && std::fread(buffer, 1, size_t(length), f) == size_t(length);
        if (!ok && buffer != nullptr) {
            Allocator::Deallocate(buffer);
            buffer = nullptr;
        }
    }
    std::fclose(f);
    if (ok) size = uint32_t(length);
    return ok;
}

}  // namespace MIRNEngine
