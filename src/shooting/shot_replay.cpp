/*
 * Play and Save both hand a finished recording to Begin, which notes how the cameras, the target's
 * tree and its clips stand, takes the hold and shows step 0. HeldStep then moves the replay on, by
 * its clock or, while saving, through SaveStep, and both pose the scene through Apply. Stop puts
 * back what Begin noted and releases the hold. recording_ doubles as the playing flag, so the held
 * calls do nothing once it is reset.
 */
#include "shooting/shot_replay.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/input/input.h"
#include "platform/render/frame_capture.h"
#include "platform/render/render.h"
#include "platform/services/device.h"
#include "platform/services/pictures_folder.h"
#include "platform/text/text.h"
#include "shooting/shot_recorder.h"

namespace rl {

namespace {

void Put(Transform& t, const LocalPose& p) {
    t.localPosition = p.position;
    t.localRotation = p.rotation;
}

// Pairs transforms with poses by index, so both lists must be in the same order. When the counts
// differ nothing moves at all, not even the parts both lists have.
void PutAll(const std::vector<Transform*>& transforms, const std::vector<LocalPose>& poses) {
    if (poses.size() != transforms.size()) return;  // the tree changed since: leave it
    for (size_t i = 0; i < poses.size(); ++i) Put(*transforms[i], poses[i]);
}

}  // namespace

std::string ShotReplay::FolderName(std::time_t when, std::string_view animal, std::string_view level) {
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    // Dashes part the hours, minutes and seconds because some file systems refuse colons in names.
    std::strftime(date, sizeof date, "%Y-%m-%d %H-%M-%S", &local);
    std::string name = "Ridgeline replay " + std::string(date);
    if (!animal.empty()) name += " " + std::string(animal);
    if (!level.empty()) name += " " + std::string(level);
    return SafeFileName(name);
}

bool ShotReplay::HasReplay() const {
    const ShotRecorder* rec = GetComponent<ShotRecorder>();
    // The steps must not be empty: Begin shows step 0 at once and HeldGui divides by their number.
    return !playing() && rec && rec->last() && !rec->last()->steps.empty();
}

bool ShotReplay::Recorded(size_t kill) const {
    const ShotRecorder* rec = GetComponent<ShotRecorder>();
    return rec && rec->last() && !rec->last()->steps.empty() && rec->last()->kill == kill;
}

bool ShotReplay::Recording() const {
    const ShotRecorder* rec = GetComponent<ShotRecorder>();
    return rec && rec->recording();
}

bool ShotReplay::CanSave() const {
    const FrameCapture* capture = World().TryGet<FrameCapture>();
    return capture && capture->available();
}

bool ShotReplay::Play() {
    if (!HasReplay()) return false;
    saving_ = false;
    Begin(GetComponent<ShotRecorder>()->last());
    return true;
}

bool ShotReplay::Save() {
    if (!HasReplay()) return false;
    if (!CanSave()) {
        Report(std::string(Text(Txt::kReplayNeedsWindow)));
        return false;
    }
    const std::shared_ptr<const ShotRecording> rec = GetComponent<ShotRecorder>()->last();
    std::string error;
    // The folder is made before anything in the scene is touched, so a failure here returns with
    // no replay begun and nothing to put back.
    if (!MakeFreshFolder(PicturesFolder(),
                         FolderName(std::time(nullptr), rec->animal, World().activeSceneName()), folder_,
                         error)) {
        Report(Text(Txt::kReplayNotSaved, {{"reason", error}}));
        return false;
    }
    const Input& input = World().Get<Input>();
    saveWidth_ = kSaveWidth;
    // Rounding half the height and doubling it keeps the height even: a 1024 by 600 screen gives
    // 375, halved to 187.5, rounded to 188, so 376. The inner max keeps a zero width from
    // dividing.
    saveHeight_ =
        std::max(2, static_cast<int>(std::lround(kSaveWidth * static_cast<double>(input.screenHeight()) /
                                                 std::max(1, input.screenWidth()) / 2)) *
                        2);
    // Rounded up so the tail gets its picture too: 3.01 seconds at 25 a second is 75.25, so 76
    // pictures.
    saveFrames_ = std::max(1, static_cast<int>(std::ceil(rec->Seconds() * kSaveRate)));
    requested_ = written_ = 0;
    savedPictures_.clear();
    World().Get<FrameCapture>().Cancel();  // nothing of an earlier save counts for this one
    saving_ = true;
    message_.clear();
    Begin(rec);
    return true;
}

void ShotReplay::Report(std::string text) {
    message_ = std::move(text);
    Device::ShowNotice(message_, 4);
}

void ShotReplay::Begin(std::shared_ptr<const ShotRecording> rec) {
    recording_ = std::move(rec);
    step_ = 0;
    clock_ = 0;
    Camera* own = GetComponent<Camera>();
    cameras_.clear();
    for (Camera* c : World().FindObjectsOfType<Camera>()) {
        // The flag is read before the camera is switched off, so one that was already off stays
        // off after Stop.
        cameras_.push_back({c, c->enabled()});
        if (c != own) c->SetEnabled(false);
    }
    if (own) {
        ownFieldOfView_ = own->fieldOfView;
        own->SetEnabled(true);
    }
    ownPose_ = LocalPoseOf(transform());

    parts_.clear();
    chain_.clear();
    savedParts_.clear();
    animation_ = nullptr;
    // If the target is gone, the lists stay empty and the replay shows only the view and the
    // bullet.
    if (GameObject* model = recording_->model.get()) {
        parts_ = PartsOf(model->transform().root(), ShotRecorder::kMaxParts);
        chain_ = ChainOf(*model);
        // Saved in the order of parts_, since Stop pairs the two lists by index.
        for (const Transform* t : parts_) savedParts_.push_back(LocalPoseOf(*t));
        if (Animation* a = model->GetComponent<Animation>()) {
            animation_ = a;
            savedClips_ = a->SaveStates();
        }
    }

    // The bullet itself is long gone: a look-alike flies in its place.
    GameObject& stand = World().CreateObject("ReplayBullet");
    for (const BulletLook& look : recording_->bullet) {
        GameObject& part = World().CreateObject("ReplayBulletLook", &stand.transform());
        Put(part.transform(), look.pose);
        part.transform().localScale = look.scale;
        part.AddComponent<MeshRenderer>(look.mesh, look.material);
    }
    standIn_ = &stand;

    World().Hold(*this, gameObject());
    // Shows the first step right away, without waiting for a HeldStep; everything Apply overwrites
    // has been saved by now.
    Apply(0);
}

// The index must be below the number of steps; callers clamp or test what StepAt gives them.
void ShotReplay::Apply(size_t index) {
    step_ = index;
    const ReplayStep& s = recording_->steps[index];
    const ViewPose& view = recording_->ViewAt(index);
    transform().localPosition = view.position;  // the action camera stands at the top of the scene
    transform().localRotation = view.rotation;
    if (Camera* own = GetComponent<Camera>()) own->fieldOfView = view.fieldOfView;
    if (GameObject* stand = standIn_.get()) {
        Put(stand->transform(), s.bullet);
        for (MeshRenderer* r : stand->GetComponentsInChildren<MeshRenderer>(true))
            r->SetVisible(s.bulletShown);
    }
    if (!recording_->model) return;
    // The parts as recorded (before the strike: as they stood at it), the clips' pose over them,
    // then whatever was recorded exactly.
    PutAll(parts_, s.parts.empty() ? recording_->BaseParts() : s.parts);
    if (Animation* a = animation_.get()) a->ApplyPoses(s.clips);
    // The clips may have moved parts set just above, so exact poses are written again over them.
    // Before the strike there are none, and the clips' pose stands.
    if (!s.parts.empty()) PutAll(parts_, s.parts);
    // Goes last so that this step's own poses win from the root down to the model, where the base
    // parts hold those of a later moment.
    PutAll(chain_, s.chain);
}

size_t ShotReplay::StepAt(float seconds) const {
    float at = 0;
    const auto& steps = recording_->steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        at += steps[i].seconds;
        if (seconds < at) return i;
    }
    return steps.size();
}

