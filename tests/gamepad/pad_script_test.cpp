// The input script's pad verbs: what they read as, what they refuse, and a whole run that walks the
// menus and plays a hunt with the pad alone.
#include <gtest/gtest.h>

#include <fstream>

#include "app/input_script.h"
#include "dump_json.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "run_command.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

using Action = ScriptEvent::PadAction;

// Each line is a time in seconds, the verb "pad", an action and its arguments; text after # is
// dropped. The two lines due at 2 seconds must keep their written order, since the events are
// compared by position.
TEST(PadScript, PadLinesReadAsTheirActions) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("0 pad connect\n0.5 pad press a\n1 pad down righttrigger  # pull\n"
                         "1.5 pad up righttrigger\n2 pad axis righty -0.25\n2 pad axis lefttrigger 1\n"
                         "3 pad disconnect\n4 pad connect\n",
                         events, error))
        << error;
    // The meaning of code depends on the action: a PadButton for Press, Down and Up, a PadAxis for
    // Axis, and 0 for Connect and Disconnect.
    struct Want {
        Action action;
        int code;
        float value;
    };
    const Want want[] = {{Action::Connect, 0, 0},
                         {Action::Press, static_cast<int>(PadButton::A), 0},
                         {Action::Down, static_cast<int>(PadButton::RightTrigger), 0},
                         {Action::Up, static_cast<int>(PadButton::RightTrigger), 0},
                         {Action::Axis, static_cast<int>(PadAxis::RightY), -0.25f},
                         {Action::Axis, static_cast<int>(PadAxis::LeftTrigger), 1},
                         {Action::Disconnect, 0, 0},
                         {Action::Connect, 0, 0}};
    // Stops the test on a wrong count, because the loop below indexes want by the position in
    // events.
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].verb, ScriptEvent::Verb::Pad);
        EXPECT_EQ(events[i].padAction, want[i].action);
        EXPECT_EQ(events[i].padCode, want[i].code);
        EXPECT_FLOAT_EQ(events[i].padValue, want[i].value);
    }
}

TEST(PadScript, BadPadLinesNameTheLineAndTheFault) {
    // Each expect is only a fragment of the message, so the wording around it may change. The nan
    // case needs its own care in the parser, as nan compares false with both ends of a range and
    // passes a plain test for being below or above it.
    const struct {
        const char* text;
        const char* expect;
    } cases[] = {
        {"0 pad\n", "\"pad\" takes"},
        {"0 pad connect 2\n", "nothing more"},
        {"0 pad connect\n1 pad press\n", "line 2"},
        {"0 pad connect\n1 pad press jump\n", "unknown pad button 'jump'"},
        {"0 pad connect\n1 pad press leftstickup\n", "unknown pad button"},  // the stick's, not a button
        {"0 pad connect\n1 pad axis rightx 1.5\n", "a stick takes -1 to 1"},
        {"0 pad connect\n1 pad axis lefttrigger -0.5\n", "a trigger takes 0 to 1"},
        {"0 pad connect\n1 pad axis rightx nan\n", "a stick takes"},
        {"0 pad connect\n1 pad axis wheel 0\n", "unknown pad axis 'wheel' (leftx, lefty"},
        {"0 pad connect\n1 pad wiggle\n", "unknown pad action 'wiggle'"},
        {"1 pad press a\n", "line 1: the pad is not connected"},
        // Order is by time, not by line: a connect written later but due sooner is fine...
        {"2 pad connect\n1 pad press a\n", "line 2: the pad is not connected"},
        {"0 pad connect\n1 pad connect\n", "line 2: the pad is connected already"},
        {"0 pad connect\n1 pad disconnect\n2 pad axis leftx 0\n", "line 3: the pad is not connected"},
        {"0 pad disconnect\n", "not connected"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, events, error)) << c.text;
        // Shows the whole message on failure, so a wrong fault can be told from a wrong wording.
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
    }
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(ParseInputScript("1 pad press a\n0 pad connect\n", events, error)) << error;
}

