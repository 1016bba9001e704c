#pragma once

#include "platform/core/Value.h"
#include "server/core/Refusal.h"
#include "server/core/World.h"
#include "server/ledger/Player.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::server {

/// One request, and the world as it finds it. Each reader of a field refuses one that is absent or malformed.
class Request : public World {
public:
    struct Login {
        int memberId;
        std::string sessionId;
    };

    Request(const Resources& resources, std::int64_t epochSeconds, Value fields, int memberId,
            std::uint64_t connection = 0)
        : World(resources, epochSeconds), fields(std::move(fields)), connection(connection), memberId_(memberId) {}

    const Value fields;
    /// The number of the connection that sent it, which no other connection of this run has.
    const std::uint64_t connection;
    /// What the action's preparation worked out; see `Modules::Preparation`.
    Value prepared;
    /// The name of the reply when it is another than the action's own "_back", as when the server answers with an
    /// offer.
    std::optional<NetReply> answerAs;

    /// Who sent it.
    Player player();

    int integer(std::string_view key, int least = 0, int most = INT_MAX) const;
    /// 0 or 1; an absent field is 0.
    bool flag(std::string_view key) const;
    /// At most `longest` characters, none of them a control character.
    std::string text(std::string_view key, int longest) const;
    /// "1,2,3", or an empty text.
    std::vector<int> integers(std::string_view key, int least = 0, int most = INT_MAX) const;
    /// As `integer`, `text` and `integers`, for fields whose type the action fixes: a number that came as text, or a
    /// text that came as a number, is refused, so that a client which sends the wrong type is caught.
    int number(std::string_view key, int least = 0, int most = INT_MAX) const;
    std::string string(std::string_view key, int longest) const;
    std::vector<int> numberList(std::string_view key, int least = 0, int most = INT_MAX) const;
    /// "1,2;3,4" with or without a last ";": one or more rows of `width` numbers, none negative.
    std::vector<std::vector<int>> rows(std::string_view key, int width) const;

    /// Gives the connection a session as this member, if the request goes through. Returns the session's id.
    std::string logIn(int memberId);
    const std::optional<Login>& login() const { return login_; }

private:
    int memberId_;
    std::optional<Login> login_;
};

} // namespace qm::server
