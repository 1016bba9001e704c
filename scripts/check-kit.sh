#!/usr/bin/env bash
# Fails where a screen draws for itself what a shared piece of the kit draws (see docs/ui.md).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

# forbid RULE PATTERN KEPT FOLDER...: no source under the folders but those whose path matches KEPT may match the pattern.
forbid() {
    local rule=$1 pattern=$2 kept=$3
    shift 3
    if grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$@" | grep -vE "^($kept):"; then
        echo "^ $rule" >&2
        failed=1
    fi
}

forbid "a dialog's window is made by ui::addWindow or ui::addWindowPicture, or is a WindowDialog's" \
    '"common/(w_bg|window_bg2)\.png"|(\.pic = |<(Sprite|ImageView|NineSlice)>\([^)]*)ui::k(Wide)?WindowPicture' \
    'src/game/views/public/layer/DialogParts\.h' src/game
forbid "a list of orders to choose from is a SortPicker" 'TrainSortScrollLayer|TrainCardSortItem' \
    'src/game/views/public/(layer/SortPicker\.cpp|layer/TrainSortScrollLayer\.h|item/TrainCardSortItem\.(h|cpp))' src/game

exit $failed
