#!/bin/sh
# check-translations.sh LUPDATE LRELEASE TS WORK FOLDER...
# Brings a copy of the translation up to date with the code, as `update_translations` would, and
# fails when any text of the code is left without a finished translation: a new or changed text
# comes in unfinished. Prints lupdate's and lrelease's counts.
set -eu
lupdate=$1 lrelease=$2 ts=$3 work=$4
shift 4
mkdir -p "$work"
copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
"$lupdate" -locations none -no-obsolete "$@" -ts "$copy"
report=$("$lrelease" "$copy" -qm "$work/check.qm")
echo "$report"
unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
echo "unfinished entries: $unfinished"
if [ "$unfinished" -ne 0 ]; then
    grep -B2 'type="unfinished"' "$copy" | grep '<source>' >&2
    exit 1
fi
# lupdate keeps a translation it cannot place any more only without -no-obsolete; the copy must
# still hold exactly the repository's entries, so a text removed from the code is removed there too.
if ! cmp -s "$ts" "$copy"; then
    echo "translations/$(basename "$ts") is not what lupdate makes of the code (build update_translations):" >&2
    diff "$ts" "$copy" >&2 || true
    exit 1
fi
