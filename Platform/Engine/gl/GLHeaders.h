#pragma once
// The one place that pulls in the GL ES headers. The ES 3 header is a
// superset of ES 2; code must still only call ES 3 entry points after
// checking the context's version (GLContext::getMajorVersion).
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
