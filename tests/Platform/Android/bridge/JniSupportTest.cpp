/*
 * Drives an in-process JNI layer in which C++ lambdas take the place of Java method bodies. A test
 * registers a body in the JavaSide registry under class, name and signature, then reaches it
 * through a StaticMethod, a callStatic helper or callNative. Two pieces of state outlast a call:
 * the registry, and the calling thread's Env with its pending exception and local reference count.
 * Many checks therefore come after a call and ask whether the exception is in the expected state
 * and the count is back to zero. The string tests stand apart and compare the UTF-8 and UTF-16
 * conversions with each other.
 */
#include "Android/jni/JniCall.h"
#include "Android/jni/JniSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The fixture's tests all register under this one path, so a method left behind by one would be
// visible to the next.
const char* const kClass = "test/pkg/Probe";

class JniSupportTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so neither a registered body nor a pending exception
    // passes into the next test. Some bodies capture locals of their test by reference, which is
    // one more reason not to keep them registered.
    void TearDown() override {
        jni::JavaSide::shared().removeClass(kClass);
        env().exceptionClear();
    }
    // Gives the Env of the calling thread. The worker threads further down fetch their own and do
    // not go through this helper.
    static jni::Env& env() { return *jni::JavaVM::get()->getEnv(); }
};

TEST(JniSignature, ParsesWellFormedDescriptorsOnly) {
    jni::Signature s;
    ASSERT_TRUE(jni::Signature::parse("(Ljava/lang/String;IZ)Ljava/lang/String;", &s));
    EXPECT_EQ(s.arguments, (std::vector<std::string>{"Ljava/lang/String;", "I", "Z"}));
    EXPECT_EQ(s.result, "Ljava/lang/String;");
    // The same Signature is parsed into twice: it still holds three arguments from the first text,
    // and they must be gone after this one.
    ASSERT_TRUE(jni::Signature::parse("()V", &s));
    EXPECT_TRUE(s.arguments.empty());
    // One rule is broken per text: no parentheses, no result, void as an argument, an empty class
    // name, a missing semicolon, text after the result, an unclosed list, an unknown type letter.
    // The null output shows that a refusal needs no place to write to.
    for (const char* bad : {"", "V", "()", "(V)V", "(L;)V", "(Ljava/lang/String)V", "()VV", "(I", "()Q"}) {
        EXPECT_FALSE(jni::Signature::parse(bad, nullptr)) << bad;
    }
}

