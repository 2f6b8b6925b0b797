#pragma once
#include <cstdint>

// What the host tells the OpenGL ES device: the record's first word is the
// OpenGL ES major version of the host's context (2 or 3).
struct MIRN_DeviceParameter_OpenGL {
    uint32_t MajorVersion;
};
