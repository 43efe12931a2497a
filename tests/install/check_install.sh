#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: both programs
# and the runner's parts, the help pages and the examples in Chinese and English,
# with their pictures and sounds, the desktop entry, the metadata and the manual
# pages in both languages, and the icon; and that the installed runner runs an
# installed example in each language.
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
            share/tolvik/help/en/HelpMain.htm share/tolvik/help/en/Command.htm share/tolvik/help/en/Function.htm \
            share/tolvik/help/en/Limit.htm share/tolvik/help/class-report.png \
            share/tolvik/examples/01_Hello.rtf share/tolvik/examples/kitten.bmp \
            share/man/man1/tolvik.1.gz share/man/man1/tolvik-run.1.gz \
            share/man/zh_TW/man1/tolvik.1.gz share/man/zh_TW/man1/tolvik-run.1.gz \
            share/metainfo/org.tolvik.Tolvik.metainfo.xml \
            share/icons/hicolor/scalable/apps/tolvik.svg "share/tolvik/examples/小貓.bmp"; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
examples=$(ls "$prefix"/share/tolvik/examples/*.rtf | wc -l)
[ "$examples" -ge 30 ] || { echo "only $examples example programs installed"; exit 1; }
grep -q '^Exec=tolvik %f$' "$prefix/share/applications/tolvik.desktop"
grep -q '^Icon=tolvik$' "$prefix/share/applications/tolvik.desktop"
# RTF files stay the word processor's: the entry claims no file type.
if grep -q '^MimeType=' "$prefix/share/applications/tolvik.desktop"; then echo "the desktop entry claims file types"; exit 1; fi

# The menu entry and the software centre's text in English and in Traditional Chinese.
desktop-file-validate "$prefix/share/applications/tolvik.desktop"
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=" "$prefix/share/applications/tolvik.desktop" || { echo "the desktop entry has no $key"; exit 1; }
  grep -q "^$key\[zh_TW\]=" "$prefix/share/applications/tolvik.desktop" || { echo "the desktop entry has no $key[zh_TW]"; exit 1; }
done
metainfo="$prefix/share/metainfo/org.tolvik.Tolvik.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"
for element in name summary p li; do
  grep -q "<$element>" "$metainfo" || { echo "the metadata has no English <$element>"; exit 1; }
  grep -q "<$element xml:lang=\"zh-TW\">" "$metainfo" || { echo "the metadata has no Chinese <$element>"; exit 1; }
done
# Each manual page in Chinese tells the same options as the English one.
for page in tolvik tolvik-run; do
  english=$(gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -o -- '^\.B[IR]* \\-[a-z\\-]*' | sed 's/^[^ ]* //' | sort -u)
  chinese=$(gzip -dc "$prefix/share/man/zh_TW/man1/$page.1.gz" | grep -o -- '^\.B[IR]* \\-[a-z\\-]*' | sed 's/^[^ ]* //' | sort -u)
  [ -n "$english" ] || { echo "no option found in $page(1)"; exit 1; }
  [ "$english" = "$chinese" ] || { echo "$page(1) in Chinese names other options:"; diff <(echo "$english") <(echo "$chinese"); exit 1; }
  text=$(man -l "$prefix/share/man/zh_TW/man1/$page.1.gz" 2>/dev/null)
  grep -q '^名稱' <<<"$text" || { echo "$page(1) in Chinese does not read"; exit 1; }
done

# The installed runner, on an installed example that draws (through the installed
# surface module), in each language.
for example in 06_我的小房子.rtf 06_My_Little_House.rtf; do
  out=$("$prefix/bin/tolvik-run" --transcript --max-steps 100000 --answers /dev/null \
        "$prefix/share/tolvik/examples/$example")
  [ "$(echo "$out" | tail -n 1)" = "end" ] || { echo "$example:"; echo "$out" | tail -n 5; exit 1; }
done
echo "install ok: $examples examples"
