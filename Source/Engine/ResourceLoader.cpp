#include "Engine/ResourceLoader.h"

namespace MIRNEngine {
namespace {
bool g_Initialized = false;
}

// No loader thread exists yet, so a request for one starts none.
bool ResourceLoader::Initialize(bool) {
    g_Initialized = true;
    return true;
}
void ResourceLoader::Uninitialize() { g_Initialized = false; }
bool ResourceLoader::IsInitialized() { return g_Initialized; }

}  // namespace MIRNEngine