TEST(JniStrings, Utf8RoundTripsThroughJavaStrings) {
    // The last text needs its explicit length, since a string built from a plain literal would
    // stop at the embedded NUL and test just "a".
    const std::string texts[] = {"", "plain", "\xE3\x82\xBF\xE3\x83\xAB", "\xF0\x9F\x98\x80 emoji", std::string("a\0b", 3)};
    for (const auto& t : texts) {
        EXPECT_EQ(jni::utf16ToUtf8(jni::utf8ToUtf16(t)), t);
    }
    EXPECT_EQ(jni::utf8ToUtf16("\xF0\x9F\x98\x80").size(), 2u);  // a surrogate pair
    // Broken bytes and overlong forms become U+FFFD; a lone surrogate too.
    EXPECT_EQ(jni::utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    // The replacement goes byte by byte, not once per broken sequence: two bad bytes give two
    // units here, and so does the cut three-byte form on the next line.
    EXPECT_EQ(jni::utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(jni::utf8ToUtf16("\xE3\x82"), u"\uFFFD\uFFFD");
    EXPECT_EQ(jni::utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    // CESU-8 surrogates join up.
    EXPECT_EQ(jni::utf16ToUtf8(jni::utf8ToUtf16("\xED\xA0\xBD\xED\xB8\x80")), "\xF0\x9F\x98\x80");
}

// Java strings keep the bytes of text whose UTF-16 trip changes nothing; any
// other text reads back as that trip gives it, as it always has.
TEST(JniStrings, ReadBackAsTheUtf16TripGivesThem) {
    // Literals such as "a\xFF" "b" are split because a hex escape takes in every hex digit that
    // follows, and b is one.
    const std::string texts[] = {
        "", "plain ASCII, longer than one word", "\xE3\x82\xBF\xE3\x83\xAB", "\xF0\x9F\x98\x80 emoji",
        std::string("a\0b", 3), "\xEF\xBF\xBF\xF4\x8F\xBF\xBF",  // the last BMP and the last code point
        "a\xFF" "b", "\xC0\xAF", "\xC0\x80", "\xC1\xBF",          // broken and overlong bytes, the two-byte NUL
        "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80",   // overlong, past U+10FFFF
        "\xED\xA0\xBD\xED\xB8\x80", "\xED\xA0\x80", "x\xED\xBF\xBFx", // CESU-8 pair, unpaired surrogates
        "\xE3\x82", "12345678\xE3", "\x80", "\xF8\x88\x80\x80\x80",  // cut, stray and five-byte forms
        "\xE7\x82\x8E\xE3\x81\xAE\xE5\x89\xA3\xE5\xA3\xAB" "abcdefghij\xFF",
    };
    jni::Env& env = *jni::JavaVM::get()->getEnv();
    for (const std::string& t : texts) {
        SCOPED_TRACE(::testing::PrintToString(t));
        const std::string trip = jni::utf16ToUtf8(jni::utf8ToUtf16(t));
        // keepsUtf8 has to foretell whether the trip returns the same bytes. For C0 AF the trip
        // gives two replacement characters, six bytes in place of two, so the answer must be
        // false; for plain ASCII it must be true.
        EXPECT_EQ(jni::keepsUtf8(t), trip == t);
        // The same bytes are handed over once as an lvalue and once as a temporary, and both
        // strings must read alike.
        jni::jstring copied = env.newStringUTF(t);
        jni::jstring moved = env.newStringUTF(std::string(t));
        for (jni::jstring s : {copied, moved}) {
            // The order of these reads matters: the UTF-8 text is taken before chars() and again
            // after it, so a result that depended on whether the units had been asked for would
            // show.
            EXPECT_EQ(env.getStringUTF(s), trip);
            EXPECT_EQ(s->chars(), jni::utf8ToUtf16(t));
            EXPECT_EQ(env.getStringUTF(s), trip);  // once more after the units were made
            EXPECT_EQ(env.getStringUTFView(s), trip);
            env.deleteLocalRef(s);
        }
        // A string made of units reads the same through the view.
        jni::jstring units = static_cast<jni::jstring>(
            env.newObject(std::make_shared<jni::JavaString>(jni::utf8ToUtf16(t))));
        EXPECT_EQ(env.getStringUTFView(units), trip);
        EXPECT_EQ(env.getStringUTF(units), trip);
        env.deleteLocalRef(units);
    }
    // Three references are made per text and three deleted, so a count other than zero means that
    // one of the calls in between kept one.
    EXPECT_EQ(env.localRefCount(), 0u);
}

// keepsUtf8 against the trip itself over every text of one and two bytes,
// every three-byte text from a lead byte of 0xC0 or more, and the four-byte
// forms around each boundary, alone and after a word of ASCII.
TEST(JniStrings, KeepsUtf8ExactlyWhenTheTripChangesNothing) {
    // This comes to 256 + 65,536 + 65,536 + 18,432 = 149,760 texts, and each is tried in three
    // placements below.
    std::vector<std::string> texts;
    // The counters are int because an unsigned char would wrap from 255 to 0 and never end the
    // loop, and a signed char could never reach 0xC0.
    for (int a = 0; a < 256; ++a) {
        texts.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b) {
            texts.push_back({static_cast<char>(a), static_cast<char>(b)});
            if (a >= 0xC0) {
                // The third byte is sampled: 0x00 and 0x41 cannot continue a sequence, while 0x80
                // and 0xBF are the lowest and highest bytes that can.
                for (int c : {0x00, 0x41, 0x80, 0xBF}) {
                    texts.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                }
            }
            // F0 to F7 have the bit pattern of a four-byte lead. From F5 on, and in F4 with a
            // second byte above 0x8F, the value lies past U+10FFFF.
            if (a >= 0xF0 && a <= 0xF7) {
                for (int c : {0x41, 0x80, 0xBF}) {
                    for (int d : {0x41, 0x80, 0xBF}) {
                        texts.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                         static_cast<char>(d)});
                    }
                }
            }
        }
    }
    int kept = 0;
    for (const std::string& t : texts) {
        // Eight ASCII bytes in front move the text to a later word, and eight behind make a cut
        // sequence run into a letter instead of the end of the text.
        for (const std::string& text : {t, "abcdefgh" + t, t + "abcdefgh"}) {
            const bool trip = jni::utf16ToUtf8(jni::utf8ToUtf16(text)) == text;
            ASSERT_EQ(jni::keepsUtf8(text), trip) << ::testing::PrintToString(text);
            kept += trip;
        }
    }
    // Without a lower bound the loop would also pass if both sides said false for everything. The
    // well-formed texts are 128 of one byte, 18,304 of two, 5,760 of three and 1,024 of four,
    // together 25,216; times three placements that is 75,648, just above the bound of 75,000.
    EXPECT_GT(kept, 3 * 25000);  // the well-formed ones are there too (25,216 of them)
}