// Follows the frame order of a run: Feed hands the input what is due by the given time, then the
// step turns it into readable state.
TEST(PadScript, APressLiftsOnTheNextFrameAndATriggersPressIsAFullPull) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("0 pad connect\n0 pad press x\n0 pad press righttrigger\n"
                         "0 pad axis leftx -1\n0.05 pad disconnect\n",
                         events, error));
    Runtime rt;
    Input& input = rt.Get<Input>();
    ScriptPlayer player(std::move(events));
    // The four lines due at 0 go in with this one call, the connect first, since the input ignores
    // events of a pad it does not know.
    player.Feed(0, input);
    rt.Step(1 / 60.f);
    EXPECT_EQ(input.padCount(), 1);
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::X));
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::RightTrigger));
    // Pressing a trigger by name moves its analog value to 1 as well, so code that reads the pull
    // and code that reads the button agree.
    EXPECT_FLOAT_EQ(input.padRightTrigger(), 1);
    EXPECT_FLOAT_EQ(input.padLeftStick().x, -1);
    // No script line is due at 1/60 of a second; the next one waits until 0.05. The releases seen
    // after this step therefore come from the press verb itself.
    player.Feed(1 / 60.0, input);
    rt.Step(1 / 60.f);
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::X));
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::RightTrigger));
    EXPECT_FLOAT_EQ(input.padLeftStick().x, -1) << "an axis stays where the script put it";
    player.Feed(0.05, input);
    rt.Step(1 / 60.f);
    EXPECT_TRUE(input.padRemoved());
    EXPECT_EQ(input.padCount(), 0);
    // True once the disconnect, the last line, has been played and no lift is left waiting.
    EXPECT_TRUE(player.finished());
}

// Runs the game itself on a script and judges it by the state it dumps. The preferences are stored
// in the test's own folder, apart from the player's.
TEST(PadScript, APadAloneWalksTheMenusIntoAHuntThenLooksZoomsAndFires) {
    const TempFolder folder;
    const std::string& dir = folder.path();
    {
        // Main menu: a first press shows the focus on the hunt picture, A opens the categories;
        // there the hunt button lies below the first one; on the level screen the focus starts on
        // level 1 and on the start panel on Start.
        std::ofstream script(dir + "/pad.txt");
        // The stream lives in its own block so that it is closed, and the text written out, before
        // the game opens the file. The look comes before the zoom, as the angle expected below has
        // no zoom factor in it.
        script << "0.5 pad connect\n2.5 pad press dpdown\n2.8 pad press a\n"
                  "4.5 pad press dpdown\n4.7 pad press a\n6.5 pad press a\n10 pad press a\n"
                  "12 pad axis rightx 0.7\n12.5 pad axis rightx 0\n12.6 pad press lefttrigger\n"
                  "13.5 pad axis righttrigger 1\n13.7 pad axis righttrigger 0\n14 dump " +
                      dir + "/hunt.json\n14.1 quit\n";
    }
    std::string err;
    // A run that failed may have left no dump to read, so the test stops here and shows the error
    // text.
    ASSERT_EQ(RunRidgeline("--headless --prefs " + dir + "/store.db --input " + dir + "/pad.txt", &err), 0)
        << err;
    const Json dump = ReadDumpFile(dir + "/hunt.json");
    EXPECT_EQ(dump.value("scene", ""), "Level6");
    const Json& mission = dump.at("mission").at("GUI_Controller");
    EXPECT_EQ(mission.at("gameover"), false) << "the hunt runs";
    const Json& shooting = dump.at("shooting");
    // The script pressed the left trigger just once, at 12.6, and that press lifts on the next
    // frame. The zoom is still on at 14, so it stays on without being held.
    EXPECT_EQ(shooting.at("gun").at("Zooming"), true);
    EXPECT_EQ(shooting.at("gun").at("AmmoIn"), 0) << "one shot fired";
    EXPECT_EQ(shooting.at("gun").at("Clip"), 30) << "still in its cycle: the bolt has not drawn yet";
    // Half a second at 0.7 of the stick: (0.7 - 0.2) / 0.8 of its reach, squared, of 120 degrees a second.
    const float reach = (0.7f - Input::kStickDeadZone) / (1 - Input::kStickDeadZone);
    // The reach is 0.625, its square 0.39, which makes 46.9 degrees a second and about 23.4
    // degrees in the half second. The tolerance of 1 degree leaves room for one frame more or
    // less: at 60 frames a second a frame turns about 0.8 degrees.
    EXPECT_NEAR(shooting.at("look").at("rotationX").get<float>(), 120 * reach * reach * 0.5f, 1.f);
}

}  // namespace
}  // namespace rl::test
