#include "platform/gui/gui_system.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/gui/gui_font.h"
#include "platform/gui/screen_elements.h"
#include "platform/input/input.h"
#include "platform/services/advert_screen.h"
#include "platform/services/device.h"

namespace rl {

namespace {

// Makes a context the one the Gui calls see, for the length of a scope.
class ActiveContext {
public:
    explicit ActiveContext(GuiContext& c) { SetActiveGuiContext(&c); }
    ~ActiveContext() { SetActiveGuiContext(nullptr); }
    ActiveContext(const ActiveContext&) = delete;
    ActiveContext& operator=(const ActiveContext&) = delete;
};

GuiEventType EventTypeOf(PointerEvent::Type t) {
    switch (t) {
        case PointerEvent::Type::Down:
            return GuiEventType::MouseDown;
        case PointerEvent::Type::Up:
            return GuiEventType::MouseUp;
        default:
            return GuiEventType::MouseDrag;
    }
}

// The pointer a gamepad's A presses with; no finger or script uses it.
constexpr int kPadFinger = -100;

}  // namespace

GuiSystem& GuiSystem::Install(Runtime& rt) {
    GuiSystem& gui = rt.Install(std::make_unique<GuiSystem>(rt));
    rt.SetGuiDriver([&gui](const std::function<void()>& pass) { gui.Drive(pass); });
    return gui;
}

void GuiSystem::Drive(const std::function<void()>& pass) {
    Input& input = rt_.Get<Input>();
    ScreenLayer& screen = rt_.Get<ScreenLayer>();
    ctx_.frame = rt_.time().frameCount;
    ActiveContext active(ctx_);

    // A copy: a script may feed input from its GUI code, which must not move the list under us. A run
    // of moves of one finger is one drag to the GUI: only where it ended matters, and a fast mouse
    // would otherwise cost a GUI pass per motion report.
    // Without a pad the focus costs nothing and changes nothing.
    const bool padPress =
        (input.padCount() > 0 || focus_.revealed()) && focus_.Step(input, Targets(), rt_.time().unscaledTime);
    // Fingers the game lost when it went out of view are cancelled, not lifted: they press nothing.
    if (input.leftView()) ctx_.hot.clear();
    std::vector<PointerEvent> events;
    for (const PointerEvent& e : input.pointerEvents()) {
        if (e.type == PointerEvent::Type::Drag && !events.empty() &&
            events.back().type == PointerEvent::Type::Drag && events.back().finger == e.finger)
            events.back() = e;
        else
            events.push_back(e);
    }
    for (const PointerEvent& e : events) {
        if (e.type != PointerEvent::Type::Up) ctx_.fingers[e.finger] = e.position;
        // The scene's screen pictures (fire button, look pad) stand still with the rest of a held scene.
        if (!rt_.held()) screen.Pointer(e, input.screenHeight());
        ctx_.BeginPass(EventTypeOf(e.type), e.finger, e.position, true);
        pass();
        if (e.type == PointerEvent::Type::Down) {
            if (ctx_.claim)
                ctx_.hot[e.finger] = ctx_.claim->id;
            else
                ctx_.hot.erase(e.finger);
        } else if (e.type == PointerEvent::Type::Up) {
            ctx_.hot.erase(e.finger);
            ctx_.fingers.erase(e.finger);
        }
    }
    if (padPress) PressFocused(pass);
    Paint(pass);
}

std::vector<FocusTarget> GuiSystem::Targets() const {
    std::vector<FocusTarget> out;
    for (const auto& [drawn, id] : painted_) out.push_back({drawn, id, {}});
    const Input& input = rt_.Get<Input>();
    const Vec2 screen{static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
    if (rt_.held()) return out;  // the scene's picture buttons stand still with it
    for (ScreenPicture* p : rt_.Get<ScreenLayer>().PictureButtons()) {
        const Rect& in = p->pixelInset;
        Rect at{in.x, screen.y - in.y - in.height, in.width, in.height};
        // Where the picture shows, as the screen layer paints it.
        if (p->texture)
            at = GuiPaint::UprightOnScreen(
                at, {static_cast<float>(p->texture->width()), static_cast<float>(p->texture->height())},
                screen);
        out.push_back({at, std::nullopt, p});
    }
    return out;
}

// A's press is a tap on the focused button alone: a GUI button takes it whatever lies over it, a
// picture button hears it as a finger would.
void GuiSystem::PressFocused(const std::function<void()>& pass) {
    const FocusTarget target = *focus_.focus();
    const Vec2 at{target.screenRect.x + target.screenRect.width / 2,
                  target.screenRect.y + target.screenRect.height / 2};
    if (!target.button) {
        ScreenLayer& screen = rt_.Get<ScreenLayer>();
        const int h = rt_.Get<Input>().screenHeight();
        screen.Pointer({PointerEvent::Type::Down, kPadFinger, at}, h);
        screen.Pointer({PointerEvent::Type::Up, kPadFinger, at}, h);
        return;
    }
    ctx_.BeginPass(GuiEventType::MouseDown, kPadFinger, at, true);
    pass();
    ctx_.hot[kPadFinger] = *target.button;
    ctx_.BeginPass(GuiEventType::MouseUp, kPadFinger, at, true);
    pass();
    ctx_.hot.erase(kPadFinger);
}

void GuiSystem::SceneUnloading() {
    ctx_.hot.clear();
    painted_.clear();
    focus_.Forget();
    // The load comes after this frame's paint pass; only what the device shows (an advert, a notice,
    // the busy spinner), which is not the scene's, stays on screen until the new scene paints.
    GuiDrawList& list = Gui::FrameDrawList();
    list.Clear();
    PaintDevice(list);
}

void GuiSystem::PaintDevice(GuiDrawList& list) const {
    const Input& input = rt_.Get<Input>();
    const int w = input.screenWidth(), h = input.screenHeight();
    if (const AdvertScreen* adverts = rt_.TryGet<AdvertScreen>()) adverts->Paint(list, w, h, ctx_.frame);
    if (const Device* device = rt_.TryGet<Device>()) {
        device->PaintNotice(list, w, h, ctx_.frame);
        device->PaintSpinner(list, w, h, static_cast<float>(rt_.time().unscaledTime));
    }
}

void GuiSystem::Paint(const std::function<void()>& pass) {
    GuiFonts::DropUnusedAtlases(ctx_.frame);
    for (auto& [depth, layer] : ctx_.layers) layer.Clear();
    const Vec2 pointer = ctx_.fingers.empty() ? Vec2(-1e9f) : ctx_.fingers.begin()->second;
    ctx_.BeginPass(GuiEventType::Repaint, ctx_.fingers.empty() ? 0 : ctx_.fingers.begin()->first, pointer,
                   false);
    ctx_.focused.reset();
    if (focus_.shown()) ctx_.focused = focus_.focus()->button;
    pass();
    painted_.clear();
    const bool padInUse = rt_.Get<Input>().padCount() > 0 || focus_.revealed();
    for (size_t i = 0; padInUse && i < ctx_.buttonsThisPass.size() && i < ctx_.buttonsDrawn.size(); ++i) {
        const Rect r = ctx_.buttonsThisPass[i];
        const auto before = ctx_.buttonsThisPass.begin() + static_cast<long>(i);
        painted_.push_back({ctx_.buttonsDrawn[i],
                            {r, static_cast<int>(std::count(ctx_.buttonsThisPass.begin(), before, r))}});
    }
    if (focus_.revealed()) focus_.Resolve(Targets());

    GuiDrawList& list = Gui::FrameDrawList();
    list.Clear();
    const Input& input = rt_.Get<Input>();
    // Screen pictures and texts lie under the scripts' GUI; adverts, notices and the busy spinner
    // cover everything.
    if (!rt_.held()) rt_.Get<ScreenLayer>().Paint(list, input.screenHeight(), ctx_.frame);
    for (auto& [depth, layer] : ctx_.layers) GuiPaint::Append(list, layer);
    focus_.Paint(list, {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())});
    PaintDevice(list);
}

}  // namespace rl
