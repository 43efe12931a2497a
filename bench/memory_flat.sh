#!/usr/bin/env bash
# (Every comma separates arguments, also inside a call's brackets: the
# computed arguments are worked out on lines of their own.)
#
# Whether a long run keeps its memory flat: a program that loads pictures, draws,
# keeps and brings back blocks and saves the screen to a file in a loop, run
# headless with a surface, at two lengths (ITERATIONS, default 100000, and a
# tenth of it). Prints the peak resident memory of each run; a run ten times as
# long should peak at about the same size. Not a test: it takes minutes.
#
#     bench/memory_flat.sh [TOLVIK_RUN] [ITERATIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
runner="${1:-build/bin/tolvik-run}"
iterations="${2:-100000}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp examples/小貓.bmp examples/風景.jpg examples/彩虹.gif "$folder/"

# The loop, written for a given number of passes.
write_program() {
  cat >"$folder/loop.tlv" <<PROGRAM
從 i = 1 到 $1
甲 = 取餘數(i, 300)
乙 = 取餘數(i, 200)
丙 = 取餘數(i, 40) + 8
顯示圖形 甲, 10, "小貓.bmp"
顯示圖形 20, 乙, "風景.jpg"
顯示圖形 40, 40, "彩虹.gif", "靜止"
畫線 0, 0, 甲, 479, "紅色", 3
畫圓 10, 10, 200, 150, "藍色", "黃色", 2
填色 100, 80, "綠色"
設定字型 "標楷體", 丙, "黑色"
螢幕輸出 10, 400, "第" + (i) + "次"
儲存區塊(0, 0, 99, 99, 1)
取回區塊(200, 200, 1)
存成檔案(0, 0, 199, 199, "畫面.bmp")
下一個
PROGRAM
}

for passes in $((iterations / 10)) "$iterations"; do
  write_program "$passes"
  /usr/bin/time -f "%M" -o "$folder/peak" "$runner" --surface "$folder/surface.png" --workdir "$folder" \
    "$folder/loop.tlv" </dev/null >/dev/null
  echo "$passes passes: peak resident memory $(cat "$folder/peak") KB"
done
