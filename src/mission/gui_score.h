#pragma once
// Deaths counted by the damage model (Status). It draws nothing.
#include "platform/object.h"

namespace rl {

class GUI_Score : public Component {
public:
    static inline int score = 0;
    void Awake() override { score = 0; }
};

}  // namespace rl
