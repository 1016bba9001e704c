#!/usr/bin/env bash
# Fails when a screen or a logic writes a Chinese text of its own: the texts come from the text table (see
# docs/content.md), so that other content changes them and no code.
set -euo pipefail
cd "$(dirname "$0")/.."

# The sources that still hold texts of their own, until these move to the table. Strike a file off once it holds none,
# which the check then demands; add none.
unmoved=(
)

failed=0
# A text outside a comment that holds a Chinese character.
pattern='^(?!\s*//).*"[^"]*\p{Han}'
for file in $(grep -rlP --include='*.h' --include='*.cpp' "$pattern" src/game/views src/game/logic); do
    if [[ " ${unmoved[*]} " != *" $file "* ]]; then
        grep -nP "$pattern" "$file" | sed "s|^|$file:|"
        echo "^ a screen or a logic takes its texts from the text table: zq::text(key), ui::textOf(key, ...)" >&2
        failed=1
    fi
done
for file in "${unmoved[@]}"; do
    if ! grep -qP "$pattern" "$file" 2>/dev/null; then
        echo "$file holds no text of its own any more: strike it off the list in $0" >&2
        failed=1
    fi
done

exit $failed
