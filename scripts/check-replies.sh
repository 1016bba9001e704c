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

forbid "a handler reads its reply into a record, with reply.as<Record>()" 'reply\.data\(\)' src/game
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
if grep -rnE -A1 --include='*.cpp' --include='*.h' \
    '^ *(static |inline )?[A-Za-z_][A-Za-z_:]*(<[^>]*>)?(&|\*) +[A-Za-z_:]+\([^)]*\)( const)? *\{' src/game/logic src/game/views |
    grep -E "^[^:]+(-[0-9]+-|:[0-9]+:).*return [*&]?$record"; then
    echo "^ a screen or a logic hands out a record only as const" >&2
    failed=1
fi
# The methods that store a reply are those of the records (src/game/data, whose tables, rules and combat are not the
# player's) that a handler calls and that change them: neither const nor handing out a part of the record. A few of
# them also count what time brings, which a screen may do: the skill points.
bytime='refreshSkillPoints'
stores=$(comm -12 \
    <(ctags -R --kinds-c++=pf --fields=+K --fields-c++=+{properties} --extras=-F -o - src/game/data |
        grep -vE '^[^	]+	src/game/data/(tables|rules|combat)/' | grep -E '	(struct|class):' |
        awk -F'\t' '$1 !~ /^operator/ && $0 ~ /typeref:/ && $0 !~ /properties:[^\t]*static/ {
            type = $0; sub(/.*typeref:typename:/, "", type); sub(/\t.*/, "", type)
            if ($0 ~ /properties:[^\t]*const/ || type ~ /[*&]$/) reads[$1] = 1; else changes[$1] = 1
        } END { for (name in changes) if (!(name in reads)) print name }' | sort -u) \
    <(grep -rhoE '(\.|->)[A-Za-z_]+\(' src/game/nethandle | sed -E 's/^(\.|->)//; s/\($//' | sort -u) |
    grep -vxE "clear|insert|erase|find|at|size|empty|$bytime" | paste -sd'|')
forbid "a screen or a logic calls no method that stores a reply: the handler does" \
    "$record$path(\\.|->)($stores)\\(" src/game/logic src/game/views
# And the functions of src/game/data that store what a handler hands them, such as a new balance.
storing=$(comm -12 \
    <(ctags -R --kinds-c++=pf --fields=+K --extras=-F -o - src/game/data |
        grep -vE '^[^	]+	src/game/data/(tables|rules|combat)/' | grep -P '\tnamespace:qm\t' |
        grep 'typeref:typename:void' | cut -f1 | sort -u) \
    <(grep -rhoE '\b[A-Za-z_]+\(' src/game/nethandle | sed 's/($//' | sort -u) | paste -sd'|')
forbid "a screen or a logic calls no function that stores a reply: the handler does" \
    "(^|[^.>:A-Za-z_])($storing)\\(" src/game/logic src/game/views

exit $failed
