// retaincheck DIR...: checks that the game keeps its references through
// engine::RefPtr (see RetainCheck.h).
#include <iostream>
#include <string>
#include <vector>

#include "RetainCheck.h"

int main(int argc, char** argv) {
    return retaincheck::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
