/*
 * Drives one library installer that copies one file at a time from a network path to a local path,
 * then checks the result. A file enters through start, and updateInstall is called until the state
 * becomes done; init then frees the object for the next file. Failed copies return to idle with
 * their paths kept, so retry can repeat them. Files that fail the check are copied again up to the
 * engine's retry limit and then handed to its failure lists.
 */
#include "lib/cri/CriFsInstaller.h"

#include "base/Log.h"
#include "lib/cri/CriFileInstaller.h"
#include "player/LocalSaveData.h"
#include "lib/cri/CriFileSystem.h"
#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"

namespace {
const char* kTag = "CriFsInstaller";
}

// At least one byte is allocated, so a zero or negative size still gives a usable buffer. Without
// a handle, every copy is refused.
CriFsInstaller::CriFsInstaller(int64_t bufferSize) : _buffer(static_cast<size_t>(bufferSize > 0 ? bufferSize : 1)) {
    if (criFsInstaller_Create(&_handle, CriFsInstallerOption{0}) != CRIERR_OK) _handle = nullptr;
}

CriFsInstaller::~CriFsInstaller() {
    // The handle goes first; the buffer it copies through is a member and is freed afterwards.
    if (_handle) criFsInstaller_Destroy(_handle);
}

bool CriFsInstaller::ready() {
    readStatus();
    return _criStatus == CRIFSINSTALLER_STATUS_STOP || _criStatus == CRIFSINSTALLER_STATUS_COMPLETE;
}

void CriFsInstaller::start(int id, const std::string& networkPath, const std::string& localPath,
                           const std::string& checksum, int size) {
    take(id, networkPath, localPath, checksum, size);
    retry();
}

// The check retries are reset here and not in retry(), so the limit counts per file.
void CriFsInstaller::take(int id, const std::string& networkPath, const std::string& localPath,
                          const std::string& checksum, int size) {
    _id = id;
    _networkPath = networkPath;
    _localPath = localPath;
    _checksum = checksum;
    _size = size;
    _checkRetries = 0;
}

void CriFsInstaller::retry() {
    // The name comes from the resource list: never delete outside the writable files.
    if (CommonUtils::isSafePath(_localPath, true)) CommonUtils::removeFileAtPath(_localPath);
    copy();
}

// A refused copy still enters the copying state, so updateInstall reports it the same way as an
// error during the copy.
void CriFsInstaller::copy() {
    _progress = 0.0f;
    // The path test comes first, so the library is never given an unsafe local path.
    _copyRefused = !CommonUtils::isSafePath(_localPath, true) || !_handle ||
                   criFsInstaller_Copy(_handle, nullptr, _networkPath.c_str(), _localPath.c_str(), _buffer.data(),
                                       static_cast<int64_t>(_buffer.size())) != CRIERR_OK;
    if (_copyRefused) engine::Log::writef(engine::LogLevel::Warning, kTag, "copy refused: id %d", _id);
    _state = STATE_COPYING;
}

int CriFsInstaller::readStatus() {
    // The library never took on a refused copy, so its own status would describe an earlier one.
    if (_copyRefused) {
        _criStatus = CRIFSINSTALLER_STATUS_ERROR;
        return _criStatus;
    }
    CriFsInstallerStatus status = CRIFSINSTALLER_STATUS_STOP;
    if (_handle) criFsInstaller_GetStatus(_handle, &status);
    _criStatus = status;
    float progress = 0.0f;
    if (_handle && criFsInstaller_GetProgress(_handle, &progress) == CRIERR_OK) _progress = progress;
    return _criStatus;
}

// Clearing the refusal lets readStatus ask the library again; otherwise ready() would stay false.
void CriFsInstaller::stop() {
    if (_handle) criFsInstaller_Stop(_handle);
    _copyRefused = false;
    _criStatus = CRIFSINSTALLER_STATUS_STOP;
}

int CriFsInstaller::updateInstall(CriFileSystem& engine) {
    readStatus();
    if (_criStatus == CRIFSINSTALLER_STATUS_COMPLETE) {
        for (;;) {
            const std::string computed = callGetCheckSum(_localPath);
            const long long actual = CommonUtils::_getFileSize(_localPath);
            bool failed = false;
            // An empty checksum or a size of 0 skips that test, and while isUserDefaultsReady() is
            // false neither test runs and the file passes.
            if (isUserDefaultsReady()) {
                if (!_checksum.empty() && _checksum != computed) {
                    failed = true;
                } else if (_size != 0 && actual != _size) {
                    failed = true;
                }
            }
            if (!failed) {
                _state = STATE_DONE;
                break;
            }
            // With a limit of 2 a file is copied up to three times: the first copy, then retries
            // at counts 0 and 1.
            if (_checkRetries < engine.getRetryMax()) {
                ++_checkRetries;
                retry();
                readStatus();
                // Normally the new copy is still running; the state stays copying and a later step
                // checks it.
                if (_criStatus == CRIFSINSTALLER_STATUS_COMPLETE) continue;
                break;
            }
            // A file that fails its check is never left to be bound later:
            // it goes, and the failure lists ask for it again next time.
            CommonUtils::removeFileAtPath(_localPath);
            engine.addFailedFile(_id, _checksum, _size);
            // Done in spite of the failure, so the file counts as finished and the install can
            // end.
            _state = STATE_DONE;
            CommonUtils::leaveBreadcrumb("InstallErr " + std::to_string(_id) + " " + computed + " " +
                                         std::to_string(actual));
            break;
        }
    } else if (_criStatus == CRIFSINSTALLER_STATUS_ERROR) {
        // The paths are kept for the retry. stop() sets the status to stopped, so the error is put
        // back for the caller.
        stop();
        _state = STATE_IDLE;
        _criStatus = CRIFSINSTALLER_STATUS_ERROR;  // what this step reports
    }
    return _criStatus;
}

// The empty network path marks the installer as free to take a new file.
void CriFsInstaller::init() {
    _state = STATE_IDLE;
    _id = 0;
    _networkPath.clear();
    _localPath.clear();
    _checksum.clear();
    _size = 0;
    _checkRetries = 0;
}

bool CriFsInstaller::isProgressing() {
    readStatus();
    // Any change counts, including the drop to 0 when a copy restarts.
    const bool moved = _progress != _prevProgress;
    _prevProgress = _progress;
    return moved;
}
