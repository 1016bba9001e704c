#!/usr/bin/env bash
# Fails when a reply is read otherwise than whole into its record, or a record is written outside the handlers (see
# docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

# forbid RULE PATTERN FOLDER...: no source under the folders may match the pattern.
forbid() {
    local rule=$1 pattern=$2
    shift 2
    if grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$@"; then
        echo "^ $rule" >&2
        failed=1
    fi
}

# The record that a reply is read into is the one that its action names in rules/NetModule.h: the compiler holds that a
# handler or a callback takes no other. What it cannot see is a reply read by hand.
forbid "a handler reads its reply into the record of its action, with reply.as(action)" 'reply\.data\(\)' src/game
forbid "a record reads what must be there with require, what may not with maybe, a list with requireList" \
    '\.(toInt|toInt64|toDouble|toBool|toString)\(|\]\.(items|as<|get<[^>]*>\(\)\.value_or|readInto)' \
    src/game/nethandle
forbid "a logic or a screen takes the record, and the handler alone stores it" '\(Reply&' src/game/logic src/game/views
forbid "a reply to one request goes to the callback of its fun_BlockRequest, which the logic keeps no copy of" \
    '^\s+(std::function<[^;]*>|\w+Callback)\s+\w+;' src/game/logic

# A screen or a logic reads the player's records; what changes them is a handler's, storing a reply or a push, or a
# method of the record for what changes with no reply (a countdown, a choice that the screens remember).
# The records, as their accessors reach them: `player()` and each `T& name();` of src/game/data.
records=$(grep -rhoE '^[A-Z][A-Za-z]*& [a-z][A-Za-z]*\(\);' src/game/data | sed -E 's/.*& ([a-zA-Z]+)\(\);/\1/' | sort -u |
    paste -sd'|')
record="\\b($records)\\(\\)"
# What may follow an accessor: members, subscripts and calls.
path='((\.|->)[A-Za-z_]+|\[[^]]*\]|\([^()]*\))*'
forbid "a screen or a logic writes no field of a record" \
    "$record$path(\\.|->)[A-Za-z_]+(\\[[^]]*\\])* *([-+*/%|&^]?=[^=]|\\+\\+|--)|(\\+\\+|--|std::exchange\\(|std::swap\\() *\\*?$record|\\*$record$path *=[^=]" \
    src/game/logic src/game/views
forbid "a screen or a logic changes no list of a record" \
    "$record$path(\\.|->)[A-Za-z_]+\\.(push_back|emplace_back|emplace|insert|erase|clear|pop_back|resize|assign|swap)\\(" \
    src/game/logic src/game/views
# A name or a function that holds a record lets the compiler see what is done with it, when it is const.
if grep -rnP --include='*.h' --include='*.cpp' \
    "(?<![\\w:])(?<!const )(auto|[A-Z][\\w:]*(<[^;=]*>)?|std::\\w+<[^;=]*>) *(&&?|\\*) *\\w+ *[=({] *[*&]?$record" \
    src/game/logic src/game/views; then
    echo "^ a screen or a logic holds a record, or a part of it, by a const reference or pointer" >&2
    failed=1
fi
forbid "a screen or a logic goes through a record's lists by const references or pointers" \
    "for \\((\\s*(auto|[A-Za-z_:]+(<[^;]*>)?)\\s*(&&?|\\*)[^:;()]*): *[*&]?$record" src/game/logic src/game/views
# A record that points into the records, such as a list of the cards in an order, points to const: a screen or a logic
# that keeps the list cannot write through it, and a handler finds what it stores into by the record's own lookups.
if grep -rnE --include='*.h' '^\s+(std::[a-z_]+<[^;]*\*>|[A-Z][A-Za-z_:]*(<[^;]*>)?\*) +[A-Za-z_]+( *=[^;]*)?;' src/game/data |
    grep -vE '^src/game/data/(tables|rules|combat)/' | grep -vE 'const [A-Za-z_:]+\*'; then
    echo "^ a record points into the records only to read" >&2
    failed=1
fi
# A member that refers to a part of a record, which the constructor binds, is const as well.
parts=$(ctags -R --kinds-c++=sc -o - src/game/data | grep -vE '^[^	]+	src/game/data/(tables|rules|combat)/' | cut -f1 |
    sort -u | paste -sd'|')
forbid "a screen or a logic keeps a part of a record by a const reference" \
    "^\\s+($parts)& +[A-Za-z_]+;" src/game/logic src/game/views
if grep -rnE -A1 --include='*.cpp' --include='*.h' \
    '^ *(static |inline )?[A-Za-z_][A-Za-z_:]*(<[^>]*>)?(&|\*) +[A-Za-z_:]+\([^)]*\)( const)? *\{' src/game/logic src/game/views |
    grep -E "^[^:]+(-[0-9]+-|:[0-9]+:).*return [*&]?$record"; then
    echo "^ a screen or a logic hands out a record only as const" >&2
    failed=1
