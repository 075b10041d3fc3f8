#!/usr/bin/env bash
# Regenerates the translation catalogues from the sources, keeping the translations they hold:
#   quorvel_<lang>.ts    the interface texts of core/, apps/ and plugins/ (tests excluded)
#   templates_<lang>.ts  the "_name" and "_description" attributes of templates/*.xml, in the
#                        context "XmlStrings" that the template readers translate them in
# Run it after changing texts, then translate the new entries with Qt Linguist.
# LUPDATE may name the lupdate program; by default Qt 6's own is used. TALV_CATALOGUE_DIR may name
# another folder whose catalogues are updated in place of these (the catalogue test uses a copy).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
catalogues="${TALV_CATALOGUE_DIR:-$here}"
languages=(fr it es de ja zh_CN)

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    for candidate in "$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)/lupdate" /usr/lib/qt6/bin/lupdate; do
        if [ -x "$candidate" ]; then
            lupdate="$candidate"
            break
        fi
    done
fi
if [ -z "$lupdate" ] || ! "$lupdate" -version 2>/dev/null | grep -q "version 6"; then
    echo "update.sh: Qt 6 lupdate not found; set LUPDATE to its path." >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Locations are left out so that moving a line of code does not touch every catalogue.
options=(-silent -no-obsolete -locations none -I "$root/core" -I "$root/apps/designer" -I "$root/plugin-sdk")

# Interface: every source and form outside the test folders.
(cd "$root" && find core apps plugins \( -name tests -o -name testing -o -name fuzz \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print | LC_ALL=C sort) \
    | sed "s|^|$root/|" >"$work/sources.lst"
interface=()
for lang in "${languages[@]}"; do
    interface+=("$catalogues/quorvel_$lang.ts")
done
"$lupdate" "${options[@]}" "@$work/sources.lst" -ts "${interface[@]}"

# Templates: each translatable attribute becomes a QT_TRANSLATE_NOOP line that lupdate reads.
# The attribute text is decoded from XML as the template reader sees it, then quoted for C++.
grep -ohE "_(name|description)=(\"[^\"]*\"|'[^']*')" "$root"/templates/*.xml \
    | sed -E "s/^_(name|description)=.(.*).$/\2/" \
    | sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' -e "s/&apos;/'/g" -e 's/&amp;/\&/g' \
    | LC_ALL=C sort -u \
    | sed -e 's/\\/\\\\/g' -e 's/"/\\"/g' -e 's/^/QT_TRANSLATE_NOOP("XmlStrings", "/' -e 's/$/");/' \
    >"$work/template_strings.cpp"
templates=()
for lang in "${languages[@]}"; do
    templates+=("$catalogues/templates_$lang.ts")
done
"$lupdate" "${options[@]}" "$work/template_strings.cpp" -ts "${templates[@]}"

echo "Catalogues updated in $catalogues"
