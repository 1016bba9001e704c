#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

namespace qm {

class IconNode;

/// One cell of a box's reward, around its origin: the square ground and on it the turning coin, the rare metal, or a
/// card, an equipment or a prop, with a count at its lower right. Held, an item cell shows its name and description
/// on `host`. Its opacity reaches all of it.
class SeaRewardItemNode : public Node {
public:
    static constexpr Size kSize{110, 110};

    explicit SeaRewardItemNode(Node& host);

    void initGold();
    void initRareMetal();
    void initCard(int cardId, bool fragment);
    void initEquip(int equipId, bool fragment);
    void initProp(int propId);
    void initNum(Amount count);

private:
    void describe(IconNode& item, std::string_view name, std::string_view description);

    Handle<Node> host_;
};

} // namespace qm
