#!/usr/bin/env bash
# Fails when an include points against the layers (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder is one library or program. A file includes its own folder's files and those of the layers that its folder
# stands on, as the libraries link: each line names a folder and the layers just below it, and what those stand on
# follows. The longest folder that holds a file, or an include, is its own. A client include is written from src/.
# A logic's source makes its screens and a screen calls its logic, so those two stand on each other.
layers='
src/platform/core
src/platform/zq         src/platform/core
src/platform/engine     src/platform/core
src/platform/native     src/platform/engine src/platform/zq
src/platform/host       src/platform/native
src/util                src/platform/zq
src/rules               src/util
src/frame               src/platform/native src/rules
src/game/data           src/frame
src/game/nethandle      src/game/data
src/game/logic          src/game/nethandle src/game/views
src/game/views          src/game/logic
src/game                src/game/views src/platform/host
src/main.cpp            src/game
server                  src/rules
tools/assets
tools/drive             src/game server tests/support
tools/bench             tools/drive
tools/fuzz              src/game/views tests/support
tests/support
'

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

grep -rnoP --include='*.h' --include='*.cpp' '^#include "\K[^"]+' src server tools | awk -F: -v layers="$layers" '
    # The longest folder of the table that holds the path.
    function folder(path,    f, best) {
        best = ""
        for (f in below)
            if (index(path "/", f "/") == 1 && length(f) > length(best))
                best = f
        return best
    }
    # Marks every layer that f stands on, f itself included.
    function reach(top, f,    n, i, next_) {
        if ((top SUBSEP f) in may)
            return
        may[top, f] = 1
        n = split(below[f], next_, " ")
        for (i = 1; i <= n; i++)
            reach(top, next_[i])
    }
    BEGIN {
        n = split(layers, lines, "\n")
        for (i = 1; i <= n; i++) {
            if (split(lines[i], words, " ") == 0)
                continue
            below[words[1]] = substr(lines[i], index(lines[i], words[1]) + length(words[1]))
        }
        for (f in below)
            reach(f, f)
    }
    {
        file = $1
        include = $3
        if (include !~ /^(server|tools|tests)\//)
            include = "src/" include
        from = folder(file)
        to = folder(include)
        if (from == "" || to == "") {
            print $0 "\n^ every folder of the sources has its line in the layers of scripts/check-layers.sh" > "/dev/stderr"
            failed = 1
        } else if (!((from SUBSEP to) in may)) {
            print $0 "\n^ " from " stands below " to > "/dev/stderr"
            failed = 1
        }
    }
    END { exit failed }
' || failed=1

forbid "only the engine and the host use SDL" '*' 'SDL' src/platform/{core,zq,native} src/{util,rules,frame,game} server
forbid "a logic's header includes no screen, which only its source makes" '*.h' 'game/views/' src/game/logic

exit $failed
