#!/usr/bin/env bash
# Fails when the game writes a Chinese text of its own: the texts a player sees come from the text table (see
# docs/content.md), so that other content changes them and no code. A log line or an exception's message is for the
# developer and stays in the code: a text that stands after a cclog( or a throw on its own line is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# A text outside a comment that holds a Chinese character, before any cclog( or throw on its line.
pattern='^(?!\s*//)(?:(?!cclog\(|\bthrow\b).)*"[^"]*\p{Han}'
if grep -rnP --include='*.h' --include='*.cpp' "$pattern" src/game src/frame src/util; then
    echo "^ the game takes its texts from the text table: zq::text(key), ui::textOf(key, ...)" >&2
    exit 1
fi
