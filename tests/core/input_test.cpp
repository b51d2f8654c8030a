/*
 * Tests the way from key names and bindings to held buttons, and the queue that delivers input
 * events. Press and Release send one key event with a level time straight to the bindings,
 * bypassing the queue; the result tells whether the binding used the event. The queue tests
 * overfill it and then drain it to see which events were given up. Bindings and button states are
 * shared, so each step of a test starts from what the previous one left.
 */
#include <gtest/gtest.h>

#include "core/console/bindings.h"
#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "support/printed.h"

namespace {

bool Press(int key, int levelTime = 0) { return C_RunKeyBinding({IE_KeyDown, key}, levelTime, false); }
bool Release(int key, int levelTime = 0) { return C_RunKeyBinding({IE_KeyUp, key}, levelTime, false); }

std::vector<InputEvent> TakeAllEvents() {
    std::vector<InputEvent> events;
    while (const auto event = D_TakeEvent()) events.push_back(*event);
    return events;
}

TEST(KeyNames, MatchTheScanCodes) {
    // Zero stands for no key, which is also the answer to numbers out of range. A key without a
    // name is written as # and its number, a form that is accepted as input too.
    const std::pair<const char*, int> cases[] = {
        {"backspace", 14},
        {"-", 12},
        {"ENTER", 28},
        {"`", 41},
        {"/", 53},
        {"scroll", 70},
        {"kp.", 83},
        {"f15", 102},
        {"unlabeled", 151},
        {"del", 211},
        {"mwheeldown", 261},
        {"joy32", 295},
        {"#40", 40},
        {"#296", 0},
        {"#-1", 0},
        {"#", 0},
        {"", 0},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(C_KeyNumberForName(name), key) << name;
    EXPECT_EQ(C_NameOfKey(54), "#54");
}

TEST(Bindings, CommandsShowAndChangeThem) {
    // Only the first word after the key is bound, so "more" is dropped.
    EXPECT_EQ(OutputOf("bind x +use more; bind X; bind #300 y"), "\"X\" = \"+use\"\nUnknown key \"#300\"\n");
    EXPECT_EQ(OutputOf("bind y a; unbind x; bind"), "Current key bindings:\ny \"a\"\n");
    C_ExecuteText("binddefaults");
    EXPECT_EQ(C_DescribeKeys(C_KeysBoundTo("+ATTACK")), "ctrl or mouse1");
    // Loading the defaults leaves the user's own binding of y in place.
    EXPECT_EQ(C_DescribeKeys(C_KeysBoundTo("a")), "y");
    C_UnbindCommandKeys("+attack");
    EXPECT_EQ(C_DescribeKeys(C_KeysBoundTo("+attack")), "???");
}

TEST(Bindings, AReleaseUndoesOnlyTheFirstButton) {
    C_ExecuteText("bind x \"+attack;+speed\"; bind y \"set sum a+b\"; bind z \"set sum 0\"");
    EXPECT_TRUE(Press(KeyCode::X));
    EXPECT_TRUE(IsHeld(Button::Attack));
    // Releases the first button of the text alone; +speed stays held although the same key pressed
    // it.
    EXPECT_TRUE(Release(KeyCode::X));
    EXPECT_FALSE(IsHeld(Button::Attack));
    EXPECT_TRUE(IsHeld(Button::Speed));

    // A plus sign inside the text is enough for the release to count as used, yet the text is not
    // run, so sum is never created. The binding of z has no plus sign and its release is not used.
    EXPECT_TRUE(Release(KeyCode::Y));
    EXPECT_FALSE(Release(KeyCode::Z));
    EXPECT_EQ(C_LookupCVar("sum"), nullptr);
    EXPECT_FALSE(Press(KeyCode::Q));
    EXPECT_FALSE(Press(KeyCodeCount));
}

TEST(Bindings, ChatSilencesOnlyMouseAndJoystick) {
    C_BindDefaults();
    EXPECT_FALSE(C_RunKeyBinding({IE_KeyDown, KeyCode::Mouse1}, 0, true));
    EXPECT_TRUE(C_RunKeyBinding({IE_KeyDown, KeyCode::Ctrl}, 0, true));
}

TEST(Bindings, ASecondPressWithinTenTicsIsADoubleClick) {
    // Less than ten tics must lie between the presses: 110 is exactly 10 after 100 and stays
    // single, 119 is 9 after 110 and is double. The double click ends the pair, so 120 is single
    // again.
    C_ExecuteText("bind x +forward; doublebind x +jump");
    // The last press is in a new level, whose clock has started again.
    const std::pair<int, Button> presses[] = {{100, Button::Forward},
                                              {110, Button::Forward},
                                              {119, Button::Jump},
                                              {120, Button::Forward},
                                              {3, Button::Forward}};
    for (const auto& [time, button] : presses) {
        Press(KeyCode::X, time);
        EXPECT_TRUE(IsHeld(button)) << time;
        Release(KeyCode::X, time);
        // The release has to let go of the button that this press chose, also after a double
        // click.
        EXPECT_FALSE(IsHeld(Button::Forward) || IsHeld(Button::Jump)) << time;
    }
}

TEST(Bindings, MayReplaceThemselvesWhileTheyRun) {
    // The new text is longer than the old one, so storing it may move or overwrite the text being
    // run; +attack must still be reached.
    C_ExecuteText("bind x \"bind x something-longer-than-the-text-that-is-running-now; +attack\"");
    Press(KeyCode::X);
    EXPECT_TRUE(IsHeld(Button::Attack));
}

TEST(EventQueue, GivesUpOldMotionWhenFull) {
    D_QueueEvent({IE_KeyDown, KeyCode::A});
    for (int i = 0; i < 500; ++i) D_QueueEvent({IE_Joystick, 0, i});
    D_QueueEvent({IE_KeyUp, KeyCode::A});

    const std::vector<InputEvent> events = TakeAllEvents();
    // Of 502 events 128 remain: both key events and the newest 126 motions, numbers 374 to 499.
    ASSERT_EQ(events.size(), 128u);
    EXPECT_EQ(events.front().Kind, IE_KeyDown);
    EXPECT_EQ(events[126].Value1, 499);
    EXPECT_EQ(events.back().Kind, IE_KeyUp);
}

TEST(EventQueue, NeverLeavesAKeyHeld) {
    D_QueueEvent({IE_KeyUp, KeyCode::B});
    for (int i = 0; i < 500; ++i) {
        D_QueueEvent({IE_KeyDown, KeyCode::A});
        D_QueueEvent({IE_KeyUp, KeyCode::A});
    }
    D_QueueEvent({IE_KeyUp, KeyCode::C});

    std::array<bool, KeyCodeCount> held{};
    // B and C start as held, so a lost release of either would show in the count.
    held[KeyCode::B] = held[KeyCode::C] = true;
    const std::vector<InputEvent> events = TakeAllEvents();
    for (const InputEvent& event : events) held[event.Key] = event.Kind == IE_KeyDown;
    EXPECT_EQ(std::count(held.begin(), held.end(), true), 0);
    // With key events alone there is no motion to give up, yet the queue may not grow past this
    // bound.
    EXPECT_LE(events.size(), 129u);
}

}  // namespace
