// Host data holders over the core: loads from files, the binary callback and
// memory, sharing by name, release through the update, and the object
// listener's directories and name checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Core/Engine/Runtime/Package.h"
#include "Engine/DataHolder.h"
#include "Engine/MIRNEngine.h"
#include "Engine/ObjectListenner.h"
#include "Engine/ResourceLoader.h"
#include "VfxbWriter.h"

using MIRNEngine::DataHolder;
using MIRNEngine::ObjectListenner;
using MIRNEngine::ResourceLoader;

namespace effects_test {
namespace {

// What the host callbacks below were asked, in call order. Assigning Calls{} forgets it all,
// empties the image and sets answer back to true, so a test that needs an image must set it after
// the reset.
struct Calls {
    std::vector<std::string> binary, textures, references;
    // Runs in step with binary, one entry for each LoadBinary call: false for a request to load,
    // true for a call that hands the buffer back.
    std::vector<bool> bufferGiven;
    std::vector<void*> users;  // the user pointer each texture callback got
    // The bytes LoadBinary gives out as a fresh copy, whatever path it is asked for.
    std::string image;
    // False makes LoadBinary refuse to load. Handing a buffer back is not affected, as that case
    // is dealt with first.
    bool answer = true;
};
// Global because the callbacks are plain functions, and LoadBinary gets no user pointer through
// which it could reach a test's own object.
Calls g_Calls;

// Refuses every texture but notes the request. Names and user pointers are pushed together, so the
// number of users is also the number of textures asked for.
bool CreateTextureNone(const char* name, void* user, MIRNEngine_TextureInterface** out) {
    g_Calls.textures.push_back(std::string("create|") + name);
    g_Calls.users.push_back(user);
    *out = nullptr;
    return false;
}

// Records what the texture search asked it for and has nothing.
struct RecordingAccessor : MIRNEngine_NativeTexturePointerAccessor {
    // Null means this accessor has no such texture, so the search has to go on to the create
    // callback, where the same name can be seen again.
    void* GetNativeTexturePointer(int, const char* name) override {
        names.push_back(name);
        return nullptr;
    }
    std::vector<std::string> names;
};

// Notes "directory|name" and refuses. Only a call with a null buffer is a request to load, so a
// call that hands a buffer back would not be counted.
bool LoadReferenceWithDirectory(const char* name, const char* directory, void*, void** buffer, uint32_t*) {
    if (*buffer == nullptr) g_Calls.references.push_back(std::string(directory) + "|" + name);
    return false;
}

// One callback serves both halves of a load, told apart by the buffer it is given: null asks for
// the bytes, anything else returns the ones handed out before. Both halves are recorded before
// either is carried out.
bool LoadBinary(const char* path, void** buffer, uint32_t* size) {
    g_Calls.binary.push_back(path);
    g_Calls.bufferGiven.push_back(*buffer != nullptr);
    if (*buffer != nullptr) {
        // The buffer came from new char[] below, so it has to go back through delete[] on the same
        // type.
        delete[] static_cast<char*>(*buffer);
        *buffer = nullptr;
        return true;
    }
    if (!g_Calls.answer) return false;
    // A copy and not the image itself, because the second call deletes what it is given.
    char* copy = new char[g_Calls.image.size()];
    std::memcpy(copy, g_Calls.image.data(), g_Calls.image.size());
    *buffer = copy;
    *size = uint32_t(g_Calls.image.size());
    return true;
}

// Like LoadReferenceWithDirectory, but for textures: the note is the directory, a bar and the
// name, for instance "effect/texture|smoke".
bool LoadTextureFile(const char* name, const char* directory, void*, void** buffer, uint32_t*) {
    if (*buffer == nullptr) g_Calls.textures.push_back(std::string(directory) + "|" + name);
    return false;
}

// Makes up a valid package with an empty Pack for whatever name it is asked, so a reference
// resolves without a file. As in LoadBinary, the second call with the buffer set frees it, and it
// is not noted as a request.
bool LoadReferenceFile(const char* name, const char*, void*, void** buffer, uint32_t* size) {
    if (*buffer != nullptr) {
        delete[] static_cast<char*>(*buffer);
        *buffer = nullptr;
        return true;
    }
    g_Calls.references.push_back(name);
    const std::string image = VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Name str \"" + std::string(name) +
                                           "\" Pack { }");
    char* copy = new char[image.size()];
    std::memcpy(copy, image.data(), image.size());
    *buffer = copy;
    *size = uint32_t(image.size());
    return true;
}

// What the sound callbacks saw. Only the address of handle matters: it stands for the loaded
// sound, so a test can tell that the same pointer comes back on unload.
struct SoundCalls {
    std::vector<std::string> loads;
    std::vector<void*> unloads;
    int handle = 0;
};
SoundCalls g_Sounds;
void* LoadSound(const char* name, int option) {
    g_Sounds.loads.push_back(std::string(name) + "|" + std::to_string(option));
    return &g_Sounds.handle;
}
// Null is recorded like any other pointer, since a unit without a sound is reported too and the
// test counts it.
void UnloadSound(void* sound) { g_Sounds.unloads.push_back(sound); }

// Starts the core, then the holders, then a loader without a thread, and takes them down in the
// reverse order. The callbacks are cleared at both ends, because they are process-wide and would
// otherwise carry over into the next test.
class DataHolderTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The slots outlive a shutdown: a suite that initialised the front end
        // with its own loaders leaves them behind.
        MIRNEngine::SetOnLoadBinaryCallbackProc(nullptr);
        MIRNEngine::SetOnLoadTextureCallbackProc(nullptr);
        MIRNEngine::SetOnLoadReferenceVfxCallbackProc(nullptr);
        MIRNEngine::SetOnCreateTextureCallbackProc(nullptr);
        ASSERT_TRUE(Start(Record()));
        ASSERT_TRUE(DataHolder::Initialize());
        // False means no loader thread, so the tests on this fixture see a load finished as soon
        // as the call returns. LoaderThreadTest replaces this loader with a threaded one.
        ASSERT_TRUE(ResourceLoader::Initialize(false));
        g_Calls = Calls{};
        // The process id keeps test processes that run side by side out of each other's files.
        dir_ = std::filesystem::path(::testing::TempDir()) / ("vfxb_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "effect");
    }
    void TearDown() override {
        // The loader goes first: its requests hold references to holders, so it has to stop before
        // the holders are taken away.
        ResourceLoader::Uninitialize();
        DataHolder::Uninitialize();
        MIRNEngine::SetOnLoadBinaryCallbackProc(nullptr);
        MIRNEngine::SetOnLoadTextureCallbackProc(nullptr);
        MIRNEngine::SetOnLoadReferenceVfxCallbackProc(nullptr);
        MIRNEngine::SetOnCreateTextureCallbackProc(nullptr);
        MIRNEngine_RegisterSoundCallback(nullptr, nullptr, nullptr, nullptr);
        std::filesystem::remove_all(dir_);
        CoreFixture::TearDown();
    }
    // Writes the bytes and returns the full path. The directory must exist already, and SetUp
    // makes only "effect". The stream is a temporary, so the file is flushed and closed at the end
    // of that statement, before a load can open it.
    std::string Write(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path p = dir_ / relative;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // The plain synchronous load with a null user pointer, for tests that do not care about it.
    static MIRNEngine_Data* FromFile(const std::string& path) {
        return MIRNEngine_CreateData_FromFile(path.c_str(), nullptr, __FILE__, __LINE__, "test");
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(DataHolderTest, TheSamePathTwiceGivesTheSameHolderWithOneMoreReference) {
    const std::string path = Write("effect/fire.vfxb", VfxbFixture("minimal"));
    MIRNEngine_Data* a = FromFile(path);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(MIRNEngine_IsLoadedData(a));
    EXPECT_FALSE(MIRNEngine_IsLoadError(a));
    EXPECT_EQ(MIRNEngine_GetTotalLife(a), 120);
    EXPECT_EQ(MIRNEngine_GetTriggerLife(a, 32), 77);
    EXPECT_EQ(a->GetReferenceCount(), 1) << "the pending load's reference went with the load";
    // The path is the key: the second call finds the finished holder and adds a reference, so one
    // holder with a count of 2 stands for both pointers.
    MIRNEngine_Data* b = FromFile(path);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetReferenceCount(), 2);
    EXPECT_EQ(DataHolder::GetCount(), 1u);
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 1u) << "loaded once";
}

TEST_F(DataHolderTest, MissingFilesAndCorruptPackagesAreLoadErrors) {
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file
    };
    // Each case fails at a later point: no file, no package header, a header with a version one
    // above the 0x01010101 used elsewhere, and a good header whose inner chunk claims 64 bytes but
    // holds a single u32.
    const Case cases[] = {
        {"missing file", ""},
        {"not a package", "this is no effect package"},
        {"version 0x01010102", VfxbFromText("Guid tag MIRN Ver u32 0x01010102 Pack { }")},
        {"a chunk past its parent", VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { DOT size 64 u32 1 }")},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A number in the name keeps the cases apart. The holders are not released in the loop, so
        // a repeated name would give back the holder of an earlier case.
        const std::string name = "effect/bad" + std::to_string(n++) + ".vfxb";
        const std::string path = c.bytes.empty() ? (dir_ / name).string() : Write(name, c.bytes);
        MIRNEngine_Data* d = FromFile(path);
        ASSERT_NE(d, nullptr) << c.what;
        // Loaded means that the load has ended, not that it worked. A failed load is both loaded
        // and in error, and its object has serial 0, which no live object has here.
        EXPECT_TRUE(MIRNEngine_IsLoadedData(d)) << c.what;
        EXPECT_TRUE(MIRNEngine_IsLoadError(d)) << c.what;
        EXPECT_EQ(d->GetObject().m_Serial, 0u) << c.what;
    }
}

TEST_F(DataHolderTest, TheBinaryCallbackIsCalledOnceWhenItFailsAndTwiceWhenItGivesAnImage) {
    MIRNEngine::SetOnLoadBinaryCallbackProc(&LoadBinary);
    // With no buffer handed out there is nothing to give back, so a refusal must end after the
    // first call.
    g_Calls.answer = false;
    MIRNEngine_Data* refused = FromFile("effect/none.vfxb");
    EXPECT_TRUE(MIRNEngine_IsLoadError(refused));
    EXPECT_EQ(g_Calls.binary.size(), 1u);

    // The reset also turns answer back to true, so the next load gets the image.
    g_Calls = Calls{};
    g_Calls.image = VfxbFixture("minimal");
    MIRNEngine_Data* loaded = FromFile("effect/fire.vfxb");
    EXPECT_FALSE(MIRNEngine_IsLoadError(loaded));
    ASSERT_EQ(g_Calls.binary.size(), 2u);
    // The first call comes with a null buffer and the second with the copy to free. Without the
    // second call the host would leak the image.
    EXPECT_EQ(g_Calls.bufferGiven, (std::vector<bool>{false, true}));
}

TEST_F(DataHolderTest, TexturesAreAskedForInTheDirectoryBesideThePackage) {
    MIRNEngine::SetOnLoadTextureCallbackProc(&LoadTextureFile);
    const std::string image = VfxbFromText(
        "Guid tag MIRN Ver u32 0x01010101 Pack { TexC u32 3 Tex { Name str \"smoke\" } Tex { Name str \"../x\" } "
        "Tex { Name str \"a\\\\b\" } }");
    MIRNEngine::SetOnLoadBinaryCallbackProc(&LoadBinary);
    g_Calls.image = image;
    // The backslash is deliberate: the directory handed to the callback must come out with forward
    // slashes.
    MIRNEngine_Data* d = FromFile("effect\\fire.vfxb");
    EXPECT_FALSE(MIRNEngine_IsLoadError(d));
    EXPECT_EQ(g_Calls.textures, std::vector<std::string>{"effect/texture|smoke"})
        << "names that would leave the directory are refused";

    struct Case {
        const char* path;
        const char* directory;
    };
    // The directory is everything before the last separator of either kind, plus "texture". So
    // "a/b\c/x.vfxb" gives "a/b/c/texture", and a bare file name gives "texture" with no slash in
    // front, which would make it a path from the root.
    for (const Case& c : {Case{"effect/fire.vfxb", "effect/texture"}, Case{"fire.vfxb", "texture"},
                          Case{"effect\\fire.vfxb", "effect/texture"}, Case{"a/b\\c/x.vfxb", "a/b/c/texture"}}) {
        char out[ObjectListenner::kPathLength];
        ObjectListenner::DeriveTextureDirectory(c.path, out);
        EXPECT_STREQ(out, c.directory) << c.path;
    }
}

TEST_F(DataHolderTest, AUnitsSoundReachesTheHostCallbacksOnceAndGoesWithTheData) {
    // SetUp resets g_Calls but not the sound record, so this test clears it itself.
    g_Sounds = SoundCalls{};
    MIRNEngine_RegisterSoundCallback(&LoadSound, &UnloadSound, nullptr, nullptr);
    // The test holds its own reference to the listener. It has to last past DeleteDataObject,
    // which reports the unloads through it, and is given up in the last line.
    ObjectListenner* l = ObjectListenner::Create(__FILE__, __LINE__, "test");
    ASSERT_NE(l, nullptr);
    std::string image = VfxbFixture("records");
    const MIRNCore::Object o = MIRNCore::CreateDataObject(&image[0], uint32_t(image.size()), l);
    ASSERT_NE(o.m_Serial, 0u);
    // The name and the option the unit asks for reach the host unchanged, and the unit without a
    // sound causes no load.
    EXPECT_EQ(g_Sounds.loads, std::vector<std::string>{"spark.wav|2"});
    EXPECT_TRUE(g_Sounds.unloads.empty());
    MIRNCore::DeleteDataObject(o);
    // Each of the two units tells: the sound's handle, then null for the
    // unit without one.
    EXPECT_EQ(g_Sounds.unloads, (std::vector<void*>{&g_Sounds.handle, nullptr}));
    EXPECT_EQ(g_Sounds.loads.size(), 1u);
    l->Release();
}

TEST_F(DataHolderTest, DirectoriesLoseOneTrailingSlashAndNamesMustBePlain) {
    ObjectListenner* l = ObjectListenner::Create(__FILE__, __LINE__, "test");
    ASSERT_NE(l, nullptr);
    struct Case {
        const char* in;
        const char* out;
    };
    // Backslashes turn into slashes first and then a single trailing slash goes: "a\b\" becomes
    // "a/b", while "a/b//" keeps one and becomes "a/b/". Null is taken as an empty directory.
    for (const Case& c : {Case{"a\\b\\", "a/b"}, Case{"a/b//", "a/b/"}, Case{"", ""}, Case{nullptr, ""}}) {
        l->SetTextureDirectory(c.in);
        EXPECT_STREQ(l->GetTextureDirectory(), c.out);
        l->SetReferenceVfxDirectory(c.in);
        EXPECT_STREQ(l->GetReferenceVfxDirectory(), c.out);
    }
    // A directory that is too long is cut, not refused: of 400 characters, 255 are kept.
    l->SetTextureDirectory(std::string(400, 'd').c_str());
    EXPECT_EQ(std::strlen(l->GetTextureDirectory()), 255u);
    // Two dots in a row are refused anywhere, even in "x..y", as are separators of either kind and
    // the empty name. A single dot or a space is fine.
    for (const char* bad : {"../x", "a/b", "a\\b", "..", "x..y", ""}) EXPECT_FALSE(ObjectListenner::IsPlainName(bad)) << bad;
    for (const char* good : {"fire", "fire.01", "a b"}) EXPECT_TRUE(ObjectListenner::IsPlainName(good)) << good;
    // The two lookups make the same check themselves, so a refused name gives an empty object or a
    // null texture.
    EXPECT_EQ(l->GetReferenceVfx("../x").m_Serial, 0u);
    EXPECT_EQ(l->LoadTexture(-1, "../x", 1), nullptr);
    l->Release();
}

TEST_F(DataHolderTest, ReferencedEffectsLoadThroughTheCallbackUnlessTheNameLeavesTheDirectory) {
    MIRNEngine::SetOnLoadReferenceVfxCallbackProc(&LoadReferenceFile);
    // Two units, one naming a plain effect and one trying to climb out of the directory. Only
    // "ring" may reach the callback, and the refused name must not make the load of "fire" fail.
    const std::string image = VfxbFromText(
        "Guid tag MIRN Ver u32 0x01010101 Name str \"fire\" Pack { RfVC u32 2 UniC u32 2 "
        "Unit { VfxF str \"ring\" } Unit { VfxF str \"../secret\" } }");
    // The copy flag is false, so the load reads the caller's bytes directly. They are still there,
    // because without a loader thread the load ends inside this call.
    MIRNEngine_Data* d = MIRNEngine_CreateData_FromMemory("fire", const_cast<char*>(image.data()),
                                                          uint32_t(image.size()), false, nullptr, __FILE__, __LINE__, "t");
    ASSERT_FALSE(MIRNEngine_IsLoadError(d));
    EXPECT_EQ(g_Calls.references, std::vector<std::string>{"ring"});
    // Two objects: the package itself and the made-up "ring" it refers to.
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 2u);
    MIRNEngine_DeleteData(d);
    // Deleting the data only drops the reference. The holder and its objects go in the update, so
    // the count is read after it.
    DataHolder::Update();
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 0u) << "the referenced object goes with its package";
}

