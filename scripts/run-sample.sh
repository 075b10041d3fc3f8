#!/usr/bin/env bash
# Installs what is missing, builds everything and renders the bundled sample project to PDF.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/build.sh"
out="$build/sample/shipping-labels.pdf"
mkdir -p "$(dirname "$out")"
"$build/bin/talv-label-batch" --output "$out" "$here/examples/shipping-labels.talv"
echo "Wrote $out"
