#!/usr/bin/env bash
# Fails when an include points against the layers (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

# forbid RULE FILES INCLUDE FOLDER...: no file of that pattern under the folders may have such an include.
forbid() {
    local rule=$1 files=$2 include=$3
    shift 3
    if grep -rnP --include="$files" "^#include [<\"]($include)" "$@"; then
        echo "^ $rule" >&2
        failed=1
    fi
}

forbid "the platform knows nothing of the game" '*' 'util/|base/|managers/|game/' src/platform
forbid "the core stands on nothing else" '*' 'platform/(engine|native|host)/' src/platform/core
forbid "the engine does not know what is built on it" '*' 'platform/(native|host)/' src/platform/engine
forbid "the client holds nothing of the server, the tools or the tests" '*' 'server/|tools/|tests/' src
forbid "only the engine and the host use SDL" '*' 'SDL' src/platform/{core,native} src/{util,base,managers,game} server
forbid "what the server shares links without the engine" '*' 'platform/(engine|host|native/(ui|gm))/' \
    server src/game/data/{tables,rules,combat} src/platform/native/zq

# What a lower layer needs from a higher one, game/App.cpp hands it down. Only a logic's source includes a screen.
forbid "the helpers know nothing of the frame or the game" '*' 'base/|managers/(?!constants/)|game/' src/util/*.*
forbid "the rules stand on the helpers and the tables alone" '*' \
    'base/|managers/(?!constants/)|game/(?!data/(tables|rules|combat)/)' src/game/data/{tables,rules,combat}
forbid "the frame knows nothing of the records or the features" '*' \
    'game/(?!cfg/|data/(tables|rules|combat)/)' src/{util/ui,base,managers} src/game/cfg
forbid "a record includes no feature" '*' 'game/(?!cfg/|data/)' src/game/data
forbid "a handler includes no logic and no screen" '*' 'game/(?!cfg/|data/|nethandle/)' src/game/nethandle
forbid "a logic's header includes no screen" '*.h' 'game/(?!cfg/|data/|nethandle/|logic/)' src/game/logic
forbid "a logic's source or a screen includes nothing of the game's lists" '*' 'game/[A-Z]' src/game/{logic,views}

exit $failed
