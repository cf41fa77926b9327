/*
 * Keeps the enabled screen pictures and texts, paints them, and turns pointer events into mouse
 * messages for the objects under the fingers. The components enter and leave the ScreenLayer
 * through OnEnable and OnDisable, and the layer sorts them afresh whenever it paints or looks for
 * a picture. Pointer remembers which picture each finger is on, and compares that with the new
 * position to decide on enter and exit. Stored positions count up from the bottom of the screen,
 * while events and draw lists count down from the top, so y is flipped on the way in and out.
 */
#include "platform/gui/screen_elements.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/gui/gui_context.h"

namespace rl {

namespace {

template <class T>
void EraseRef(std::vector<Ref<T>>& v, const T* item) {
    // Empty refs are swept out along with the item.
    std::erase_if(v, [&](const Ref<T>& r) { return !r || r.get() == item; });
}

// The sort is stable and Add appends, so among equal z the later enabled element comes last and
// lies on top. The result holds plain pointers and is meant for use at once, not for keeping.
template <class T>
std::vector<T*> Ordered(std::vector<Ref<T>>& v) {
    std::erase_if(v, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    for (auto& r : v)
        if (r->isActiveAndEnabled()) out.push_back(r.get());
    std::stable_sort(out.begin(), out.end(),
                     [](T* a, T* b) { return a->transform().position().z < b->transform().position().z; });
    return out;
}

// Each enabled component of the object hears the message (a removed object hears nothing more).
template <class Fn>
void Tell(GameObject& obj, Fn fn) {
    // The handlers run from a copy, because one that adds a component would disturb a walk over
    // the live list.
    std::vector<Component*> targets;
    for (auto& c : obj.components()) targets.push_back(c.get());
    const std::weak_ptr<void> alive = obj.lifetime();
    for (Component* c : targets) {
        if (alive.expired()) return;
        // Asked just before each call, so a component switched off by an earlier handler is passed
        // over.
        if (c->isActiveAndEnabled()) fn(*c);
    }
}

}  // namespace

void ScreenPicture::OnEnable() {
    gameObject().runtime().Get<ScreenLayer>().Add(*this);
}
void ScreenPicture::OnDisable() {
    // The layer may be absent here, in which case there is no list to leave.
    if (auto* layer = gameObject().runtime().TryGet<ScreenLayer>()) layer->Remove(*this);
}
void ScreenText::OnEnable() {
    gameObject().runtime().Get<ScreenLayer>().Add(*this);
}
void ScreenText::OnDisable() {
    if (auto* layer = gameObject().runtime().TryGet<ScreenLayer>()) layer->Remove(*this);
}

void ScreenLayer::Add(ScreenPicture& p) {
    // Erasing first keeps one entry per picture and moves one that is added again to the end, on
    // top of its equals in z.
    EraseRef(pictures_, &p);
    pictures_.emplace_back(p);
}
void ScreenLayer::Remove(ScreenPicture& p) {
    // A finger's entry in under_ is left alone here; it changes with that finger's next event in
    // Pointer.
    EraseRef(pictures_, &p);
}
void ScreenLayer::Add(ScreenText& t) {
    EraseRef(texts_, &t);
    texts_.emplace_back(t);
}
void ScreenLayer::Remove(ScreenText& t) {
    EraseRef(texts_, &t);
}

std::vector<ScreenPicture*> ScreenLayer::Pictures() {
    return Ordered(pictures_);
}

std::vector<ScreenPicture*> ScreenLayer::PictureButtons() {
    auto shown = Pictures();
    std::erase_if(shown, [](const ScreenPicture* p) { return !p->button; });
    return shown;
}

ScreenPicture* ScreenLayer::PictureAt(Vec2 p) {
    const auto shown = Pictures();
    // The list runs bottom first, so the search goes backwards and the first hit is the topmost.
    // The test uses the whole pixelInset, and a picture without a texture can be hit too.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->HitTest(p)) return *it;
    return nullptr;
}

ScreenPicture* ScreenLayer::PictureUnder(int finger) const {
    for (const auto& [f, picture] : under_)
        if (f == finger) return picture.get();
    return nullptr;
}

// Enter and exit count per picture, not per finger: a second finger on the same picture sends no
// second enter, and exit waits until the last one leaves. Sliding from one picture to another
// sends exit to the first, then enter to the second.
void ScreenLayer::Pointer(const PointerEvent& e, int screenHeight) {
    auto underAny = [&](const ScreenPicture* p) {
        return std::any_of(under_.begin(), under_.end(), [&](const auto& u) { return u.second.get() == p; });
    };
    auto slot =
        std::find_if(under_.begin(), under_.end(), [&](const auto& u) { return u.first == e.finger; });
    // Copied out before the erase, which ends the slot's life.
    Ref<ScreenPicture> before = slot != under_.end() ? slot->second : Ref<ScreenPicture>();
    if (slot != under_.end()) under_.erase(slot);

    // Stays empty for Up, so lifting a finger leaves its picture just as sliding off it does.
    Ref<ScreenPicture> now;
    if (e.type != PointerEvent::Type::Up)
        now = PictureAt({e.position.x, static_cast<float>(screenHeight) - e.position.y});
    // under_ is up to date before any handler runs, so a handler that asks PictureUnder gets the
    // new state.
    if (now) under_.emplace_back(e.finger, now);

    if (before && before != now && !underAny(before.get()))
        Tell(before->gameObject(), [](Component& c) { c.OnMouseExit(); });
    // The finger's own entry is already in the list, so a count of 1 means no other finger was
    // there before it.
    if (now && now != before &&
        std::count_if(under_.begin(), under_.end(), [&](const auto& u) { return u.second == now; }) == 1)
        Tell(now->gameObject(), [](Component& c) { c.OnMouseEnter(); });
    // Sent after enter, and for each finger that goes down, even when another already rests on the
    // picture.
    if (now && e.type == PointerEvent::Type::Down)
        Tell(now->gameObject(), [](Component& c) { c.OnMouseDown(); });
}

void ScreenLayer::Paint(GuiDrawList& list, int screenHeight, long frame) {
    const Mat4 identity(1);
    const float h = static_cast<float>(screenHeight);
    // Pictures are drawn before the texts, so a text covers a picture whatever their z.
    for (ScreenPicture* p : Pictures()) {
        if (!p->texture) continue;
        const Rect& in = p->pixelInset;
        // The picture keeps its own proportions inside its place, which a screen that is not 4:3
        // stretches; a full-screen picture still covers the screen.
        const Rect at = GuiPaint::UprightOnScreen(
            {in.x, h - in.y - in.height, in.width, in.height},
            {static_cast<float>(p->texture->width()), static_cast<float>(p->texture->height())},
            {static_cast<float>(Screen::width()), h});
        GuiPaint::Quad(list, identity, at, p->texture.get(), {0, 0}, {1, 1}, GuiPaint::Tinted(p->color, {}));
    }
    for (ScreenText* t : Ordered(texts_)) {
        const GuiPaint::TextStyle style{t->fontSize, t->fontStyle, t->anchor, false};
        // A rectangle of no size at the anchor point: the alignment then places the text around it.
        GuiPaint::Text(list, identity, {t->position.x, h - t->position.y, 0, 0}, t->text, style,
                       GuiPaint::Tinted(t->color, {}), frame);
    }
}

}  // namespace rl
