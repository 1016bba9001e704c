#include "frame/base/BaseLogic.h"
#include "frame/managers/LogManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/App.h"
#include "game/logic/LogLogic.h"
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
namespace card = NetModule::card;

struct SkillReply {
    int gold = 0;
    int position = 0;

    static SkillReply read(const Value& data) { return {data.require<int>("gold")}; }
};

class SkillHandler : public BaseNetHandle {
public:
    SkillHandler() : BaseNetHandle(card::name) {}

    int storedGold = 0;
    std::vector<int> errorCodes;

protected:
    std::optional<Reply> fun_RequestFilter(NetAction, const Value& fields) override {
        return fields.has("local") ? std::optional(Reply::of(SkillReply{.gold = 7})) : std::nullopt;
    }
    void fun_ResponseHandle(NetReply, Reply& reply) override {
        auto& skill = reply.as<SkillReply>();
        skill.position = reply.request()["position"].toInt();
        storedGold = skill.gold;
        if (skill.gold < 0)
            reply.stop();
    }
    void fun_ResponseErrorHandle(NetReply, const ServerError& error) override { errorCodes.push_back(error.code); }
};

class MessageRoadTest : public FrameTest, public BaseLogic {
protected:
    MessageRoadTest() {
        handlers.add<SkillHandler>();
        handlers.add<SysNetHandle>();
        fun_RegNotifyCallback(card::skill_back, note("standing"));
    }

    ReplyCallback note(std::string who) {
        return {this, [this, who = std::move(who)](const SkillReply& reply) {
                    heard.push_back(fmt::format("{} {} {}", who, reply.gold, reply.position));
                }};
    }
    SkillHandler& handler() { return static_cast<SkillHandler&>(handlers.fun_GetNetHandle(card::name)); }

    NetHandleManager& handlers = NetHandleManager::fun_Instance();
    std::vector<std::string> heard;
};

TEST_F(MessageRoadTest, CarriesARequestAndStoresItsReplyBeforeTheCallback) {
    fun_Request(card::skill, {{"position", 3}});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tie(sent[0].model, sent[0].action, sent[0].data, sent[0].cname),
              std::tuple("card", "card.skill", R"({"position":3})", "logic"));
    EXPECT_TRUE(ui::wait::isShow());

    receive(card::skill_back, {{"gold", 40}});
    EXPECT_THAT(heard, ElementsAre("standing 40 3"));
    EXPECT_EQ(handler().storedGold, 40);
    EXPECT_FALSE(ui::wait::isShow());

    fun_Request(card::skill, {}, Busy::No);
    EXPECT_EQ(sent.back().data, "{}");
    EXPECT_FALSE(ui::wait::isShow());
    receive(card::skill_back, {{"gold", -1}});
    EXPECT_EQ(heard.size(), 1u) << "the handler stopped it";
}

TEST_F(MessageRoadTest, AOneShotCallbackTakesOneReplyAndMayAskAgain) {
    fun_BlockRequest(card::skill, {}, {this, [this] { fun_BlockRequest(card::skill, {}, note("second")); }});
    for (const int gold : {1, 2, 3})
        receive(card::skill_back, {{"gold", gold}});
    EXPECT_THAT(heard, ElementsAre("second 2 0", "standing 3 0"));
}

TEST_F(MessageRoadTest, ALocalAnswerComesAtOnceEvenWhenStopped) {
    receive(NetModule::sys::other_device_login);
    fun_BlockRequest(card::skill, {{"local", 1}}, note("once"));
    fun_Request(card::skill, {{"local", 1}});
    fun_Request(card::skill);
    receive(card::skill_back, {{"gold", 1}});

    EXPECT_THAT(heard, ElementsAre("once 7 0", "standing 7 0"));
    EXPECT_EQ(handler().storedGold, 0);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(ui::wait::isShow());
}

