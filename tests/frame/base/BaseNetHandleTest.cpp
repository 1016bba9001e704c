/*
 * Sends requests from a logic and checks what becomes of the replies. The fixture is itself a
 * BaseLogic, so a test asks with fun_Request or fun_BlockRequest and then plays the server with
 * `receive` and `refuse`. A request first passes the module's handler, which may answer it on the
 * spot; a reply passes the same handler and then goes to the one-shot callback that waits for it,
 * or else to the standing one. The callbacks made by `note` write what they get to `heard`, so its
 * order and contents show the road a reply took.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/LogManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/App.h"
#include "game/logic/LogLogic.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/nethandle/LogNetHandle.h"
#include "game/nethandle/SysNetHandle.h"
#include "platform/native/ui/Wait.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/FrameTest.h"

#include <fmt/format.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace equipment = NetModule::equipment;

// A reply is read only as the record that its module's list names, and a callback takes that record or nothing.
template <class Record, class Action>
concept ReadAs = requires(Reply& reply, const Action& action) {
    reply.template as<Record>(action);
};
// Checked while compiling, because a wrong pairing cannot be written as a test that runs. The
// rejected case also needs `as` to refuse the record in its signature: an error inside its body
// would break the build instead of making the concept false.
static_assert(ReadAs<equipment::EquipChangeReply, decltype(equipment::change_back)>);
static_assert(!ReadAs<equipment::SynthesisReply, decltype(equipment::change_back)>);

template <class Record, class Lambda>
concept CallbackOf = std::constructible_from < ReplyCallback<Record>,
const Owner*, Lambda > ;
static_assert(CallbackOf<equipment::EquipChangeReply, decltype([](const equipment::EquipChangeReply&) {})>);
static_assert(CallbackOf<equipment::EquipChangeReply, decltype([] {})>);
static_assert(!CallbackOf<equipment::EquipChangeReply, decltype([](const equipment::SynthesisReply&) {})>);

template <class Action, class Callback>
concept BlockRequestOf = requires(const Action& action, Callback callback) {
    BaseLogic::fun_BlockRequest(action, Value(), std::move(callback));
};
// The request action and the callback's record are tied through the reply action: whoever asks
// with `change` must bring a callback for the record of `change_back`.
static_assert(BlockRequestOf<decltype(equipment::change), ReplyCallback<equipment::EquipChangeReply>>);
static_assert(!BlockRequestOf<decltype(equipment::change), ReplyCallback<equipment::SynthesisReply>>);

// Takes part at three points: before a request is sent, before the callbacks get a reply, and when
// the server answers with an error instead of a reply.
class WearingHandler : public BaseNetHandle {
public:
    WearingHandler() : BaseNetHandle(equipment::name) {}

    // Still 0 as long as no reply from the server has been stored, which is how a test tells that
    // one was ignored.
    int storedCombat = 0;
    std::vector<int> errorCodes;

protected:
    // A reply returned here answers the request at once, and nullopt sends it on to the server.
    // Only the presence of `local` counts, not its value. The combat of 7 marks such an answer in
    // `heard`.
    std::optional<Reply> fun_RequestFilter(NetAction, const Value& fields) override {
        return fields.has("local")
                   ? std::optional(Reply::of(equipment::change, equipment::EquipChangeReply{.combat = 7}))
                   : std::nullopt;
    }
    // Local answers do not pass through here, so they leave storedCombat as it was.
    void fun_ResponseHandle(NetReply, Reply& reply) override {
        auto* worn = reply.as(equipment::change_back);
        // Writes into the record that the callbacks get afterwards. The position comes from the
        // request, not from the server: position 3 answered with combat 40 is heard as "standing
        // 40 3", and a request without a position gives 0.
        worn->position = reply.request()["position"].toInt();
        storedCombat = worn->combat;
        // The value is stored before this check, so stopping a reply only keeps it from the
        // callbacks.
        if (worn->combat < 0)
            reply.stop();
    }
    void fun_ResponseErrorHandle(NetReply, const ServerError& error) override { errorCodes.push_back(error.code); }
};

class MessageRoadTest : public FrameTest, public BaseLogic {
protected:
    // The standing callback is there from the start, so a reply that no one-shot callback takes is
    // still heard.
    MessageRoadTest() {
        handlers.add<WearingHandler>();
        handlers.add<SysNetHandle>();
        fun_RegNotifyCallback(equipment::change_back, note("standing"));
    }

    // An entry reads as label, combat and position. The label is moved into the lambda because the
    // callback outlives this call.
    ReplyCallback<equipment::EquipChangeReply> note(std::string who) {
        return {this, [this, who = std::move(who)](const equipment::EquipChangeReply& reply) {
                    heard.push_back(fmt::format("{} {} {}", who, reply.combat, reply.position));
                }};
    }
    // The cast holds because the constructor adds a WearingHandler first and a module keeps its
    // first handler.
    WearingHandler& handler() { return static_cast<WearingHandler&>(handlers.fun_GetNetHandle(equipment::name)); }

    NetHandleManager& handlers = NetHandleManager::fun_Instance();
    std::vector<std::string> heard;
};

TEST_F(MessageRoadTest, CarriesARequestAndStoresItsReplyBeforeTheCallback) {
    fun_Request(equipment::change, {{"position", 3}});
    // Must be an ASSERT, as the next check reads sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tie(sent[0].model, sent[0].action, sent[0].data, sent[0].cname),
              std::tuple("equipment", "equipment.change", R"({"position":3})", "logic"));
    EXPECT_TRUE(ui::wait::isShow());

    receive(equipment::change_back, {{"combat", 40}});
    EXPECT_THAT(heard, ElementsAre("standing 40 3"));
    EXPECT_EQ(handler().storedCombat, 40);
    EXPECT_FALSE(ui::wait::isShow());

    // Busy::No sends without raising the wait display, and a request without fields goes out as an
    // empty object.
    fun_Request(equipment::change, {}, Busy::No);
    EXPECT_EQ(sent.back().data, "{}");
    EXPECT_FALSE(ui::wait::isShow());
    receive(equipment::change_back, {{"combat", -1}});
    EXPECT_EQ(heard.size(), 1u) << "the handler stopped it";
}

TEST_F(MessageRoadTest, AOneShotCallbackTakesOneReplyAndMayAskAgain) {
    // The outer callback asks again while it is being called, so clearing it must not clear the
    // new one. Combat 1 goes to the outer callback, 2 to "second", and 3 finds no one-shot
    // callback left and goes to the standing one.
    fun_BlockRequest(equipment::change, {},
                     {this, [this] { fun_BlockRequest(equipment::change, {}, note("second")); }});
    for (const int gold : {1, 2, 3})
        receive(equipment::change_back, {{"combat", gold}});
    EXPECT_THAT(heard, ElementsAre("second 2 0", "standing 3 0"));
}

TEST_F(MessageRoadTest, ALocalAnswerComesAtOnceEvenWhenStopped) {
    // After this message the plain request below is not sent, and the reply that still comes in is
    // neither stored nor heard. Requests that the handler answers itself go on working.
    receive(NetModule::sys::other_device_login);
    fun_BlockRequest(equipment::change, {{"local", 1}}, note("once"));
    fun_Request(equipment::change, {{"local", 1}});
    fun_Request(equipment::change);
    receive(equipment::change_back, {{"combat", 1}});

    EXPECT_THAT(heard, ElementsAre("once 7 0", "standing 7 0"));
    EXPECT_EQ(handler().storedCombat, 0);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(ui::wait::isShow());
}

TEST_F(MessageRoadTest, TheCodeDecidesHowAnErrorIsShown) {
    const std::string ok = zq::text("common_qiding");
    // What makes a reply an error is its description; a missing code counts as 0. Codes 0 and 100
    // show the description with a button that closes it, 101 shows it without that button, and -1
    // offers a restart.
    for (const Value& error : {Value{{"description", "坏了"}}, Value{{"description", "坏了"}, {"code", 100}}}) {
        receive(equipment::change_back, error);
        EXPECT_TRUE(shows("坏了"));
        tapText(ok);
        EXPECT_FALSE(shows("坏了"));
    }
    refuse(equipment::change_back, 101, "金币不足");
    EXPECT_TRUE(shows("金币不足") && !shows(ok));

    refuse(equipment::change_back, -1, "重来");
    tapText(zq::text("login.reset"));
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(shows("重来"));

    EXPECT_THAT(handler().errorCodes, ElementsAre(0, 100, 101, -1));
    EXPECT_THAT(heard, IsEmpty());
    // The description "disconnect" is the exception: despite its code the reply is read as a
    // normal record and heard.
    receive(equipment::change_back, {{"description", "disconnect"}, {"code", -1}, {"combat", 5}});
    EXPECT_THAT(heard, ElementsAre("standing 5 0"));
}

TEST_F(MessageRoadTest, ARefusalReachesItsLivingSenderAndDropsTheOneShotCallback) {
    int undone = 0;
    const auto undo = [&] { ++undone; };
    fun_BlockRequest(equipment::change, {}, note("once")).onRefused(*this, undo);
    refuse(equipment::change_back, 101);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(ui::wait::isShow());

    fun_Request(equipment::change).onRefused(*this, undo);
    // Goes to the standing callback, which proves that the refusal above dropped "once".
    receive(equipment::change_back, {{"combat", 1}});
    EXPECT_THAT(heard, ElementsAre("standing 1 0"));

    // This owner is a temporary that dies at the end of the statement, so the refusal finds no
    // living sender and must not run `undo`. The count of 1 also shows that the request answered
    // just before has given up its own undo.
    fun_Request(equipment::change).onRefused(Owner(), undo);
    refuse(equipment::change_back, 101);
    EXPECT_EQ(undone, 1);
}

TEST_F(MessageRoadTest, OfOverlappingRequestsThatYieldOnlyTheLatestIsAnswered) {
    fun_Request(equipment::change, {{"position", 1}}).latestWins();
    receive(equipment::change_back, {{"combat", 1}});
    EXPECT_THAT(heard, ElementsAre("standing 1 1")) << "alone, it is answered as any other";

    // The older reply is dropped before it is stored, and the newer goes to the callback that asked for it.
    fun_Request(equipment::change, {{"position", 2}}).latestWins();
    fun_BlockRequest(equipment::change, {{"position", 3}}, note("newer")).latestWins();
    // Replies are matched to requests in the order of sending, so this one belongs to position 2,
    // which has been overtaken. The stored combat stays at 1.
    receive(equipment::change_back, {{"combat", 2}});
    EXPECT_EQ(handler().storedCombat, 1);
    EXPECT_TRUE(ui::wait::isShow()) << "the newer one is still awaited";
    receive(equipment::change_back, {{"combat", 3}});
    EXPECT_THAT(heard, ElementsAre("standing 1 1", "newer 3 3"));

    // A refusal of the older one, or a reply to it that cannot be read, undoes nothing of the newer, whose own
    // refusal drops its callback.
    for (const bool readable : {true, false}) {
        // Captured by reference in both undo actions, so both requests have to be settled before
        // this round ends.
        std::vector<std::string> undone;
        fun_Request(equipment::change).latestWins().onRefused(*this, [&] { undone.emplace_back("older"); });
        fun_BlockRequest(equipment::change, {}, note("refused")).latestWins().onRefused(*this, [&] {
            undone.emplace_back("newer");
        });
        if (readable) {
            // The player still sees the refusal of an overtaken request, although its undo does
            // not run.
            refuse(equipment::change_back, 101, "旧的");
            EXPECT_TRUE(shows("旧的"));
        } else {
            EXPECT_FALSE(guarded([] { netReceiveHandle({"equipment", "equipment.change_back", "{"}); }));
            takeProblems();
        }
        EXPECT_THAT(undone, IsEmpty());
        refuse(equipment::change_back, 101, "新的");
        EXPECT_THAT(undone, ElementsAre("newer"));
    }

    // A local answer overtakes those that the server has yet to answer.
    fun_Request(equipment::change, {{"position", 4}}).latestWins();
    // The local request needs no latestWins, since it is the older one that yields. It is heard at
    // once as "standing 7 0", combat 4 is then dropped, and combat 5 is matched to position 5.
    fun_Request(equipment::change, {{"local", 1}});
    receive(equipment::change_back, {{"combat", 4}});
    fun_Request(equipment::change, {{"position", 5}});
    receive(equipment::change_back, {{"combat", 5}});
    EXPECT_THAT(heard, ElementsAre("standing 1 1", "newer 3 3", "standing 7 0", "standing 5 5"));
}

TEST_F(MessageRoadTest, AMalformedReplyChangesNothingAndCountsAsARefusal) {
    // JSON that breaks off, a field of the wrong type, and a list in place of an object.
    for (const char* data : {R"({"sessionId":"secret)", R"({"combat":"many"})", "[]"}) {
        bool undone = false;
        fun_Request(equipment::change).onRefused(*this, [&] { undone = true; });
        EXPECT_FALSE(guarded([&] { netReceiveHandle({"equipment", "equipment.change_back", data}); })) << data;
        EXPECT_TRUE(undone);
        EXPECT_FALSE(ui::wait::isShow());
    }
    EXPECT_THAT(heard, IsEmpty());
    // The report has to name the action but must not quote the data, which may hold a session id.
    EXPECT_THAT(takeProblems(), testing::Each(AllOf(HasSubstr("equipment.change_back"), Not(HasSubstr("secret")))));
}

TEST_F(MessageRoadTest, ATimeOutIsShownOnlyToAPlayerWhoIsWaiting) {
    // With no request under way the time-out only stops the app. Once a request has raised the
    // wait display, the same message is shown.
    refuse(NetModule::sys::time_out, -1, "超时");
    EXPECT_TRUE(handlers.appStop);
    EXPECT_FALSE(shows("超时"));

    handlers.appStop = false;
    fun_Request(equipment::change);
    refuse(NetModule::sys::time_out, -1, "超时");
    EXPECT_TRUE(shows("超时"));

    handlers.fun_initMods();
    EXPECT_FALSE(handlers.appStop);
}

TEST_F(MessageRoadTest, AModuleKeepsItsFirstHandlerAndOneWithoutAnyCannotBeAsked) {
    handlers.add<WearingHandler>();
    receive(equipment::change_back, {{"combat", 1}});
    EXPECT_EQ(heard.size(), 1u);

    // A reply for a module without a handler is ignored, whereas a request to one throws.
    receive(NetModule::sea::main_back);
    EXPECT_THROW(fun_Request(NetModule::sea::main), std::out_of_range);
}

TEST_F(MessageRoadTest, EachDistinctErrorIsReportedOnceFromTheLoginOn) {
    handlers.add<LogNetHandle>();
    LogicSystemManager::fun_Instance().add<LogLogic>();
    // Comes before cenSend is set, so it is not sent, nor is it made up for later. Of the three
    // errors that follow, the second "first" is a repeat, which leaves two messages with "second"
    // as the last.
    onUncaughtError("early");
    LogManager::fun_Instance().cenSend = true;
    for (const char* error : {"first", "second", "first"})
        onUncaughtError(error);

    EXPECT_THAT(sentActions(), ElementsAre("log.send", "log.send"));
    EXPECT_THAT(lastFields()["logStr"].toString(), HasSubstr("second"));
}

} // namespace
} // namespace qm
