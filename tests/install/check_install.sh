#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: both programs
# and the runner's parts, the help pages, the examples with their pictures and
# sounds, the desktop entry and the icon; and that the installed runner runs an
# installed example.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# The runner's parts sit in the library folder's tolvik/ (lib/, or lib/ARCH/ for /usr).
parts=$(cd "$prefix" && find lib* -type d -name tolvik -print -quit 2>/dev/null || true)
for file in bin/tolvik bin/tolvik-run "$parts/tolvik-surface.so" "$parts/tolvik-run-window" \
            share/tolvik/help/HelpMain.htm share/tolvik/help/Command.htm \
            share/tolvik/help/Function.htm share/tolvik/help/Limit.htm share/applications/tolvik.desktop \
            share/icons/hicolor/scalable/apps/tolvik.svg "share/tolvik/examples/小貓.bmp"; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
examples=$(ls "$prefix"/share/tolvik/examples/*.rtf | wc -l)
[ "$examples" -ge 15 ] || { echo "only $examples example programs installed"; exit 1; }
grep -q '^Exec=tolvik %f$' "$prefix/share/applications/tolvik.desktop"
grep -q '^Icon=tolvik$' "$prefix/share/applications/tolvik.desktop"
# RTF files stay the word processor's: the entry claims no file type.
if grep -q '^MimeType=' "$prefix/share/applications/tolvik.desktop"; then echo "the desktop entry claims file types"; exit 1; fi

# The installed runner, on an installed example that draws (through the installed
# surface module).
out=$("$prefix/bin/tolvik-run" --transcript --max-steps 100000 --answers /dev/null \
      "$prefix/share/tolvik/examples/06_我的小房子.rtf")
[ "$(echo "$out" | tail -n 1)" = "end" ] || { echo "$out" | tail -n 5; exit 1; }
echo "install ok: $examples examples"