void ShotReplay::HeldStep(float realDt) {
    if (!recording_) return;
    if (World().Get<Input>().backPressed()) return EndEarly();
    // Saving ignores realDt: its pictures are spaced by their number, however long each takes to
    // draw.
    if (saving_) return SaveStep();
    clock_ += realDt;
    const size_t next = StepAt(clock_);
    // A frame longer than a step may pass the last one by: the replay always ends on it.
    if (next >= recording_->steps.size() && step_ + 1 < recording_->steps.size())
        return Apply(recording_->steps.size() - 1);
    // Reached once the last step has been shown. Of 10 steps, a jump past the end from step 6
    // shows step 9, and the next call stops.
    if (next >= recording_->steps.size()) return Stop();
    if (next != step_) Apply(next);
}

// Requests at most one picture a call and collects results as they come, so written_ can lag
// behind requested_.
void ShotReplay::SaveStep() {
    FrameCapture& capture = World().Get<FrameCapture>();
    std::optional<std::string> failure;
    // Goes through all the results even after a failure, so that pictures written alongside it are
    // listed for removal too. The first error is the one reported.
    for (const CaptureResult& r : capture.TakeResults()) {
        if (!r.ok) {
            if (!failure) failure = r.error;
            continue;
        }
        savedPictures_.push_back(r.path);
        ++written_;
    }
    if (failure) {
        // A full disk, say: half a replay is no use, and it would keep the disk full.
        RemoveFailedSave(folder_, savedPictures_);
        savedPictures_.clear();
        Report(Text(Txt::kReplayNotSaved, {{"reason", *failure}}));
        return Stop();
    }
    if (requested_ < saveFrames_) {
        // Picture times come from the count: request 50 shows the replay at 2 seconds.
        const size_t at = StepAt(static_cast<float>(requested_) / kSaveRate);
        // StepAt returns the number of steps when the time reaches the end, as it does at 0 for a
        // recording that lasts no time.
        Apply(std::min(at, recording_->steps.size() - 1));
        char name[32];
        std::snprintf(name, sizeof name, "frame-%04d.png", requested_ + 1);
        capture.Request({(folder_ / name).string(), saveWidth_, saveHeight_});
        ++requested_;
    } else if (written_ >= saveFrames_) {
        Report(Count(Txt::kReplaySaved, written_, {{"folder", HandOverPictures(folder_)}}));
        Stop();
    }
}

