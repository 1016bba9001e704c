#!/usr/bin/env bash
# Fails when a screen or a logic writes a Chinese text of its own: the texts come from the text table (see
# docs/content.md), so that other content changes them and no code.
set -euo pipefail
cd "$(dirname "$0")/.."

# A text outside a comment that holds a Chinese character.
pattern='^(?!\s*//).*"[^"]*\p{Han}'
if grep -rnP --include='*.h' --include='*.cpp' "$pattern" src/game/views src/game/logic; then
    echo "^ a screen or a logic takes its texts from the text table: zq::text(key), ui::textOf(key, ...)" >&2
    exit 1
fi
