#pragma once
// The last-shot replay: plays the latest kill's recording back through the action camera's view,
// posing the real target and a stand-in bullet step by step while the hunt is held still, then puts
// every camera, pose and clip back as it was. "Save" plays it once more into numbered PNG pictures
// in a new dated folder of the player's pictures folder (only a window can draw them).
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/animation.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui.h"
#include "platform/text/text.h"
#include "shooting/shot_recording.h"

namespace rl {

class Camera;

class ShotReplay : public Component, public HeldFrames {
public:
    static constexpr int kSaveWidth =
        640;  // pixels across a saved picture; the height keeps the screen's shape
    static constexpr float kSaveRate = 25;  // saved pictures per second of the replay

    GuiStyle labelstyle;  // assigned in the scene

    // A kill has been recorded and nothing plays.
    bool HasReplay() const;
    // The recording kept is that of the kill at `kill` in ShotLogState::kills.
    bool Recorded(size_t kill) const;
    // A recording is being made: a shot is in flight, or the animal it killed has not come to rest.
    bool Recording() const;
    // Whether Save can draw pictures here (a window serves them; a headless run cannot).
    bool CanSave() const;
    // Plays the latest kill's recording; false when there is none.
    bool Play();
    // Plays it into pictures; false (with `message()` saying why, also on screen) when it cannot.
    bool Save();
    // Ends the replay early; the hunt resumes where it stood.
    void Stop();

    bool playing() const { return recording_ != nullptr; }
    bool saving() const { return saving_; }
    size_t step() const { return step_; }
    const ShotRecording* recording() const { return recording_.get(); }
    const std::string& message() const { return message_; }
    // The stand-in bullet while playing.
    GameObject* standIn() const { return standIn_.get(); }

    // A save's folder name, from the game's own data only: date and time, animal and level.
    static std::string FolderName(std::time_t when, std::string_view animal, std::string_view level);

    // The replay's way out, as the player holds the game.
    static std::string_view ReturnHint(bool padPlugged) {
        return Text(padPlugged ? Txt::kTapOrPadToReturn : Txt::kTapToReturn);
    }

    void HeldStep(float realDt) override;
    void HeldGui() override;
    void OnDestroy() override;

private:
    struct SavedCamera {
        Ref<Camera> camera;
        bool enabled;
    };
    void Begin(std::shared_ptr<const ShotRecording> rec);
    void EndEarly();  // the player's way out: a save cut short says how far it got
    void Apply(size_t step);
    void SaveStep();
    void Report(std::string text);
    size_t StepAt(float seconds) const;

    std::shared_ptr<const ShotRecording> recording_;
    size_t step_ = 0;
    float clock_ = 0;  // real seconds into the replay
    // What the replay moves, as it stood, to be put back.
    std::vector<SavedCamera> cameras_;
    LocalPose ownPose_;
    float ownFieldOfView_ = 60;
    std::vector<Transform*> parts_, chain_;
    std::vector<LocalPose> savedParts_;
    Ref<Animation> animation_;
    std::vector<AnimationState> savedClips_;
    Ref<GameObject> standIn_;
    // Saving.
    bool saving_ = false;
    std::filesystem::path folder_;
    std::vector<std::string> savedPictures_;  // this save's pictures on disk so far
    int saveFrames_ = 0, requested_ = 0, written_ = 0, saveWidth_ = 0, saveHeight_ = 0;
    std::string message_;
};

}  // namespace rl
