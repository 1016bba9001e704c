/*
 * Exercises the base services without an engine: timers, a mailbox between threads, file lookup
 * and UTF-8 conversion. Timers and mailbox entries are tied to an Owner, and their callbacks must
 * not run once it is gone. Nothing happens by itself here: time moves when pass() advances the
 * timers, and posts arrive when deliver() is called.
 */
#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Timers.h"
#include "platform/core/Utf8.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <thread>

namespace qm {
namespace {

using testing::ElementsAre;

void pass(Timers& timers, int frames) {
    for (int i = 0; i < frames; ++i)
        timers.advance(1.0 / 60, 1.0 / 60);
}

TEST(Timers, KeepTheirRateAndEndWithTheirOwner) {
    Timers timers;
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    timers.every(*owner, 0.05, [&](double) { ++calls; });
    // Due at 11 seconds, after the first 600 frames, which last 10, and before the end of the
    // second 600. In those 10 seconds a timer of 0.05 has to fire 10 / 0.05 = 200 times.
    const TimerId late = timers.after(*owner, 11, [] { FAIL() << "outlived its owner"; });
    pass(timers, 600);
    EXPECT_EQ(calls, 200);

    owner.reset();
    EXPECT_FALSE(timers.isRunning(late));
    pass(timers, 600);
    EXPECT_EQ(calls, 200);
}

TEST(Timers, ACallbackMayAddCancelAndThrow) {
    qm::Run run;
    std::vector<std::string> events;
    Diagnostics::fun_Instance().setErrorHandler([&](std::string_view text) { events.emplace_back(text); });
    Timers timers;
    const Owner owner;
    TimerId second{};
    // Runs first, while the other two are due in the same frame. It cancels one of them, adds
    // enough timers to make the storage grow, and throws; the error must reach the handler and the
    // third timer must still run.
    timers.after(owner, 0, [&] {
        timers.cancel(second);
        for (int i = 0; i < 100; ++i)
            timers.after(owner, 9, [] {});
        timers.after(owner, 0, [&] { events.emplace_back("added"); });
        throw std::runtime_error("thrown");
    });
    second = timers.after(owner, 0, [&] { events.emplace_back("cancelled"); });
    timers.after(owner, 0, [&] { events.emplace_back("third"); });

    pass(timers, 1);
    EXPECT_THAT(events, ElementsAre("thrown", "third"));
    // The timer added from inside the callback waits for a later frame although its delay is 0.
    pass(timers, 2);
    EXPECT_THAT(events, ElementsAre("thrown", "third", "added"));
}

TEST(Mailbox, DeliversLaterAndOnlyToTheLiving) {
    auto mailbox = std::make_unique<Mailbox>();
    const Mailbox::Sender sender = mailbox->sender();
    int delivered = 0;
    // Joined at once, so the post is certainly made before the count is checked. It must still
    // wait for deliver().
    std::jthread([&] { sender.post([&] { ++delivered; }); }).join();
    // The temporary owner dies at the end of this statement, before the delivery.
    mailbox->post(Owner(), [] { FAIL() << "outlived its owner"; });
    EXPECT_EQ(delivered, 0);
    mailbox->deliver();
    EXPECT_EQ(delivered, 1);

    mailbox.reset();
    sender.post([] { FAIL() << "outlived the mailbox"; });
}

TEST(Files, FindEverySpellingAndPreferDownloads) {
    const TempDir assets, state;
    const auto shipped = assets.write("res/common/a.png", "shipped");
    const Files files(assets.path(), state.path());
    for (const char* name : {"common/a.png", "/common/a.png", "appassets/res/common/a.png", "/appassets/common/a.png",
                             "res/common/a.png", shipped.c_str()})
        EXPECT_EQ(files.read(name), "shipped") << name;

    // Written after files was built, so the lookup has to notice new downloads. Given by its full
    // path, the download is found as well.
    const auto downloaded = state.write("appassets/res/common/a.png", "downloaded");
    EXPECT_EQ(files.read("common/a.png"), "downloaded");
    EXPECT_EQ(files.read(downloaded.string()), "downloaded");

    const auto settings = state.write("setting.j", "secret");
    // Paths that climb out of the assets, full paths outside them, an empty name and a folder must
    // not count as files.
    for (const char* name :
         {"../setting.j", "appassets/res/../../setting.j", settings.c_str(), "/etc/passwd", "", "common"})
        EXPECT_FALSE(files.exists(name)) << name;
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    const std::string text = "aé英雄😀";
    EXPECT_EQ(utf8::decode(text), U"aé英雄😀");
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    // The prefix counts characters, not bytes: a, é and 英 take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(utf8::prefix(text, 3), "aé英");
    // In UTF-8 terms these are a stray continuation byte, a sequence cut short, an overlong form,
    // a surrogate and a byte that never occurs.
    for (const char* malformed : {"\x80", "\xE8\x8B", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_THAT(utf8::decode(malformed), testing::Each(utf8::kReplacement));
}

} // namespace
} // namespace qm