fi
# The methods that change a record are those of the records (src/game/data, whose tables, rules and combat are not the
# player's) that are neither static nor const, and hand out no part of the record; an overload that is const makes the
# name one that reads. A handler calls them to store a reply. A screen or a logic calls only those whose comment begins
# "With no reply:", which change the record on the device alone: a countdown, a choice that the screens remember, a
# stack taken ahead of the server's answer. The names of the containers' own methods are the lists' rule's.
# Each method of a record whose comment begins so, as "Record name".
local=$(awk '
    /^(struct|class) [A-Za-z_]+/ { type = $2 }
    /^ *\/\/\// { if (!inComment) first = $0; inComment = 1; next }
    { if (inComment && first ~ /^ *\/\/\/ With no reply:/ && match($0, /[A-Za-z_][A-Za-z_0-9]* *\(/)) {
          name = substr($0, RSTART, RLENGTH); sub(/ *\($/, "", name); print type, name
      }
      if ($0 !~ /^ *template *</) inComment = 0 }' $(find src/game/data -name '*.h') | sort -u)
# Each method that changes a record, as "Record name".
changing=$(ctags -R --kinds-c++=pf --fields=+K --fields-c++=+{properties} --extras=-F -o - src/game/data |
    grep -vE '^[^	]+	src/game/data/(tables|rules|combat)/' | grep -E '	(struct|class):' |
    awk -F'\t' '$1 !~ /^operator/ && $0 ~ /typeref:/ {
        scope = $0; sub(/.*\t(struct|class):(qm::)?/, "", scope); sub(/\t.*/, "", scope); key = scope " " $1
        if ($0 ~ /properties:[^\t]*static/) { static[key] = 1; next }
        type = $0; sub(/.*typeref:typename:/, "", type); sub(/\t.*/, "", type)
        if ($0 ~ /properties:[^\t]*const/ || type ~ /[*&]$/) reads[key] = 1; else changes[key] = 1
    } END { for (key in changes) if (!(key in reads) && !(key in static)) print key }' | sort -u)
# A name that some record changes without saying so stays forbidden, but for a call of a record whose accessor tells
# it apart, such as `player().init()`.
changes=$(comm -23 <(cut -d' ' -f2 <<<"$changing" | sort -u) \
    <(comm -23 <(cut -d' ' -f2 <<<"$local" | sort -u) <(comm -23 <(sort -u <<<"$changing") <(sort -u <<<"$local") |
        cut -d' ' -f2 | sort -u)) | grep -vxE "clear|insert|erase|find|at|size|empty" | paste -sd'|')
# Of the containers' names, those that a record declares for itself, such as `clear`, called on the record itself.
own=$(comm -12 <(comm -23 <(sort -u <<<"$changing") <(sort -u <<<"$local") | cut -d' ' -f2 | sort -u) \
    <(printf '%s\n' clear erase insert) | paste -sd'|')
[[ -z $own ]] || forbid "a screen or a logic empties no record: the handler does" "$record(\\.|->)($own)\\(" \
    src/game/logic src/game/views
accessors=$(grep -rhoE '^[A-Z][A-Za-z]*& [a-z][A-Za-z]*\(\);' src/game/data | sed -E 's/& /\t/; s/\(\);$//')
allowed=$(join -t' ' <(tr '\t' ' ' <<<"$accessors" | sort -k1,1) <(sort -k1,1 <<<"$local") |
    awk '{ printf "%s\\b%s\\(\\)(\\.|->)%s\\(", sep, $2, $3; sep = "|" }')
if grep -rnE --include='*.h' --include='*.cpp' "$record$path(\\.|->)($changes)\\(" src/game/logic src/game/views |
    grep -vE "${allowed:-^$}" | grep -E "$record$path(\\.|->)($changes)\\("; then
    echo "^ a screen or a logic calls no method that changes a record, unless it says that it does so with no reply" >&2
    failed=1
fi
# And the functions of src/game/data that a handler calls, which store what it hands them (a new balance, the cards'
# exp), but for those that only read, which are named here.
readers='lineupCombat|readFriendRows|rewardItemsOf'
storing=$(comm -12 \
    <(ctags -R --kinds-c++=pf --fields=+K --extras=-F -o - src/game/data |
        grep -vE '^[^	]+	src/game/data/(tables|rules|combat)/' | grep -P '\tnamespace:qm\t' |
        grep -v 'typeref:typename:[^	]*&' | cut -f1 | sort -u) \
    <(grep -rhoE '\b[A-Za-z_]+\(' src/game/nethandle | sed 's/($//' | sort -u) | grep -vxE "$readers" | paste -sd'|')
forbid "a screen or a logic calls no function that stores a reply: the handler does" \
    "(^|[^.>:A-Za-z_])($storing)\\(" src/game/logic src/game/views

exit $failed
