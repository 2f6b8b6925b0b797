/*
 * The static is initialised once, even when two threads make the first call together.
 */
#include "player/ErrorInfo.h"

ErrorInfo* ErrorInfo::shared() {
    static ErrorInfo* instance = new ErrorInfo();
    return instance;
}
