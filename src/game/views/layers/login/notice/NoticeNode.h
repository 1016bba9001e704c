#pragma once

#include "game/nethandle/AccountReplies.h"
#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class LoadingSprite;

/// One item of the notice board: a picture that may still be downloading, or a text.
class NoticeNode : public Node {
public:
    static constexpr double kWidth = 760;

    /// Only a picture's item has one.
    Handle<LoadingSprite> picture;

    explicit NoticeNode(std::string_view picturePath);
    explicit NoticeNode(const NetModule::account::NoticeBoard::Article& article);
};

} // namespace qm
