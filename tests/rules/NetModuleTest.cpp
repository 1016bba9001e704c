/*
 * Pins the texts that stand for requests, replies and pushes on the wire, as the names in the code
 * cannot always match them.
 */
#include "rules/NetModule.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qm {
namespace {

struct Spelled {
    NetAction action;
    std::string_view name;
    std::string_view back;
};

// One of each way that the list names a request.
TEST(NetModuleTest, RequestsAreSpelledAsTheWireSpellsThem) {
    using namespace NetModule;
    // Some wire names differ from their C++ names: enchant is sent as "equip_enchant", giftbox as
    // "giftBox", and a trailing underscore, needed where the word is a C++ keyword, is left out.
    const Spelled requests[] = {
        {account::login, "account.login", "account.login_back"},
        {card::skill_buy, "card.skill_buy", "card.skill_buy_back"},
        {card::enchant, "card.equip_enchant", "card.equip_enchant_back"},
        {friend_::delete_, "friend.delete", "friend.delete_back"},
        {message::friend_, "message.friend", "message.friend_back"},
        {giftbox::get, "giftBox.get", "giftBox.get_back"},
    };
    for (const auto& [action, name, back] : requests) {
        EXPECT_EQ(action.name, name);
        EXPECT_EQ(action.back, back) << name;
    }
    EXPECT_EQ(friend_::delete_back.name, "friend.delete_back");
    EXPECT_EQ(friend_::name, "friend");
    EXPECT_EQ(friend_::add.module, "friend");
}

TEST(NetModuleTest, RepliesAndPushesCarryTheirModule) {
    using namespace NetModule;
    // A name without "_back" is kept as it is, and those of sys carry no module prefix. Spellings
    // such as "stutas" must match letter for letter.
    EXPECT_EQ(card::skill_back, (NetReply{"card", "card.skill_back"}));
    EXPECT_EQ(card::train, (NetReply{"card", "card.train"}));
    EXPECT_EQ(chat::receive, (NetReply{"chat", "chat.receive"}));
    EXPECT_EQ(task::stutas_back, (NetReply{"task", "task.stutas_back"}));
    EXPECT_EQ(sys::connect_fail, (NetReply{"sys", "connect_fail"}));
}

} // namespace
} // namespace qm
