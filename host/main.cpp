/*
 * Starts the program: it parses the arguments, answers mistakes and the help option itself, and
 * otherwise runs the host. The exit code is 2 for bad arguments, 0 for help and runHost's result
 * for a run.
 */
#include <cstdio>

#include "HostOptions.h"
#include "HostRunner.h"
#include "base/Log.h"

int main(int argc, char** argv) {
    // argc can be 0, so a fixed name stands ready for the usage text.
    const std::string program = argc > 0 && argv[0] ? argv[0] : "talvessa2";
    host::HostParse parsed = host::parseHostArguments(argc, argv);
    if (!parsed.ok) {
        // One line: what was wrong, and where the options are listed.
        std::fprintf(stderr, "talvessa2: %s ('%s --help' lists the options)\n", parsed.error.c_str(),
                     program.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(host::hostUsage(program).c_str(), stdout);
        return 0;
    }
    // The run's log is the program's output.
    engine::Log::setSink([](engine::LogLevel level, const std::string& tag, const std::string& message) {
        static const char kLevels[] = {'D', 'I', 'W', 'E'};
        std::FILE* out = level >= engine::LogLevel::Warning ? stderr : stdout;
        // The level is the index into kLevels, so the enum must keep this order from 0 to 3.
        std::fprintf(out, "[%c] %s: %s\n", kLevels[static_cast<int>(level)], tag.c_str(), message.c_str());
        std::fflush(out);
    });
    return host::runHost(parsed.options);
}
