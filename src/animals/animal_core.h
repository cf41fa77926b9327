#pragma once
// What every animal of the hunt shares: an explicit life state with one timer per state, the moves
// (turn-and-advance, tagged-target wander, level or free flight), ground snapping, the bite and the
// death that credits a kill. The families (waypoint, idle, wander, birds) are thin layers on top.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace rl {

// Where an animal is in its life. Each family uses the states it needs; Dead is final everywhere.
enum class AnimalState : uint8_t {
    Patrolling,  // walking a route leg
    Waiting,     // standing at a waypoint until the route timer runs out
    Alerted,     // a shot was heard; the alert timer runs
    Attacking,   // running at the hunter through the attack points
    Fleeing,     // running the run points
    Wandering,   // moving between tagged targets
    Charging,    // straight at the hunter
    Biting,      // at the hunter, wearing down its health
    Standing,    // an idle animal in its place
    Flying,      // a bird on the wing
    Falling,     // a hit bird dropping to the ground
    Grounded,    // a hit bird on the ground, its landing clip playing
    Dead,
};

std::string_view StateName(AnimalState s);

// A state's one timer. Started when its state is entered (or restarted when the state asks for a
// new wait), it runs out once, in game time: it follows the time scale and never runs out in the
// frame it was started. No routine is left behind when the state changes.
class StateTimer {
public:
    void Start(float seconds);
    void Stop() { running_ = false; }
    bool running() const { return running_; }
    // True in the first frame at or after the deadline; the timer then stops.
    bool RunOut();
    float remaining() const;

private:
    double at_ = 0;
    long startFrame_ = 0;
    bool running_ = false;
};

// The counter a kill raises.
enum class KillCounter : uint8_t { Killed, Head, Body, None };

// What a death does to the model and the mission.
struct DeathRow {
    const char* clip = "death";
    KillCounter counter = KillCounter::Killed;
    bool shapeOff = true;  // no later bullet meets the body
    bool sound = true;     // the death call, when "FX" is on
    bool tag = true;       // the object is tagged "deadbody"
};

class AnimalBehaviour : public Component {
public:
    AnimalState state() const { return state_; }
    // Hit and killed (a bird also while it falls and lands).
    bool death() const { return state_ >= AnimalState::Falling; }
    // The name a hit must carry to kill this animal (read on start).
    virtual const std::string& identity() const = 0;
    // The model that moves, turns and plays the clips.
    virtual GameObject* model() const = 0;
    // The class name of the controller, as a map names it.
    virtual std::string_view className() const = 0;
    // Whether the animal is closing on the hunter to hurt it (the autoplay hunter deals with it first).
    virtual bool threatening() const {
        return state_ == AnimalState::Attacking || state_ == AnimalState::Charging ||
               state_ == AnimalState::Biting;
    }

    // Puts the animal into `s`; `timerSeconds` >= 0 starts the state's timer, otherwise it is stopped.
    void EnterState(AnimalState s, float timerSeconds = -1);
    const StateTimer& stateTimer() const { return timer_; }

    // The snarl it gives while it bites, from where it stands (when "FX" is on).
    AudioClipPtr bitesound;
    static constexpr float kSnarlEvery = 1.2f;  // game seconds between snarls while the bites go on

protected:
    StateTimer& timer() { return timer_; }

    // Puts the model's feet on the terrain.
    static void SnapToGround(GameObject& model);
    // Asks the model for a clip (a running clip keeps running; another one starts at once).
    static void Play(GameObject* model, const char* clip);
    static void CrossFade(GameObject* model, const char* clip, float seconds = 0.1f);
    static bool IsPlaying(const GameObject* model, std::string_view clip);

    // Turn-and-advance toward `goal`: returns the distance before the move, stored in `distance`.
    // Moves while the distance is above `radius` (or at it, with `moveAtRadius`); `level` turns
    // only about the vertical (walkers), otherwise the model climbs and dives (birds).
    float Advance(GameObject& mover, Vec3 goal, float speed, float turnRate, float radius, const char* clip,
                  float& distance, bool moveAtRadius = false, bool level = true);
    // Faces `goal` at once and moves straight at it by at most `step`, landing on it when nearer.
    static void StepTowards(Transform& t, Vec3 goal, float step);
    // The engine's vector equality: within 0.00001 units.
    static bool SameSpot(Vec3 a, Vec3 b);

    // One frame of a bite: `perFrame` at 60 frames per second, scaled by the game frame time so the
    // drain is the same at any frame rate and stops while the time scale is 0 (pause, action camera).
    // The HUD learns where the bite came from, and the animal snarls.
    void Bite(float perFrame);

    // The model falls limp from the pose it has (onto the water under it, if any), its clips stopped;
    // false when it has no ragdoll (it plays its death clip instead).
    static bool Collapse(GameObject& model);
    static bool Limp(const GameObject& model);  // fallen limp: its clips and the ground no longer pose it

    // The kill: sound, tag, the fall (or the death clip), shape off, counter; then the state is Dead.
    void Die(GameObject& model, const DeathRow& row, const AudioClipPtr& sound);

private:
    AnimalState state_ = AnimalState::Patrolling;
    StateTimer timer_;
    double snarledAt_ = -1e9;  // game seconds
};

// The names of the tagged points a wandering or charging animal looks up: "target1".."target3",
// "Attack1".."Attack5".
std::string TagOf(std::string_view word, int number);

}  // namespace rl
