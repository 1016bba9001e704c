#pragma once

#include "platform/core/Value.h"

#include <map>

namespace qm::server {

/// All that a player has of one prop, one kind of equipment or one hero's fragments.
struct Stack {
    /// The player item id. The stack keeps it for good, also while it is empty.
    int id = 0;
    /// The id of its static row.
    int sysId = 0;
    int num = 0;
    /// Of equipment only.
    int fragNum = 0;

    /// Refuses when there are fewer.
    void take(int count, int fragments = 0);

    void fields(auto& field) { field("id", id)("sysId", sysId)("num", num)("fragNum", fragNum); }
};

/// A player's props, equipment and hero fragments.
struct Bag {
    enum class Shelf { Props, Equips, Fragments };

    /// By the id of the static row.
    std::map<int, Stack> props;
    std::map<int, Stack> equips;
    std::map<int, Stack> fragments;
    int lastId = 0;

    /// The stack of a static row; an empty one if the player never had any.
    Stack& of(Shelf shelf, int sysId);
    /// The stack that a request names by its player item id. Refuses an id that is not on that shelf.
    Stack& byId(Shelf shelf, int id);

    /// The wire row of a stack: [id, sysId, num], and for equipment `fragNum` too.
    static Value row(Shelf shelf, const Stack& stack);
    /// The rows of the stacks that are not empty.
    Value rows(Shelf shelf);

    static constexpr auto kind = "bag";
    void fields(auto& field) { field("props", props)("equips", equips)("fragments", fragments)("lastId", lastId); }

private:
    std::map<int, Stack>& stacks(Shelf shelf);
};

} // namespace qm::server
