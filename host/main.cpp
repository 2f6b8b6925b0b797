#include <cstdio>
#include "base/Log.h"

int main() {
    engine::Log::write(engine::LogLevel::Info, "host", "talvessa2 host");
    return 0;
}