// A file load's user pointer is the caller's: it goes to the host's
// callbacks and is never called as a texture accessor (that crashed); a
// memory load's accessor is asked first for every texture.
TEST_F(DataHolderTest, OnlyMemoryLoadsAskTheirAccessorAndCallbacksGetTheUserPointer) {
    MIRNEngine::SetOnCreateTextureCallbackProc(&CreateTextureNone);
    const std::string image = VfxbFixture("textures");
    const std::string path = Write("effect/smoke.vfxb", image);
    unsigned char callersOwn[64] = {};  // no accessor: read as one it calls through a null table
    RecordingAccessor accessor;
    // The order matters: the accessor must be asked for the textures in the order the package
    // lists them.
    const std::vector<std::string> names = {"smoke", "spark", "ring"};
    struct Case {
        const char* what;
        bool fromMemory;
        void* user;  // what the callbacks must get
        size_t accessorCalls;
    };
    // The accessor is cast to its interface before it becomes a void pointer, so that the address
    // compared is the one the load was given, even if the base were not at the start of the
    // object.
    const Case cases[] = {
        {"file load with the caller's pointer", false, callersOwn, 0},
        {"memory load with an accessor", true, static_cast<MIRNEngine_NativeTexturePointerAccessor*>(&accessor), 3},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Calls = Calls{};
        accessor.names.clear();
        // A new name for the memory load, so it cannot be answered by a holder known under another
        // name.
        const std::string name = "textures" + std::to_string(n++);
        MIRNEngine_Data* d =
            c.fromMemory ? MIRNEngine_CreateData_FromMemory(name.c_str(), const_cast<char*>(image.data()),
                                                            uint32_t(image.size()), false, &accessor, __FILE__,
                                                            __LINE__, "test")
                         : MIRNEngine_CreateData_FromFile(path.c_str(), callersOwn, __FILE__, __LINE__, "test");
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(MIRNEngine_IsLoadError(d));
        EXPECT_EQ(accessor.names.size(), c.accessorCalls);
        if (c.accessorCalls != 0) {
            EXPECT_EQ(accessor.names, names);
        }
        // Three create calls in both cases: the accessor answers null for each name, so the create
        // callback is still asked for all of them.
        ASSERT_EQ(g_Calls.users.size(), names.size());
        for (void* user : g_Calls.users) EXPECT_EQ(user, c.user);
        MIRNEngine_DeleteData(d);
        DataHolder::Update();
    }
    for (unsigned char byte : callersOwn) ASSERT_EQ(byte, 0) << "the caller's bytes are untouched";
}

