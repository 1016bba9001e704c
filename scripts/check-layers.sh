#!/usr/bin/env bash
# Fails when an include points against the layers (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

# forbid RULE FILES INCLUDE FOLDER...: no file of that pattern under the folders may have such an include.
forbid() {
    local rule=$1 files=$2 include=$3
    shift 3
    if grep -rnE --include="$files" "^#include [<\"]($include)" "$@"; then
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

# A lower layer may reach a higher one from its source, but never from its header.
forbid "a header of the frame includes a feature's" '*.h' 'game/(nethandle|logic|views)/' src/{util,base,managers}
forbid "a record's header includes a higher layer" '*.h' 'game/(nethandle|logic|views)/' src/game/{cfg,data}
forbid "a handler's header includes a higher layer" '*.h' 'game/(logic|views)/' src/game/nethandle
forbid "a logic's header includes a screen" '*.h' 'game/views/' src/game/logic

exit $failed
