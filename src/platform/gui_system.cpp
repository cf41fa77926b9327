#include "platform/gui_system.h"

#include "platform/advert_screen.h"
#include "platform/device.h"
#include "platform/gui_font.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/screen_elements.h"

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
    Paint(pass);
}

void GuiSystem::SceneUnloading() {
    ctx_.hot.clear();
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
    pass();

    GuiDrawList& list = Gui::FrameDrawList();
    list.Clear();
    const Input& input = rt_.Get<Input>();
    // Screen pictures and texts lie under the scripts' GUI; adverts, notices and the busy spinner
    // cover everything.
    if (!rt_.held()) rt_.Get<ScreenLayer>().Paint(list, input.screenHeight(), ctx_.frame);
    for (auto& [depth, layer] : ctx_.layers) GuiPaint::Append(list, layer);
    PaintDevice(list);
}

}  // namespace rl