TEST_F(MessageRoadTest, TheCodeDecidesHowAnErrorIsShown) {
    const std::string ok = zq::text("common_qiding");
    for (const Value& error : {Value{{"description", "坏了"}}, Value{{"description", "坏了"}, {"code", 100}}}) {
        receive(card::skill_back, error);
        EXPECT_TRUE(shows("坏了"));
        tapText(ok);
        EXPECT_FALSE(shows("坏了"));
    }
    refuse(card::skill_back, 101, "金币不足");
    EXPECT_TRUE(shows("金币不足") && !shows(ok));

    refuse(card::skill_back, -1, "重来");
    tapText(zq::text("login.reset"));
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(shows("重来"));

    EXPECT_THAT(handler().errorCodes, ElementsAre(0, 100, 101, -1));
    EXPECT_THAT(heard, IsEmpty());
    receive(card::skill_back, {{"description", "disconnect"}, {"code", -1}, {"gold", 5}});
    EXPECT_THAT(heard, ElementsAre("standing 5 0"));
}

TEST_F(MessageRoadTest, ARefusalReachesItsLivingSenderAndDropsTheOneShotCallback) {
    int undone = 0;
    const auto undo = [&] { ++undone; };
    fun_BlockRequest(card::skill, {}, note("once")).onRefused(*this, undo);
    refuse(card::skill_back, 101);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(ui::wait::isShow());

    fun_Request(card::skill).onRefused(*this, undo);
    receive(card::skill_back, {{"gold", 1}});
    EXPECT_THAT(heard, ElementsAre("standing 1 0"));

    fun_Request(card::skill).onRefused(Owner(), undo);
    refuse(card::skill_back, 101);
    EXPECT_EQ(undone, 1);
}

TEST_F(MessageRoadTest, AMalformedReplyChangesNothingAndCountsAsARefusal) {
    for (const char* data : {R"({"sessionId":"secret)", R"({"gold":"many"})", "[]"}) {
        bool undone = false;
        fun_Request(card::skill).onRefused(*this, [&] { undone = true; });
        EXPECT_FALSE(guarded([&] { netReceiveHandle({"card", "card.skill_back", data}); })) << data;
        EXPECT_TRUE(undone);
        EXPECT_FALSE(ui::wait::isShow());
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(takeProblems(), testing::Each(AllOf(HasSubstr("card.skill_back"), Not(HasSubstr("secret")))));
}

TEST_F(MessageRoadTest, ATimeOutIsShownOnlyToAPlayerWhoIsWaiting) {
    refuse(NetModule::sys::time_out, -1, "超时");
    EXPECT_TRUE(handlers.appStop);
    EXPECT_FALSE(shows("超时"));

    handlers.appStop = false;
    fun_Request(card::skill);
    refuse(NetModule::sys::time_out, -1, "超时");
    EXPECT_TRUE(shows("超时"));

    handlers.fun_initMods();
    EXPECT_FALSE(handlers.appStop);
}

TEST_F(MessageRoadTest, AModuleKeepsItsFirstHandlerAndOneWithoutAnyCannotBeAsked) {
    handlers.add<SkillHandler>();
    receive(card::skill_back, {{"gold", 1}});
    EXPECT_EQ(heard.size(), 1u);

    receive(NetModule::sea::main_back);
    EXPECT_THROW(fun_Request(NetModule::sea::main), std::out_of_range);
}

TEST_F(MessageRoadTest, EachDistinctErrorIsReportedOnceFromTheLoginOn) {
    handlers.add<LogNetHandle>();
    LogicSystemManager::fun_Instance().add<LogLogic>();
    onUncaughtError("early");
    LogManager::fun_Instance().cenSend = true;
    for (const char* error : {"first", "second", "first"})
        onUncaughtError(error);

    EXPECT_THAT(sentActions(), ElementsAre("log.send", "log.send"));
    EXPECT_THAT(lastFields()["logStr"].toString(), HasSubstr("second"));
}

} // namespace
} // namespace qm
