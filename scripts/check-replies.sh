#!/usr/bin/env bash
# Fails when a reply is read otherwise than whole into its record (see docs/architecture.md).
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

exit $failed