// Referenced packages used to be looked for at "/<name>.vfxb": the
// directory of the referencing package was never given to its listener.
TEST_F(DataHolderTest, AReferencedPackageIsFoundBesideThePackageNamingIt) {
    const std::string path = Write("effect/burst.vfxb", VfxbFixture("burst"));
    Write("effect/spark.vfxb", VfxbFixture("spark"));
    // A bare file name has no directory: the reference is a bare name too.
    const std::filesystem::path home = std::filesystem::current_path();
    // Two ways to name the same package: by its full path, and by its bare name with the current
    // directory set to the one that holds it.
    for (const std::string& given : {path, std::string("burst.vfxb")}) {
        SCOPED_TRACE(given);
        std::filesystem::current_path(dir_ / "effect");
        MIRNEngine_Data* d = FromFile(given);
        // Put back before the first assertion, as a failing one returns at once and would leave
        // the later tests in a directory that TearDown removes.
        std::filesystem::current_path(home);
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(MIRNEngine_IsLoadError(d));
        EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 2u) << "the package and the one it names";
        // From the handle to the core's holder, then to its package, whose first reference is
        // again a handle. The steps below follow it to show that the object found is really
        // "spark", with its life of 30, and not just any second object.
        MIRNCore::Runtime::Package* package = MIRNCore::Engine::GetObjectHolder(d->GetObject())->m_pPackage;
        ASSERT_NE(package, nullptr);
        ASSERT_EQ(package->GetReferenceCount(), 1u);
        const MIRNCore::Object spark = package->GetReference(0)->m_Object;
        ASSERT_NE(MIRNCore::Engine::GetObjectHolder(spark), nullptr);
        EXPECT_STREQ(MIRNCore::Engine::GetObjectHolder(spark)->m_Name, "spark");
        EXPECT_EQ(MIRNCore::GetTotalLife(spark), 30u);
        MIRNEngine_DeleteData(d);
        DataHolder::Update();
        // The next round expects exactly two objects, so nothing of this one may be left.
        EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 0u);
    }

    // The directory the host's callback is given, from the package's path.
    MIRNEngine::SetOnLoadBinaryCallbackProc(&LoadBinary);
    MIRNEngine::SetOnLoadReferenceVfxCallbackProc(&LoadReferenceWithDirectory);
    struct Case {
        const char* path;
        const char* directory;
    };
    // The last slash goes, except where it is the root itself: "/burst.vfxb" gives "/" and not an
    // empty string, which would mean the current directory. Backslashes become slashes here as
    // well.
    const Case cases[] = {{"effect/burst.vfxb", "effect"},          {"a\\b/burst.vfxb", "a/b"},
                          {"burst.vfxb", ""},                       {"/burst.vfxb", "/"},
                          {"storage://fx/burst.vfxb", "storage://fx"},
                          {"resource://burst.vfxb", "resource:/"}};  // the name's "/" completes "://"
    for (const Case& c : cases) {
        g_Calls = Calls{};
        g_Calls.image = VfxbFixture("burst");
        MIRNEngine_Data* loaded = FromFile(c.path);
        // The callback refuses the reference, yet the package that names it still loads. A missing
        // reference is no load error.
        EXPECT_FALSE(MIRNEngine_IsLoadError(loaded)) << c.path;
        EXPECT_EQ(g_Calls.references, std::vector<std::string>{std::string(c.directory) + "|spark"}) << c.path;
        MIRNEngine_DeleteData(loaded);
        DataHolder::Update();
    }
}

