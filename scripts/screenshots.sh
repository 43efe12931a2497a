#!/usr/bin/env bash
# Takes the README's pictures under a virtual X server: the editor with an example
# program open, in Chinese and in English (the locale chooses), a drawing example
# in the run window, and a stepped run held at a breakpoint in the house example's
# flower loop. Writes docs/editor.png, docs/editor-en.png, docs/run-window.png and
# docs/stepping.png.
#   scripts/screenshots.sh [EDITOR_EXAMPLE] [RUN_EXAMPLE] [ENGLISH_EDITOR_EXAMPLE]
# The English picture shows the English house example.
set -euo pipefail
cd "$(dirname "$0")/.."
editor_example=${1:-examples/06_我的小房子.rtf}
run_example=${2:-examples/06_我的小房子.rtf}
english_example=${3:-examples/06_My_Little_House.rtf}
scripts/build.sh >/dev/null
cmake -S . -B build -DTOLVIK_BUILD_TOOLS=ON >/dev/null
cmake --build build -j2 --target stepping_picture >/dev/null
command -v import >/dev/null || {
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq imagemagick >/dev/null
}
mkdir -p docs
root=$PWD
# A language chosen in the editor's View menu would override the locale: it is
# set aside while the pictures are taken.
preferences=build/bin/tolvik.ini
if [ -f "$preferences" ]; then
  mv "$preferences" "$preferences.screenshots"
  trap 'mv "$preferences.screenshots" "$preferences"' EXIT
fi
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
  cd "$1/build/bin"
  LANG=zh_TW.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb ./tolvik "$1/$2" >/dev/null 2>&1 &
  sleep 4
  import -window root "$1/docs/editor.png"
  kill $!
  LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb ./tolvik "$1/$4" >/dev/null 2>&1 &
  sleep 4
  import -window root "$1/docs/editor-en.png"
  kill $!
  LANG=zh_TW.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb ./tolvik-run --window "$1/$3" --answers /dev/null >/dev/null 2>&1 &
  sleep 4
  import -window root "$1/docs/run-window.png"
  kill $!
' sh "$root" "$editor_example" "$run_example" "$english_example"
# Held at the flower line (44) on its third round.
xvfb-run -a -s "-screen 0 1280x800x24" env LANG=zh_TW.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb \
  build/tools/stepping_picture "examples/06_我的小房子.rtf" 44 3 docs/stepping.png
echo "docs/editor.png docs/editor-en.png docs/run-window.png docs/stepping.png"