void ShotReplay::HeldGui() {
    if (!recording_) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    GuiStyle style = labelstyle;
    // A style with no size of its own gets a 28th of the screen's height, at least 16: 560 pixels
    // give 20.
    if (style.fontSize <= 0) style.fontSize = std::max(16.f, h / 28);
    const float line = style.fontSize * 1.6f;
    std::string text(Text(Txt::kReplay));
    if (saving_)
        text = Text(Txt::kSavingFrames,
                    {{"done", Number(std::min(requested_, saveFrames_))}, {"total", Number(saveFrames_)}});
    Gui::Label({line, line * 0.6f, w / 2, line}, text, style);
    // How far along: a thin bar along the foot of the screen.
    const float done = static_cast<float>(step_ + 1) / static_cast<float>(recording_->steps.size());
    GuiStyle bar;
    bar.backgroundColor = {0.98f, 0.72f, 0.16f, 0.9f};  // amber: seen over snow and sky alike
    Gui::Box({0, h - 8, w * done, 8}, "", bar);
    GuiStyle hint = style;
    hint.fontSize = style.fontSize * 0.7f;
    hint.alignment = TextAnchor::UpperRight;
    Gui::Label({w / 2, line * 0.7f, w / 2 - line, line}, ReturnHint(World().Get<Input>().padCount() > 0),
               hint);
    // A tap anywhere ends it: the button covers the screen and draws nothing.
    static const GuiStyle kInvisible;
    // Stays last, because EndEarly resets recording_, which the drawing above reads.
    if (Gui::Button({0, 0, w, h}, "", kInvisible)) EndEarly();
}

void ShotReplay::EndEarly() {
    // Must come before Stop, which clears saving_.
    if (saving_) Report(Count(Txt::kReplaySaveStopped, written_, {{"folder", HandOverPictures(folder_)}}));
    Stop();
}

void ShotReplay::Stop() {
    if (!recording_) return;
    if (saving_) World().Get<FrameCapture>().Cancel();  // no picture is written after the stop
    for (const SavedCamera& c : cameras_)
        if (Camera* cam = c.camera.get()) cam->SetEnabled(c.enabled);
    cameras_.clear();
    Put(transform(), ownPose_);
    if (Camera* own = GetComponent<Camera>()) own->fieldOfView = ownFieldOfView_;
    PutAll(parts_, savedParts_);
    if (Animation* a = animation_.get()) a->RestoreStates(savedClips_);
    parts_.clear();
    chain_.clear();
    animation_ = nullptr;
    if (GameObject* stand = standIn_.get()) World().Destroy(*stand);
    standIn_ = nullptr;
    recording_.reset();
    saving_ = false;
    // Released only after the scene is back as it was, so the hunt does not resume on replay
    // poses.
    World().Release();
}

void ShotReplay::OnDestroy() {
    // Only the end of the game or of the scene removes it, and everything it moved goes too: the
    // hold alone is let go.
    if (recording_ && World().held()) World().Release();
    recording_.reset();
}

}  // namespace rl
