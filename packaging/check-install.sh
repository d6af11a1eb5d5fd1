#!/bin/sh
# Installs the build into a fresh prefix and checks the desktop entry and the AppStream metadata
# with the validators desktops and software centres use. Exit 77 (skipped) when a validator is
# not installed.
set -eu
build=$1
prefix=$2

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (packages desktop-file-utils and appstream)"
    exit 77
  fi
done

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"

id=cz.velmora.Velmora
for file in bin/velmora share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/velmora.svg; do
  if [ ! -f "$prefix/$file" ]; then
    echo "not installed: $file"
    exit 1
  fi
done
[ -x "$prefix/bin/velmora" ] || { echo "bin/velmora is not executable"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed and valid: $prefix"
