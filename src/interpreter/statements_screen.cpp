// The statements of the screen: drawing, text, pictures and media, keeping and
// bringing back the picture, refreshing and the mouse read-out. Each reads its
// arguments from the shared slots and sets the canvas state in the order the
// language has always set it, so that a bad argument leaves the state changed up
// to that point.
#include "interpreter/colors.h"
#include "interpreter/host.h"
#include "interpreter/interpreter.h"
#include "interpreter/numbers.h"
#include "interpreter/paths.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

struct Box {
    int x1, y1, x2, y2;
};

Box readBox(const ArgumentArray& args) {
    return {toInteger(args[0]), toInteger(args[1]), toInteger(args[2]), toInteger(args[3])};
}

// The pen of 畫線, 畫圓 and 畫方: the colour of one slot and the width of another,
// 1 when that slot is empty; a negative width leaves the pen as it was.
void setPen(Screen& screen, ArgumentArray& args, size_t colorSlot, size_t widthSlot, Evaluator& eval) {
    if (args[widthSlot].empty()) args.set(widthSlot, "1");
    screen.setPenColor(colorValue(args[colorSlot], eval));
    int width = toInteger(args[widthSlot]);
    if (width >= 0) screen.setPenWidth(width);
}

}  // namespace

// 背景顏色 / BackGround
void Interpreter::runBackground(std::string_view rest) {
    Screen& screen = host_.screen();
    eval_.splitArguments(trim(rest));
    unsigned color = colorValue(process_.args[0], eval_);
    screen.setPenColor(color);
    screen.setBrushColor(color);
    screen.rectangle(0, 0, screen.width(), screen.height());
}

// 畫線 / Line
void Interpreter::runLine(std::string_view rest) {
    Screen& screen = host_.screen();
    ArgumentArray& args = process_.args;
    eval_.splitArguments(rest);
    setPen(screen, args, 4, 5, eval_);
    Box b = readBox(args);
    screen.line(b.x1, b.y1, b.x2, b.y2);
}

// 畫圓 and 畫方: a figure in the box of slots 0 to 3, outlined with the pen of
// slots 4 and 6 and filled with the brush of slot 5.
void Interpreter::drawFigure(std::string_view rest, bool ellipse) {
    Screen& screen = host_.screen();
    ArgumentArray& args = process_.args;
    eval_.splitArguments(rest);
    setPen(screen, args, 4, 6, eval_);
    screen.setBrushColor(colorValue(args[5], eval_));
    Box b = readBox(args);
    if (ellipse)
        screen.ellipse(b.x1, b.y1, b.x2, b.y2);
    else
        screen.rectangle(b.x1, b.y1, b.x2, b.y2);
}

// 畫圓 / Circle
void Interpreter::runCircle(std::string_view rest) {
    drawFigure(rest, true);
}

// 畫方 / Rect
void Interpreter::runRect(std::string_view rest) {
    drawFigure(rest, false);
}

// 填色 / Paint
void Interpreter::runPaint(std::string_view rest) {
    Screen& screen = host_.screen();
    ArgumentArray& args = process_.args;
    eval_.splitArguments(rest);
    screen.setBrushColor(colorValue(args[2], eval_));
    int x = toInteger(args[0]);
    int y = toInteger(args[1]);
    screen.floodFill(x, y);
}

// 設定字型 / SetFont
void Interpreter::runSetFont(std::string_view rest) {
    Screen& screen = host_.screen();
    ArgumentArray& args = process_.args;
    for (size_t slot = 3; slot <= 6; ++slot) args.clearSlot(slot);
    eval_.splitArguments(trimLeft(rest));
    FontSpec font;
    font.name = args[0];
    font.points = toInteger(args[1]);
    font.color = colorValue(args[2], eval_);
    // Each style word counts only in its own place.
    if (args[3] == kw_.bold) font.style |= static_cast<unsigned>(FontStyle::Bold);
    if (args[4] == kw_.italic) font.style |= static_cast<unsigned>(FontStyle::Italic);
    if (args[5] == kw_.underline) font.style |= static_cast<unsigned>(FontStyle::Underline);
    if (args[6] == kw_.strikeOut) font.style |= static_cast<unsigned>(FontStyle::StrikeOut);
    screen.setFont(font);
}

// 螢幕輸出 / TextOut
void Interpreter::runTextOut(std::string_view rest) {
    Screen& screen = host_.screen();
    ArgumentArray& args = process_.args;
    eval_.splitArguments(trimLeft(rest));
    int x = toInteger(args[0]);
    int y = toInteger(args[1]);
    screen.textOut(x, y, args[2]);
}

// 顯示圖形 / ShowPic
void Interpreter::runShowPicture(std::string_view rest) {
    Screen& screen = host_.screen();
    ArgumentArray& args = process_.args;
    args.clearSlot(3);
    eval_.splitArguments(trim(rest));
    // The kind comes from the last three characters, case and all.
    std::string_view ending = copyChars(args[2], charCount(args[2]) - 2, 3);
    PictureKind kind;
    if (ending == "bmp" || ending == "BMP")
        kind = PictureKind::Bitmap;
    else if (ending == "jpg" || ending == "JPG")
        kind = PictureKind::Jpeg;
    else if (ending == "gif" || ending == "GIF")
        kind = PictureKind::Gif;
    else
        return;
    std::string path = inWorkingFolder(args[2], workingFolder_);
    PictureMode mode = PictureMode::Opaque;
    if (kind == PictureKind::Bitmap) {
        args.set(2, path);
        if (args[3] == kw_.transparent) mode = PictureMode::Transparent;
    } else if (kind == PictureKind::Gif) {
        mode = args[3] == kw_.still ? PictureMode::StillGif : PictureMode::AnimatedGif;
    }
    screen.loadPicture(kind, mode, path);
    int x = toInteger(args[0]);
    int y = toInteger(args[1]);
    screen.placePicture(x, y);
}

// 播放媒體 / PlayMedia
void Interpreter::runPlayMedia(std::string_view rest) {
    // The quoted name is taken as written: its first and last characters go.
    std::string_view name = trim(rest);
    std::string unquoted = deleteChars(deleteChars(name, 1, 1), charCount(name) - 1, 1);
    host_.playMedia(inWorkingFolder(unquoted, workingFolder_));
}

// 更新畫面 / Refresh
void Interpreter::runRefresh(std::string_view) {
    host_.refreshScreen();
}

// 顯示滑鼠座標 / ShowMousePos
void Interpreter::runShowMousePos(std::string_view) {
    host_.showMouseCoordinates();
}

// 儲存畫面 / SaveBG
void Interpreter::runSaveScreen(std::string_view) {
    host_.screen().saveScreen();
}

// 載入畫面 / LoadBG
void Interpreter::runLoadScreen(std::string_view) {
    host_.screen().loadScreen();
}

}  // namespace tolvik
