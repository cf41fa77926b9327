/*
 * Turns the store's current trouble into a sentence and paints it as a red strip in immediate
 * mode. DrawSaveNotice asks the store afresh at each call, so the strip follows the trouble as it
 * comes and goes.
 */
#include "state/save_notice.h"

#include <algorithm>

#include "platform/text/text.h"
#include "state/virtual_canvas.h"

namespace rl {

std::string_view SaveNoticeText(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::None:
            return "";
        case StoreTrouble::Unwritable:
            return Text(Txt::kNotSavedFolder);
        case StoreTrouble::NotOurs:
            return Text(Txt::kNotSavedOtherProgram);
        case StoreTrouble::OtherCopy:
            return Text(Txt::kNotSavedRunning);
        case StoreTrouble::Newer:
            return Text(Txt::kNotSavedNewer);
        case StoreTrouble::DiskRefuses:
            return Text(Txt::kDiskFull);
    }
    // Reached only by a value with no case above; the empty text makes DrawSaveNotice draw
    // nothing.
    return "";
}

void DrawSaveNotice() {
    const std::string_view text = SaveNoticeText(Prefs::Current().trouble());
    if (text.empty()) return;
    // Built once, at the first call that has something to show, then reused.
    static const GuiStyle style = [] {
        GuiStyle s = Gui::DefaultBox();
        s.normal.background = nullptr;
        s.backgroundColor = {0.45f, 0.05f, 0.04f, 0.85f};
        s.normal.textColor = {1, 0.93f, 0.85f, 1};
        s.fontSize = 18;
        s.fontStyle = FontStyle::Bold;
        s.alignment = TextAnchor::MiddleCenter;
        return s;
    }();
    // Drawn at one scale both ways, as wide as the screen whatever its shape.
    const float scale = std::min(Screen::width() / kCanvasWidth, Screen::height() / kCanvasHeight);
    // Matrix and depth are shared GUI state, so both are put back below for whatever is drawn
    // next.
    const Mat4 matrix = Gui::matrix();
    const int depth = Gui::depth();
    Gui::SetMatrix(glm::scale(Mat4(1.f), Vec3(scale, scale, 1.f)));
    Gui::SetDepth(-100);  // over everything else of the screen
    // Dividing by the scale cancels the matrix: at scale 0.5 an 800 pixel screen gives a box 1600
    // units wide, drawn 800 pixels wide.
    Gui::Box({0, 0, Screen::width() / scale, 32}, text, style);
    Gui::SetDepth(depth);
    Gui::SetMatrix(matrix);
}

}  // namespace rl
