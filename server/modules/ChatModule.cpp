#include "platform/core/Utf8.h"
#include "rules/ChatRules.h"
#include "server/Town.h"
#include "server/core/Modules.h"
#include "server/core/Pace.h"
#include "server/core/Sessions.h"
#include "server/ledger/Roster.h"
#include "util/Text.h"

#include <algorithm>
#include <string>

namespace qm::server {
namespace {

/// What one player may say in private and company chats together: more than anybody types.
constexpr int kMessagesPerMinute = 30;
constexpr std::int64_t kMinute = 60;
/// More than a zone's tag or a session's id ever holds.
constexpr int kLongestZoneTag = 64;
constexpr int kLongestSessionId = 64;

/// What a player said in the world channel today, and when last.
struct ChatQuota {
    int worldToday = 0;
    std::int64_t lastWorldAt = 0;
    /// The loudspeaker's text that was offered for money, until it is paid or another is asked for.
    std::string offered;
    /// Of private and company messages.
    Pace spoken;

    static constexpr auto kind = "chatQuota";
    void fields(auto& field) {
        field("worldToday", worldToday)("lastWorldAt", lastWorldAt)("offered", offered)("spoken", spoken);
    }
    void newDay() { worldToday = 0; }
};

bool listensToChat(Player player) {
    return player.world().resources.sessions.peerOf(player.id(), Service::Message) != nullptr;
}

/// The message as every listener gets it; the sender's name with his member id.
Value messageOf(Player sender, ChatChannel tag, const std::string& content) {
    return {{"tag", static_cast<int>(tag)},
            {"name", sender.account().nickname + "," + std::to_string(sender.id())},
            {"content", content}};
}

void tell(Player listener, const Value& message) {
    listener.push(NetModule::chat::receive, message, Service::Message);
}

/// Everyone of the zone who listens, or the members of the company, the sender included.
void broadcast(Player sender, const Value& message, int companyId = 0) {
    for (const Player listener : playersOf(sender.world(), sender.account().zone)) {
        if (listensToChat(listener) && (companyId == 0 || listener.account().companyId == companyId))
            tell(listener, message);
    }
}

/// A private or company message goes out at the pace that a player types.
void keepPace(Player player, std::int64_t now) {
    Pace& spoken = player.state<ChatQuota>().spoken;
    require(spoken.take(now, kMessagesPerMinute, kMinute),
            "说得太快了，请" + std::to_string(spoken.wait(now, kMinute)) + "秒后再说");
}

/// The text, after the "@name:" that begins a private one, has at most `kLongestChatText` characters besides the
/// blanks around them, as the client counts them, and is not blank.
std::string checkedText(Request& request, bool isPrivate) {
    const std::string content = request.string("content", 4 * (kLongestChatText + 16));
    const std::optional<PrivateContent> addressed = isPrivate ? splitPrivateContent(content) : std::nullopt;
    const std::string_view text = trimmed(addressed ? std::string_view(addressed->text) : std::string_view(content));
    require(utf8::decode(text).size() <= static_cast<std::size_t>(kLongestChatText), "说的话太长了");
    require(!text.empty(), "请输入聊天内容");
    requireShowableText(content);
    return content;
}

/// The member id of the private partner, on every channel, 0 before there is one. A partner whom another screen handed
/// to the chat room comes as a number; one tapped in the chat list as his member id in text, as the list carries it.
int partnerOf(const Request& request) {
    const Value& value = request.fields["value"];
    require(value.isNumber() || value.isString());
    return request.integer("value");
}

Value send(Request& request) {
    const Player player = request.player();
    const auto tag = static_cast<ChatChannel>(request.number("tag", 1, 4));
    const int partner = partnerOf(request);
    // The zone of the sender's login is the one that hears him, whatever this names.
    request.string("gameZone", kLongestZoneTag);
    const std::string content = checkedText(request, tag == ChatChannel::Private);
    const Value message = messageOf(player, tag, content);
    switch (tag) {
    case ChatChannel::Private: {
        const std::optional<Player> other = findPlayer(player, partner);
        require(other && other->id() != player.id(), "找不到这位玩家");
        require(listensToChat(*other), "对方不在线");
        keepPace(player, request.now);
        tell(*other, message);
        tell(player, message);
        break;
    }
    case ChatChannel::Company:
        require(player.account().companyId != 0, "你还没有加入公司");
        keepPace(player, request.now);
        broadcast(player, message, player.account().companyId);
        break;
    case ChatChannel::World: {
        ChatQuota& quota = player.state<ChatQuota>();
        require(quota.worldToday < kWorldMessagesPerDay, "今天在世界频道说的话已经够多了");
        const std::int64_t wait = quota.lastWorldAt + kWorldMessageInterval - request.now;
        require(wait <= 0, "说得太快了，请" + std::to_string(wait) + "秒后再说");
        ++quota.worldToday;
        quota.lastWorldAt = request.now;
        broadcast(player, message);
        break;
    }
    default:
        refuse();
    }
    return {};
}

/// With a loudspeaker in the bag, one is used, and the reply's `props` has the stack's new total. Without, the price is
/// offered, and the same text asked for again is charged it.
Value typhon(Request& request) {
    const Player player = request.player();
    Peer* listening = request.resources.sessions.peerOf(player.id(), Service::Message);
    require(listening &&
                request.resources.sessions.of(*listening).id == request.string("messageSession", kLongestSessionId),
            "聊天服务器的登录已失效");
    const std::string content = checkedText(request, false);
    ChatQuota& quota = player.state<ChatQuota>();
    Stack& loudspeakers = player.bag().of(Bag::Shelf::Props, request.settings("chat")["loudspeaker"].toInt());
    Value used = Value::array();
    if (loudspeakers.num > 0) {
        loudspeakers.take(1);
        used.push(Bag::row(Bag::Shelf::Props, loudspeakers));
    } else if (quota.offered == content) {
        player.payMoney(request.listedPrice("typhonBuy", 0));
    } else {
        quota.offered = content;
        request.answerAs = NetModule::typhon::money_back;
        return {{"typhonMoney", request.listedPrice("typhonBuy", 0)}};
    }
    quota.offered.clear();
    broadcast(player, messageOf(player, ChatChannel::Loudspeaker, content));
    return {{"money", player.account().money}, {"props", used}};
}

/// One of the town says one of its lines in the world channel.
void talk(Town& town) {
    std::vector<int> residents;
    std::string line;
    town.look([&](server::World& world) {
        residents = townsfolkOf(world, town.zone());
        line = town.dice().pick(world.settings("chat")["townLines"].items()).toString();
    });
    if (!residents.empty())
        town.send(town.dice().pick(residents), NetModule::chat::send,
                  {{"tag", static_cast<int>(ChatChannel::World)},
                   {"value", 0},
                   {"gameZone", town.zone()},
                   {"content", line}});
}

} // namespace

void addChatModule(Modules& modules) {
    modules.on(NetModule::chat::send, send, Access::Message);
    modules.on(NetModule::typhon::typhon, typhon);
    modules.onTownAct("worldTalk", talk);
}

} // namespace qm::server
