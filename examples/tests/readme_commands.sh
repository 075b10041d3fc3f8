#!/usr/bin/env bash
# Runs the commands of the README's "Starting the programs" section as a new user would, from the
# top of the tree, with the build's programs in place of build/bin and a scratch home folder:
# the designer opens the sample and keeps running, and the label server answers on its port.
set -uo pipefail
source_dir="$1"
bin_dir="$2"
readme="$source_dir/README.md"

# The indented command lines of the section, in order.
commands="$(awk '/^## Starting the programs/ { on = 1; next } /^## / { on = 0 } on && /^      [^ ]/ { sub(/^ +/, ""); print }' "$readme")"
designer="$(grep -m1 '^build/bin/talv-quillmark ' <<<"$commands")"
server="$(grep -m1 '^build/bin/talv-label-server ' <<<"$commands")"
probe="$(grep -m1 '^curl ' <<<"$commands")"
if [ -z "$designer" ] || [ -z "$server" ] || [ -z "$probe" ]; then
    echo "README: the section does not give the designer, server and curl commands:" >&2
    echo "$commands" >&2
    exit 1
fi
port="$(grep -oE '127\.0\.0\.1:[0-9]+' <<<"$probe" | head -n1 | cut -d: -f2)"
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "port $port is taken by another program; the README's server cannot be tried here"
    exit 77
fi

scratch="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$HOME"
export QT_QPA_PLATFORM=offscreen
cd "$source_dir" || exit 1
as_built() { sed "s|^build/bin/|$bin_dir/|" <<<"$1"; }

# The designer opens the sample and is still running a few seconds later, with no error.
eval "$(as_built "$designer") >'$scratch/designer.log' 2>&1 &"
pids+=($!)
sleep 5
if ! kill -0 "${pids[0]}" 2>/dev/null; then
    echo "the designer ended: $designer" >&2
    cat "$scratch/designer.log" >&2
    exit 1
fi
if grep -qiE 'unable to open|cannot open|error' "$scratch/designer.log"; then
    echo "the designer reported a problem opening the sample:" >&2
    cat "$scratch/designer.log" >&2
    exit 1
fi

# The server starts on a new workspace and the curl line gets its answer.
eval "$(as_built "$server" | sed 's/&[[:space:]]*$//') >'$scratch/server.log' 2>&1 &"
pids+=($!)
answer=""
for _ in $(seq 1 100); do
    answer="$(eval "$probe -s" 2>/dev/null)" && [ -n "$answer" ] && break
    sleep 0.2
done
if ! grep -q '"status":"ready"' <<<"$answer"; then
    echo "no ready answer from: $probe (got: $answer)" >&2
    cat "$scratch/server.log" >&2
    exit 1
fi
[ -d "$HOME/talv-workspace" ] || { echo "the server made no workspace at \$HOME/talv-workspace" >&2; exit 1; }
echo "README commands work: $designer / $server / $probe"
