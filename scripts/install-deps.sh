#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev            # the fuzz targets (libFuzzer, sanitizers)
  llvm libc6-dbg                      # the sanitizers name the C library's frames, so that the
                                      # suppressions of tests/sanitizers/lsan.supp match
  libgtest-dev libgmock-dev libbenchmark-dev
  python3                             # the end-to-end test harness
  pandoc                              # a second RTF reader and writer for the RTF tests
  qt6-base-dev qt6-qpa-plugins libgl-dev   # the run window and the drawing surface (Qt 6)
  qt6-translations-l10n               # Qt's own dialogs in Chinese
  qt6-tools-dev qt6-l10n-tools        # lupdate and lrelease: the interface in English (translations/)
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good   # 播放媒體: WAV, MP3, AVI
  gstreamer1.0-plugins-bad gstreamer1.0-libav gstreamer1.0-alsa fluid-soundfont-gm  # MIDI (fluidsynth), MP4
  xvfb xauth                          # screenshots and window benchmarks under a virtual display
  libfreetype-dev                     # the run's text, drawn from the font files below
  zlib1g-dev                          # tolvik-run --class reads the pixels of the runs' pictures
  fonts-arphic-ukai fonts-arphic-uming   # the Kai and Ming faces
  fonts-liberation2 fonts-dejavu-core     # sans, serif and typewriter faces with the widths of the Windows ones
  dpkg-dev desktop-file-utils appstream lintian   # the Debian package: shlibdeps, its checks
  man-db                              # the install test reads the manual pages in both languages
  x11-utils strace                    # the package test watches the installed editor start
  openbox xdotool imagemagick         # field tests: a real window manager, driven, screenshots
  poppler-utils                       # pdftotext: the printing tests read the printed PDF back
  libfaketime                         # compare_builds.py runs two builds on one frozen clock
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
