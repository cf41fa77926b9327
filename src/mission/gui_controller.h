#pragma once
// The hunt's HUD. Its class-level fields are the shared mission state that selection screens,
// animals and controls read and write across scene loads.
#include <string>

#include "platform/object.h"

namespace rl {

class GUI_Controller : public Component {
public:
    // ---- mission settings: written by a level screen just before it loads a map scene ----
    static inline int time_Limit = 0;  // whole seconds
    static inline std::string hint;    // mission text of the start panel

    // ---- mission run: reset when the HUD of a map scene is created ----
    static inline bool gameover = true;    // the hunt is not running: everything holds still
    static inline bool timerstop = false;  // the kill target was reached: the countdown freezes
    static inline bool pause = false;
    static inline bool resume = false;  // the pause button may show
    static inline bool missionsuccess = false;
    static inline bool missionfailed = false;
    static inline bool adstatus = false;  // the result screen's payout is still due
};

}  // namespace rl