TEST_F(DataHolderTest, ADroppedNameLoadsAgainIntoANewHolderBeforeTheUpdate) {
    const std::string path = Write("effect/fire.vfxb", VfxbFixture("minimal"));
    MIRNEngine_Data* a = FromFile(path);
    // The count falls to zero, so the holder moves to the release list and can no longer be found
    // by name, though it still exists until the update.
    MIRNEngine_DeleteData(a);
    EXPECT_EQ(MIRNEngine_FindData(path.c_str()), nullptr);
    EXPECT_EQ(DataHolder::GetCount(), 1u) << "waiting in the release list";
    MIRNEngine_Data* b = FromFile(path);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(MIRNEngine_IsLoadError(b));
    // Two holders with one path: the dropped one and its replacement. The update must destroy the
    // first without touching the name, which now belongs to the second.
    EXPECT_EQ(DataHolder::GetCount(), 2u);
    DataHolder::Update();
    EXPECT_EQ(DataHolder::GetCount(), 1u);
    EXPECT_EQ(MIRNEngine_FindData(path.c_str()), b);
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 1u);
}

// Without a loader thread every load, the asynchronous ones too, is done
// inside the call that starts it, and nothing is left queued.
TEST_F(DataHolderTest, WithoutALoaderThreadAnAsynchronousLoadIsDoneWhenItsCallReturns) {
    const std::string path = Write("effect/fire.vfxb", VfxbFixture("minimal"));
    MIRNEngine_Data* a = MIRNEngine_CreateData_FromFile_Async(path.c_str(), nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(MIRNEngine_IsLoadedData(a));
    EXPECT_EQ(MIRNEngine_GetTotalLife(a), 120);
    EXPECT_EQ(MIRNEngine_GetResourceLoaderQueueCount(), 0u);
    EXPECT_FALSE(MIRNEngine_UpdateResourceLoader()) << "nothing queued to run";
    const std::string image = VfxbFixture("minimal");
    MIRNEngine_Data* m = MIRNEngine_CreateData_FromMemory_Async("mem", const_cast<char*>(image.data()),
                                                                uint32_t(image.size()), false, nullptr, __FILE__,
                                                                __LINE__, "test");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(MIRNEngine_IsLoadedData(m));
    EXPECT_FALSE(MIRNEngine_IsLoadError(m));
}

// With a loader thread the requests wait in the queue and the thread takes
// them; a memory load with the copy flag reads its own copy, so the caller
// may drop the image at once; a synchronous load queued behind an
// asynchronous one still completes.
class LoaderThreadTest : public DataHolderTest {
protected:
    void SetUp() override {
        DataHolderTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // looked for here before the loader is used.
        if (HasFatalFailure()) return;
        // The base started a loader without a thread, and it has to be shut down before one with a
        // thread can take its place.
        ResourceLoader::Uninitialize();
        ASSERT_TRUE(ResourceLoader::Initialize(true));
        ASSERT_TRUE(ResourceLoader::IsThreadActive());
    }
    // Polls about once a millisecond, up to 5000 times, so a stuck load fails the test after some
    // seconds instead of hanging it. A load that failed also counts as loaded, so callers check
    // for the error separately.
    static bool WaitLoaded(MIRNEngine_Data* d) {
        for (int i = 0; i < 5000 && !MIRNEngine_IsLoadedData(d); ++i) usleep(1000);
        return MIRNEngine_IsLoadedData(d);
    }
};

TEST_F(LoaderThreadTest, TheThreadTakesQueuedLoadsAndACopiedImageOutlivesTheCallersBuffer) {
    const std::string path = Write("effect/fire.vfxb", VfxbFixture("minimal"));
    MIRNEngine_Data* a = MIRNEngine_CreateData_FromFile_Async(path.c_str(), nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(a, nullptr);
    std::vector<char> image;
    {
        const std::string bytes = VfxbFixture("minimal");
        image.assign(bytes.begin(), bytes.end());
    }
    MIRNEngine_Data* m = MIRNEngine_CreateData_FromMemory_Async("copied", image.data(), uint32_t(image.size()), true,
                                                                nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(m, nullptr);
    std::fill(image.begin(), image.end(), 0);  // the request holds its own copy
    ASSERT_TRUE(WaitLoaded(a));
    ASSERT_TRUE(WaitLoaded(m));
    EXPECT_FALSE(MIRNEngine_IsLoadError(a));
    EXPECT_FALSE(MIRNEngine_IsLoadError(m));
    EXPECT_EQ(MIRNEngine_GetTotalLife(m), 120);
    EXPECT_FALSE(MIRNEngine_UpdateResourceLoader()) << "the caller takes no step while the thread runs";
    EXPECT_EQ(a->GetReferenceCount(), 1) << "the pending load's reference went with the load";
    MIRNEngine_Data* b = MIRNEngine_CreateData_FromFile(path.c_str(), nullptr, __FILE__, __LINE__, "test");
    EXPECT_EQ(a, b) << "the finished load is shared by name";
    // a and b are one holder with two references, and this gives up one of them.
    MIRNEngine_DeleteData(b);
}

TEST_F(LoaderThreadTest, ASynchronousLoadBehindQueuedOnesWaitsForItsOwnAndTheOthersFinish) {
    std::vector<MIRNEngine_Data*> queued;
    for (int i = 0; i < 3; ++i) {  // the core holds four packages here
        const std::string path = Write("effect/f" + std::to_string(i) + ".vfxb", VfxbFixture("minimal"));
        queued.push_back(MIRNEngine_CreateData_FromFile_Async(path.c_str(), nullptr, __FILE__, __LINE__, "test"));
        ASSERT_NE(queued.back(), nullptr);
    }
    const std::string last = Write("effect/sync.vfxb", VfxbFixture("minimal"));
    // The fourth package, which fills the core. The caller has to wait until the thread has dealt
    // with this request, whatever is queued in front of it.
    MIRNEngine_Data* s = MIRNEngine_CreateData_FromFile(last.c_str(), nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(MIRNEngine_IsLoadedData(s)) << "a synchronous load returns loaded";
    EXPECT_FALSE(MIRNEngine_IsLoadError(s));
    // The synchronous load says nothing about the others on its own, so each is waited for before
    // its result is read.
    for (MIRNEngine_Data* d : queued) {
        ASSERT_TRUE(WaitLoaded(d));
        EXPECT_FALSE(MIRNEngine_IsLoadError(d));
    }
    EXPECT_EQ(MIRNEngine_GetResourceLoaderQueueCount(), 0u);
}

// A holder released while its load still waits stays in the release list,
// and holds the holders behind it, until the load is done.
TEST_F(LoaderThreadTest, AHolderReleasedWhileItsLoadWaitsIsNotDestroyedUntilTheLoadEnds) {
    // Loads queued together, released at once: the later ones are still
    // queued when they are released.
    std::vector<MIRNEngine_Data*> all;
    for (int i = 0; i < 4; ++i) {
        const std::string p = Write("effect/q" + std::to_string(i) + ".vfxb", VfxbFixture("minimal"));
        all.push_back(MIRNEngine_CreateData_FromFile_Async(p.c_str(), nullptr, __FILE__, __LINE__, "test"));
    }
    for (MIRNEngine_Data* d : all) MIRNEngine_DeleteData(d);
    // Whatever the thread reached, the update destroys only finished holders:
    // every holder is gone once the queue is drained and the update has run.
    for (int i = 0; i < 5000 && MIRNEngine_GetResourceLoaderQueueCount() != 0; ++i) usleep(1000);
    // An empty queue does not mean that the last load has ended, since the thread may have taken
    // it and still be working on it. The update is therefore repeated until the holders are gone,
    // or the tries run out.
    for (int i = 0; i < 5000 && DataHolder::GetCount() != 0; ++i) {
        DataHolder::Update();
        usleep(1000);
    }
    EXPECT_EQ(DataHolder::GetCount(), 0u);
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, 0u);
}

// Shutdown joins the thread and drops what is still queued without running it.
TEST_F(DataHolderTest, ShutdownOfTheLoaderDropsQueuedRequestsUncalled) {
    // Static because a function of a local class cannot reach the test's automatic variables. It
    // keeps its value when the test is repeated in one process, hence the reset.
    static int calls = 0;
    calls = 0;
    struct Counter {
        static void Run(const char*, void*, uint32_t, void*) { ++calls; }
    };
    ResourceLoader::FileInfo info;
    info.callback = ResourceLoader::Callback::Create(&Counter::Run);
    info.name = "a";
    ResourceLoader::Push(info);
    // Pushing the same request twice makes two entries, as the queue does not merge equal ones.
    ResourceLoader::Push(info);
    EXPECT_EQ(ResourceLoader::GetQueueCount(), 2u);
    // One call runs one request: the queue goes from 2 to 1 and the counter from 0 to 1.
    EXPECT_TRUE(ResourceLoader::Execute());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ResourceLoader::GetQueueCount(), 1u);
    // TearDown shuts the loader down once more, so doing it twice has to be allowed.
    ResourceLoader::Uninitialize();
    EXPECT_EQ(calls, 1) << "the queued request was dropped";
    EXPECT_FALSE(ResourceLoader::IsInitialized());
    EXPECT_FALSE(ResourceLoader::Request("b", nullptr, 0, false, nullptr, info.callback))
        << "no loader, no request";
}

}  // namespace effects_test
