/*
 * Runs installer copies from a loopback HTTP server and from local files into a temporary storage
 * directory, then checks status, copied bytes and leftover files. The fixture attaches the HTTP
 * device and keeps each handle that make() creates, so tests never destroy one themselves. A copy
 * is started with criFsInstaller_Copy and then driven by waitEnd, which pumps
 * criFsInstaller_ExecuteMain until the status is no longer busy. Tests share one transfer buffer,
 * and files under the ".part" name are checked along with the final ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Cri/CriFsInstaller.h"
#include "HostStorageDir.h"
#include "LoopbackResourceServer.h"
#include "platform/FileUtils.h"

namespace {

using tv2test::LoopbackResourceServer;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Existence is read from the size: a negative size means no file, so an empty file still counts as
// existing.
bool exists(const std::string& path) { return engine::FileUtils::getInstance()->getFileSize(path) >= 0; }

class CriFsInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2fsi"));
        ASSERT_TRUE(server.start());
        // The leading 2 is what the refusal test depends on: with two HTTP copies held open, a
        // third must get CRIERR_NG.
        CriFsAttachHttpIoDeviceConfig config{2, 0, 256};
        int32_t size = 0;
        ASSERT_EQ(criFs_CalculateWorkSizeForAttachHttpIoDevice(&config, &size), CRIERR_OK);
        // The device is handed this memory, so the vector is a fixture member and is not resized
        // again while the device is attached.
        work.resize(static_cast<size_t>(size));
        ASSERT_EQ(criFs_AttachHttpIoDevice(&config, work.data(), size), CRIERR_OK);
        buffer.resize(4096);
    }
    void TearDown() override {
        // Installers go first, while the device, the server and the storage directory they may
        // still be using are all there.
        for (CriFsInstallerHn h : handles) criFsInstaller_Destroy(h);
        criFs_DetachHttpIoDevice();
        server.stop();
        storage.close();
    }
    CriFsInstallerHn make() {
        CriFsInstallerHn h = nullptr;
        EXPECT_EQ(criFsInstaller_Create(&h, CriFsInstallerOption{0}), CRIERR_OK);
        handles.push_back(h);
        return h;
    }
    // Pumps the installers until this one leaves BUSY. After 20 seconds it gives up and returns
    // BUSY, so a hung copy fails the caller's status check instead of blocking the run.
    CriFsInstallerStatus waitEnd(CriFsInstallerHn h) {
        CriFsInstallerStatus s = CRIFSINSTALLER_STATUS_BUSY;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (s == CRIFSINSTALLER_STATUS_BUSY && std::chrono::steady_clock::now() < end) {
            criFsInstaller_ExecuteMain();
            criFsInstaller_GetStatus(h, &s);
            std::this_thread::yield();
        }
        return s;
    }
    // The name is appended without a separator, so the storage path has to end in one.
    std::string local(const std::string& name) const { return storage.path() + name; }

    tv2test::HostStorageDir storage;
    LoopbackResourceServer server;
    std::vector<uint8_t> work;
    std::vector<char> buffer;
    std::vector<CriFsInstallerHn> handles;
};

TEST_F(CriFsInstallerTest, CopiesAnHttpFileAndReportsProgressOne) {
    // The body is larger than the 4096-byte buffer: 24 full buffers hold 98304 bytes and 1696
    // remain, so it cannot fit in one piece.
    const std::string body(100000, 'q');
    server.addFile("/f", body);
    CriFsInstallerHn h = make();
    ASSERT_EQ(criFsInstaller_Copy(h, nullptr, server.url("/f").c_str(), local("f").c_str(), buffer.data(), 4096),
              CRIERR_OK);
    EXPECT_EQ(waitEnd(h), CRIFSINSTALLER_STATUS_COMPLETE);
    float p = 0;
    criFsInstaller_GetProgress(h, &p);
    EXPECT_FLOAT_EQ(p, 1.0f);
    EXPECT_EQ(readAll(local("f")), body);
    EXPECT_FALSE(exists(local("f.part")));
}

TEST_F(CriFsInstallerTest, StoppingAStalledCopyLeavesNoFile) {
    server.addFile("/s", "data");
    server.setFault("/s", LoopbackResourceServer::Fault::Stall);
    CriFsInstallerHn h = make();
    ASSERT_EQ(criFsInstaller_Copy(h, nullptr, server.url("/s").c_str(), local("s").c_str(), buffer.data(), 4096),
              CRIERR_OK);
    // Waiting for the server to see the request makes the stop hit a copy that is under way. The
    // loop does not call ExecuteMain, so the request has to go out without it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.requestCount("/s") == 0 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    EXPECT_EQ(criFsInstaller_Stop(h), CRIERR_OK);
    // The status is read with no ExecuteMain in between, so the stop must have taken full effect
    // when criFsInstaller_Stop returns.
    CriFsInstallerStatus s = CRIFSINSTALLER_STATUS_BUSY;
    criFsInstaller_GetStatus(h, &s);
    EXPECT_EQ(s, CRIFSINSTALLER_STATUS_STOP);
    EXPECT_FALSE(exists(local("s")));
    EXPECT_FALSE(exists(local("s.part")));
    server.release();
}

TEST_F(CriFsInstallerTest, CopiesBeyondTheDeviceConnectionsAreRefused) {
    server.addFile("/h", "x");
    // Holding the server before the copies start keeps them active while the refusals and the
    // count are checked.
    server.hold();
    CriFsInstallerHn a = make(), b = make(), c = make();
    ASSERT_EQ(criFsInstaller_Copy(a, nullptr, server.url("/h").c_str(), local("a").c_str(), buffer.data(), 16), CRIERR_OK);
    ASSERT_EQ(criFsInstaller_Copy(b, nullptr, server.url("/h").c_str(), local("b").c_str(), buffer.data(), 16), CRIERR_OK);
    EXPECT_EQ(criFsInstaller_Copy(c, nullptr, server.url("/h").c_str(), local("c").c_str(), buffer.data(), 16), CRIERR_NG);
    EXPECT_EQ(criFsInstaller_Copy(a, nullptr, server.url("/h").c_str(), local("a").c_str(), buffer.data(), 16), CRIERR_NG)
        << "one copy per installer at a time";
    // Refused copies are not counted: four calls were made and two were accepted.
    EXPECT_EQ(criFsInstaller_GetActiveHttpCopies(), 2);
    server.release();
    EXPECT_EQ(waitEnd(a), CRIFSINSTALLER_STATUS_COMPLETE);
    EXPECT_EQ(waitEnd(b), CRIFSINSTALLER_STATUS_COMPLETE);
    EXPECT_EQ(criFsInstaller_GetActiveHttpCopies(), 0);
}

TEST_F(CriFsInstallerTest, HttpNeedsTheDeviceAndLocalSourcesCopyWithout) {
    criFs_DetachHttpIoDevice();
    CriFsInstallerHn h = make();
    EXPECT_EQ(criFsInstaller_Copy(h, nullptr, server.url("/x").c_str(), local("x").c_str(), buffer.data(), 16), CRIERR_NG);
    { std::ofstream(local("src")) << "local bytes"; }
    // The handle refused above is used again, so a refusal must leave it ready for a new copy. The
    // 11 source bytes against a buffer of 3 make three full pieces and a last one of 2.
    ASSERT_EQ(criFsInstaller_Copy(h, nullptr, local("src").c_str(), local("dst").c_str(), buffer.data(), 3), CRIERR_OK);
    EXPECT_EQ(waitEnd(h), CRIFSINSTALLER_STATUS_COMPLETE);
    EXPECT_EQ(readAll(local("dst")), "local bytes");
}

TEST_F(CriFsInstallerTest, AMissingLocalSourceIsAnErrorAndWritesNothing) {
    CriFsInstallerHn h = make();
    // A missing source is not refused by the call itself; the error only shows in the status once
    // the copy has run.
    ASSERT_EQ(criFsInstaller_Copy(h, nullptr, local("none").c_str(), local("dst").c_str(), buffer.data(), 16), CRIERR_OK);
    EXPECT_EQ(waitEnd(h), CRIFSINSTALLER_STATUS_ERROR);
    EXPECT_FALSE(exists(local("dst")));
    EXPECT_FALSE(exists(local("dst.part")));
}

}  // namespace
