#pragma once

#include "platform/core/JsonWriter.h"
#include "rules/combat/CombatActions.h"

#include <string>

namespace qm {

/// How a log writes its tags. The numbers are the `actionTag` of a reply that carries a log.
enum class ActionTag { Number = 0, Name = 1 };

/// The writer of one battle's fight log: it numbers the actions, gathers the rows of the tick in progress and closes
/// them into tick groups. It also holds the two energy pools. `CombatMain` owns it; every card refers to it.
class CombatIdGenerator {
public:
    explicit CombatIdGenerator(ActionTag actionTag = ActionTag::Name) : actionTag_(actionTag) {}

    /// The next action id; the first is 2.
    int getNext() { return ++id_; }

    /// Adds a row to the tick in progress, under an id that its action took earlier.
    void toTemp(int actionId, FighterId card, const CombatAction& action);
    /// Adds a row under the next id, which it returns.
    int write(FighterId card, const CombatAction& action);
    /// Closes the tick in progress as the group of `tick`. A tick without rows makes no group.
    void tempToJson(int tick);

    /// The JSON text of the latest group; empty before the first.
    const std::string& getTempJson() const { return tempJson_.written(); }
    /// The JSON list of the groups that were closed while `keepsAllGroups` was set.
    JsonWriter getJson() const;

    bool keepsAllGroups = true;
    /// Whether every ultimate is written as one, also those that the engine starts by itself. A replay dims the field
    /// on the rows that say so, for both sides alike.
    bool flagsEveryUltimate = false;
    double selfEnergy = 0;
    double rivalEnergy = 0;

private:
    ActionTag actionTag_;
    int id_ = 1;
    /// The rows of the tick in progress.
    JsonWriter temp_;
    JsonWriter tempJson_;
    /// The groups.
    JsonWriter json_;
};

} // namespace qm
