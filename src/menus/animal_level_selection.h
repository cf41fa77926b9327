#pragma once
// The per-animal level screens: eight levels on a map of the animal's country, unlocked one after
// the other by the family's progress key. Pressing an open level writes its selection flags and the
// mission settings, then loads its map scene. One implementation; each family a named class.
#include <array>

#include "menus/cash_pill.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace rl {

class AudioSource;

class AnimalLevelSelection : public Component {
public:
    int completedlevels = 0;  // the family's progress key, read when the screen is first enabled

    // Scene-assigned.
    TexturePtr map1, labelBG, vorlan;
    std::array<GuiStyle, 8> levelstyle;  // levelstyle1 ... levelstyle8
    GuiStyle lockedstyle, menustyle;
    CashPill balance;
    GuiStyle titlestyle;  // the screen's title and caption
    Ref<AudioSource> btnaudio;

    int animal() const { return animal_; }
    // Level k (1 to 8) can be played.
    bool Unlocked(int level) const { return level == 1 || completedlevels >= level; }
    // Where level k's button sits on the canvas.
    static Rect LevelRect(int level);

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    // The back button's action: to the categories, after its click when "FX" is on.
    void PressBack();

protected:
    explicit AnimalLevelSelection(int animal) : animal_(animal) {}

private:
    void StartLevel(int level);
    Routine waitformenusound();
    int animal_;
    bool leaving_ = false;  // the back action has started; a second press adds nothing
};

class StagLevelSelection final : public AnimalLevelSelection {
public:
    StagLevelSelection() : AnimalLevelSelection(0) {}
};
class RabbitLevelSelection final : public AnimalLevelSelection {
public:
    RabbitLevelSelection() : AnimalLevelSelection(1) {}
};
class WolfLevelSelection final : public AnimalLevelSelection {
public:
    WolfLevelSelection() : AnimalLevelSelection(2) {}
};
class BoarLevelSelection final : public AnimalLevelSelection {
public:
    BoarLevelSelection() : AnimalLevelSelection(3) {}
};
class EagleLevelSelection final : public AnimalLevelSelection {
public:
    EagleLevelSelection() : AnimalLevelSelection(4) {}
};
class DuckLevelSelection final : public AnimalLevelSelection {
public:
    DuckLevelSelection() : AnimalLevelSelection(5) {}
};

}  // namespace rl
