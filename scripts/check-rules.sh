#!/usr/bin/env bash
# Fails when a rule that the client and the practice server share is written anywhere but in the rules library, which
# both include (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
rules=src/rules/

# forbid RULE PATTERN PLACE...: no source under the places but the rules library may match the pattern.
forbid() {
    local rule=$1 pattern=$2
    shift 2
    if grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$@" | grep -v "^$rules"; then
        echo "^ $rule" >&2
        failed=1
    fi
}

# kept RULE VALUE EXCEPT PLACE...: no whole-number constant under the places has the rule's value, but those named in
# EXCEPT (a bar between names), which mean something else there.
kept() {
    local rule=$1 value=$2 except=$3
    shift 3
    if grep -rnE --include='*.h' --include='*.cpp' \
        "constexpr (int|Amount|std::int64_t|std::size_t|auto) k[A-Za-z0-9]* = $value;" "$@" |
        grep -vE "^$rules| ($except) = "; then
        echo "^ the feature's $rule is written once, in $rules: include it" >&2
        failed=1
    fi
}

# Each constant and each enum of the rules stands there alone, under its own name or with its own values.
for name in $(sed -nE 's/^inline constexpr [^=]* (k[A-Za-z0-9]+) = .*/\1/p' "$rules"*.h); do
    forbid "$name is one of the shared rules: include it" "constexpr [^=;(]* $name *[={]" src server
done
while read -r name body; do
    forbid "$name is one of the shared rules: include it" "enum (class )?$name *(:[^;]*)?\{" src server
    if grep -rnF --include='*.h' --include='*.cpp' "{ $body }" src server | grep -v "^$rules"; then
        echo "^ the values of $name are one of the shared rules: include it" >&2
        failed=1
    fi
done < <(sed -nE 's/^enum class ([A-Za-z]+) \{ (.*) \};$/\1 \2/p' "$rules"*.h)

forbid "a system that opens by level is a GameSystem" 'constexpr int k[A-Za-z]*System = [0-9]' src server

sea=(src/game/views/layers/sea src/game/views/layers/lineup src/game/views/layers/combat/sea src/game/data/sea
    src/game/nethandle/SeaNetHandle.* src/game/logic/SeaLogic.* server/modules/SeaModule.cpp server/ledger/Sea.*)
kept "number of posts" 15 - "${sea[@]}"
kept "least level" 20 kDialogZ "${sea[@]}"
kept "full energy" 1000 - "${sea[@]}"
forbid "the sea's least level is kSeaLeastLevel" '"[^"]*20级' "${sea[@]}"

exchange=(src/game/views/layers/exchange src/game/data/exchange src/game/nethandle/ExchangeNetHandle.*
    src/game/logic/ExchangeLogic.* server/modules/ExchangeModule.cpp server/ledger/Futures.*)
kept "number of goods" 4 - "${exchange[@]}"
kept "most units of an order" 100000 - "${exchange[@]}"
forbid "the most units of an order are kMostExchangeUnits" '"(99999|100000)"' "${exchange[@]}"

company=(src/game/views/layers/company src/game/data/company src/game/nethandle/CompanyNetHandle.*
    src/game/logic/CompanyLogic.* server/modules/CompanyModule.cpp server/ledger/Company.*)
kept "number of logos" 12 - "${company[@]}"
kept "length of a name" 8 kShown "${company[@]}"
kept "length of an announcement" 10 - "${company[@]}"
kept "day's cap of contributions" 3000 - "${company[@]}"
forbid "the day's cap of contributions is kDayContributionCap" '/3000"' "${company[@]}"
forbid "what manager does is a CompanyManageOrder" 'Dismiss = 1' "${company[@]}"

player=(src/game/views/layers/playerinfo src/game/views/layers/newer src/game/views/layers/friends
    server/modules/HomeModule.cpp server/modules/FriendModule.cpp)
kept "length of a typed name" 54 - "${player[@]}"
kept "length of a signature" 20 - "${player[@]}"
forbid "a name box takes kLongestTypedName" '\.length = 54\b' "${player[@]}"

campaign=(src/game/views/layers/task src/game/logic/TaskLogic.* server/modules/CombatModule.cpp server/ledger/Campaign.*)
kept "most sweeps of an order" 10 - "${campaign[@]}"

teams=(src/game/views/layers/team/TeamSetLayer.* src/game/views/layers/lineup server/modules/{Sea,Shake,Ladder}Module.cpp
    server/ledger/Ladder.*)
kept "positions of a team" 5 - "${teams[@]}"

exit $failed