TEST_F(JniSupportTest, LookupFindsOnlyTheExactSignature) {
    auto& side = jni::JavaSide::shared();
    ASSERT_TRUE(side.defineStatic(kClass, "twice", "(I)I", [](jni::Env&, const std::vector<jni::Value>& a) {
        return jni::Value(int32_t(std::get<int32_t>(a[0]) * 2));
    }));
    EXPECT_FALSE(side.defineStatic(kClass, "bad", "(I", [](jni::Env&, const std::vector<jni::Value>&) {
        return jni::Value();
    }));
    {
        // The inner scope ends m before the reference count is read below, so that whatever it
        // holds has been given back by then.
        jni::StaticMethod m(kClass, "twice", "(I)I");
        ASSERT_TRUE(m);
        EXPECT_EQ(m.callInt({int32_t(21)}), 42);
    }
    // Each lookup differs from the registered method in one point: the argument type, the case of
    // the name, the class.
    EXPECT_FALSE(jni::StaticMethod(kClass, "twice", "(J)I"));
    EXPECT_FALSE(jni::StaticMethod(kClass, "Twice", "(I)I"));
    EXPECT_FALSE(jni::StaticMethod("test/pkg/Absent", "twice", "(I)I"));
    // Failed lookups leave nothing pending and no reference behind.
    EXPECT_FALSE(env().exceptionCheck());
    EXPECT_EQ(env().localRefCount(), 0u);
    // The last argument is the fallback, returned when the lookup fails.
    EXPECT_EQ(jni::callStaticInt(kClass, "missing", "()I", {}, 7), 7);
}

