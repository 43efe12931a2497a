#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root (no root rights:
# dpkg-deb -x) and checks it as a school's machine would use it: what it holds and
# depends on, its desktop entry, metadata and manual pages, the tool bar's icons
# beside the installed application icon, the installed runner on an installed
# example, and the installed editor on a virtual display up to its main window,
# finding its examples, help pages and translations from the installed paths.
#   check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
editor=""
trap '[ -n "$editor" ] && kill "$editor" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "package: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/out/tolvik_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# Its dependencies: the Qt libraries found from the binaries, and the pieces no
# binary links.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6multimedia6 libc6 libfreetype6 qt6-translations-l10n \
              fonts-arphic-ukai fonts-arphic-uming fonts-liberation2 fonts-dejavu-core \
              gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav fluid-soundfont-gm; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "does not depend on $needed"
done
# The run's text is drawn only from the faces above: no other font package is asked for.
for unwanted in fonts-liberation fonts-noto-cjk; do
  [[ ", $depends," == *", $unwanted"[\ ,]* ]] && fail "depends on $unwanted, whose faces the text never uses"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for file in bin/tolvik bin/tolvik-run lib/tolvik/tolvik-surface.so lib/tolvik/tolvik-run-window \
            share/tolvik/help/HelpMain.htm share/tolvik/help/help.css "share/tolvik/examples/06_我的小房子.rtf" \
            share/applications/tolvik.desktop share/metainfo/org.tolvik.Tolvik.metainfo.xml \
            share/icons/hicolor/scalable/apps/tolvik.svg share/icons/hicolor/48x48/apps/tolvik.png \
            share/icons/hicolor/256x256/apps/tolvik.png share/man/man1/tolvik.1.gz share/man/man1/tolvik-run.1.gz \
            share/man/zh_TW/man1/tolvik.1.gz share/man/zh_TW/man1/tolvik-run.1.gz \
            share/tolvik/help/en/HelpMain.htm share/tolvik/examples/01_Hello.rtf \
            share/doc/tolvik/copyright share/doc/tolvik/changelog.gz; do
  [ -e "$usr/$file" ] || fail "missing: /usr/$file"
done
desktop-file-validate "$usr/share/applications/tolvik.desktop"
# The entry opens a file it is given ("open with"), but claims no file type: every
# RTF file on the machine would offer to open in Tolvik.
grep -q '^Exec=tolvik %f$' "$usr/share/applications/tolvik.desktop" || fail "the desktop entry opens no file"
! grep -q '^MimeType=' "$usr/share/applications/tolvik.desktop" || fail "the desktop entry claims file types"
appstreamcli validate --no-net "$usr/share/metainfo/org.tolvik.Tolvik.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$usr/share/metainfo/org.tolvik.Tolvik.metainfo.xml"
# Every option of the runner is in its manual page.
manual=$(gzip -dc "$usr/share/man/man1/tolvik-run.1.gz" | sed 's/\\-/-/g')
for option in $("$usr/bin/tolvik-run" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -qF -- "$option" <<<"$manual" || fail "tolvik-run(1) does not mention $option"
done

# The editor's manual page is the one written for it, every menu item in it (the
# editor's tests compare that page with the menus).
source=$(cd "$(dirname "$0")/../.." && pwd)
diff <(gzip -dc "$usr/share/man/man1/tolvik.1.gz") <(sed "s/@PROJECT_VERSION@/$version/" "$source/data/man/tolvik.1") \
  >/dev/null || fail "tolvik(1) is not data/man/tolvik.1"

# With the installed icons in the icon theme, the tool bar still shows its own
# pictures: the theme gives the application's icon for names it lacks that begin
# with "tolvik-".
TOLVIK_INSTALLED_ICONS="$usr/share/icons" QT_QPA_PLATFORM=offscreen "$build/bin/editor_test_tool_icons" \
  >"$work/icons.log" 2>&1 || { cat "$work/icons.log"; fail "a tool bar button shows the installed application icon"; }

# The installed runner: its version, and an installed example that draws.
[ "$("$usr/bin/tolvik-run" --version)" = "tolvik-run $version" ] || fail "tolvik-run --version is wrong"
out=$("$usr/bin/tolvik-run" --transcript --max-steps 100000 --answers /dev/null \
      "$usr/share/tolvik/examples/06_我的小房子.rtf")
[ "$(tail -n 1 <<<"$out")" = "end" ] || { tail -n 5 <<<"$out"; fail "the installed runner did not finish the example"; }

# The installed editor on a virtual display, in a home of its own, watched for the
# files it opens and looks at.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
# Where tracing is not allowed (a container without ptrace), the editor runs
# untraced and only its window and working folder are checked.
watch=""
if strace -f -qq -o /dev/null true 2>/dev/null; then
  watch="strace -f -qq -e trace=openat,newfstatat,statx,stat -o $work/trace"
else
  echo "package: strace cannot trace here; the file checks are left out"
fi
cat >"$work/start_editor.sh" <<SCRIPT
$watch "$usr/bin/tolvik" &
for _ in \$(seq 120); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Tolvik -- ' && { kill \$!; exit 0; }
  sleep 0.5
done
kill \$!
exit 1
SCRIPT
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/start_editor.sh" || fail "the installed editor showed no main window"
# Its working folder holds a copy of the installed examples; it loaded Qt's
# Chinese dialogs, and found its help pages in the installed folder.
ls "$HOME"/Documents/Tolvik/*.rtf >/dev/null 2>&1 || fail "the installed editor copied no examples to its working folder"
if [ -n "$watch" ]; then
  grep -q 'qtbase_zh_TW.qm.* = [0-9]' "$work/trace" || fail "the installed editor did not load Qt's translations"
  grep -q "\"$usr/share/tolvik/help\".* = 0" "$work/trace" || fail "the installed editor did not find its help pages"
fi
echo "package ok"
