/*
 * Hands out the one download queue, created on the first request.
 */
#include "scene/FileLoader.h"

FileLoader* FileLoader::shared() {
    static FileLoader* instance = new FileLoader();
    return instance;
}