TEST_F(JniSupportTest, EnvReportsLookupFailuresAsPendingExceptions) {
    EXPECT_EQ(env().findClass("test/pkg/Absent"), nullptr);
    EXPECT_EQ(env().pendingExceptionClass(), "java/lang/NoClassDefFoundError");
    // The exception has to go before the next step, because a call made with one pending is
    // refused.
    env().exceptionClear();
    jni::JavaSide::shared().defineStatic(kClass, "f", "()V", [](jni::Env&, const std::vector<jni::Value>&) {
        return jni::Value();
    });
    jni::jclass cls = env().findClass(kClass);
    ASSERT_NE(cls, nullptr);
    // The method is registered as "()V", so a different result type alone is enough to miss it.
    EXPECT_EQ(env().getStaticMethodID(cls, "f", "()I"), nullptr);
    EXPECT_EQ(env().pendingExceptionClass(), "java/lang/NoSuchMethodError");
    env().exceptionClear();
    env().deleteLocalRef(cls);
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(JniSupportTest, CallsReleaseEveryLocalReference) {
    jni::JavaSide::shared().defineStatic(kClass, "concat", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                         [](jni::Env& e, const std::vector<jni::Value>& a) {
                                             return jni::toJavaString(e, jni::toStdString(e, a[0]) + jni::toStdString(e, a[1]));
                                         });
    // A precondition: with a reference left over from earlier, the zero at the end would prove
    // nothing about this call.
    ASSERT_EQ(env().localRefCount(), 0u);
    EXPECT_EQ(jni::callStaticString(kClass, "concat", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                    {"\xE3\x81\x82", "b"}),
              "\xE3\x81\x82" "b");
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(JniSupportTest, WrongArgumentsRaiseInsteadOfRunning) {
    int runs = 0;
    jni::JavaSide::shared().defineStatic(kClass, "takeString", "(Ljava/lang/String;)V",
                                         [&runs](jni::Env&, const std::vector<jni::Value>&) {
                                             ++runs;
                                             return jni::Value();
                                         });
    jni::StaticMethod m(kClass, "takeString", "(Ljava/lang/String;)V");
    m.callVoid({int32_t(1)});
    // raised() clears the exception as well as reporting it. That is why the later calls are not
    // refused, and why the last one can report false with no exceptionClear in between.
    EXPECT_TRUE(m.raised());
    m.callVoid({});
    EXPECT_TRUE(m.raised());
    m.callVoid({"ok"});
    EXPECT_FALSE(m.raised());
    // The integer and the empty list are turned away before the body runs, so the one correct call
    // is all that counts.
    EXPECT_EQ(runs, 1);
}

TEST_F(JniSupportTest, RaisingMethodKeepsExceptionUntilCleared) {
    auto& side = jni::JavaSide::shared();
    side.defineStatic(kClass, "value", "()Ljava/lang/String;", [](jni::Env& e, const std::vector<jni::Value>&) {
        return jni::toJavaString(e, "fine");
    });
    // From here the method raises the named exception in place of returning; the empty name
    // further down turns this off again.
    ASSERT_TRUE(side.setRaising(kClass, "value", "()Ljava/lang/String;", "java/lang/IllegalStateException"));
    {
        jni::StaticMethod m(kClass, "value", "()Ljava/lang/String;");
        std::string out = "untouched";
        // The checked call reports the failure by its result, keeps out as it was and clears the
        // exception itself.
        EXPECT_FALSE(m.callStringChecked({}, &out));
        EXPECT_EQ(out, "untouched");
        EXPECT_FALSE(m.env().exceptionCheck());
    }
    {
        // A call made with an exception pending is refused and counted.
        jni::StaticMethod m(kClass, "value", "()Ljava/lang/String;");
        // callVoid leaves the exception pending, which sets up the refused call below.
        m.callVoid();
        ASSERT_TRUE(env().exceptionCheck());
        int misuse = env().misuseCount();
        EXPECT_EQ(m.callString(), "");
        EXPECT_EQ(env().misuseCount(), misuse + 1);
        env().exceptionClear();
    }
    side.setRaising(kClass, "value", "()Ljava/lang/String;", "");
    EXPECT_EQ(jni::callStaticString(kClass, "value", "()Ljava/lang/String;"), "fine");
    // The three are the checked call, callVoid and the last callStaticString. Raising calls count,
    // while the refused one never reached the method.
    EXPECT_EQ(side.callCount(kClass, "value", "()Ljava/lang/String;"), 3);
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(JniSupportTest, ABodyThatThrowsBecomesAJavaException) {
    // The return type is spelled out because a body that just throws would be deduced as returning
    // void, which does not fit the registered form.
    jni::JavaSide::shared().defineStatic(kClass, "boom", "()I", [](jni::Env&, const std::vector<jni::Value>&) -> jni::Value {
        throw std::runtime_error("boom");
    });
    jni::StaticMethod m(kClass, "boom", "()I");
    EXPECT_EQ(m.callInt(), 0);
    EXPECT_EQ(m.env().pendingExceptionClass(), "java/lang/RuntimeException");
    EXPECT_TRUE(m.raised());
}

TEST_F(JniSupportTest, MethodRemovedAfterLookupRaisesWithoutDangling) {
    auto& side = jni::JavaSide::shared();
    side.defineStatic(kClass, "gone", "()Z", [](jni::Env&, const std::vector<jni::Value>&) { return jni::Value(true); });
    jni::StaticMethod m(kClass, "gone", "()Z");
    ASSERT_TRUE(m);
    side.removeStatic(kClass, "gone", "()Z");
    // m was looked up while the method existed, so the call itself has to notice the removal: it
    // returns false and raises instead of using a stale entry.
    EXPECT_FALSE(m.callBoolean());
    EXPECT_EQ(m.env().pendingExceptionClass(), "java/lang/NoSuchMethodError");
    // Called for its effect of clearing the exception; the result is not needed.
    m.raised();
}

TEST_F(JniSupportTest, NativeMethodsAreCalledAsTheJavaSideWould) {
    auto& side = jni::JavaSide::shared();
    std::string seen;
    ASSERT_TRUE(side.registerNative(kClass, "setName", "(Ljava/lang/String;)V",
                                    [&seen](jni::Env& e, jni::jclass cls, const std::vector<jni::Value>& a) {
                                        seen = cls->path() + ":" + jni::toStdString(e, a[0]);
                                        return jni::Value();
                                    }));
    jni::jstring arg = env().newStringUTF("n1");
    side.callNative(kClass, "setName", "(Ljava/lang/String;)V", {jni::jobject(arg)});
    // The test made this reference itself, so callNative does not release it and the count below
    // would otherwise be one.
    env().deleteLocalRef(arg);
    EXPECT_EQ(seen, std::string(kClass) + ":n1");
    EXPECT_EQ(env().localRefCount(), 0u);

    // Unregistered: UnsatisfiedLinkError, as an unexported method would give.
    side.callNative(kClass, "nothing", "()V", {});
    EXPECT_EQ(env().pendingExceptionClass(), "java/lang/UnsatisfiedLinkError");
    env().exceptionClear();

    // A C++ exception never reaches the Java side.
    side.registerNative(kClass, "throws", "()V", [](jni::Env&, jni::jclass, const std::vector<jni::Value>&) -> jni::Value {
        throw std::runtime_error("native failure");
    });
    EXPECT_NO_THROW(side.callNative(kClass, "throws", "()V", {}));
    // The setName body holds a reference to the local string seen, so it must not stay registered
    // once the test has returned.
    side.unregisterNative(kClass, "setName", "(Ljava/lang/String;)V");
    side.unregisterNative(kClass, "throws", "()V");
    EXPECT_FALSE(side.hasNative(kClass, "throws", "()V"));
}

TEST_F(JniSupportTest, EachThreadHasItsOwnEnvironment) {
    jni::JavaSide::shared().defineStatic(kClass, "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                         [](jni::Env& e, const std::vector<jni::Value>& a) {
                                             return jni::toJavaString(e, jni::toStdString(e, a[0]));
                                         });
    jni::Env* mainEnv = jni::JavaVM::get()->getEnv();
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while threads run. ok can be captured
        // by reference, as the joins come before it goes out of scope.
        threads.emplace_back([&ok, mainEnv, t]() {
            jni::Env* e = jni::JavaVM::get()->getEnv();
            bool own = e != mainEnv && e == jni::JavaVM::get()->getEnv();
            for (int i = 0; i < 50; ++i) {
                // The texts differ between threads and rounds, such as "3-49", so a result that
                // strayed from another thread would not match.
                std::string s = std::to_string(t) + "-" + std::to_string(i);
                if (jni::callStaticString(kClass, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {s}) != s) own = false;
            }
            if (own && e->localRefCount() == 0) ++ok;
        });
    }
    // Joining first makes the count final and keeps TearDown from removing the class while a
    // thread still calls it.
    for (auto& th : threads) th.join();
    EXPECT_EQ(ok.load(), 4);
}

}  // namespace
