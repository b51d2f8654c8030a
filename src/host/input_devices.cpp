/*
 * Turns SDL's event queue into device reports, and reads one joystick by polling. Poll drains the
 * queue and passes each event to ReportOf, which looks keys and mouse buttons up in tables and
 * drops what has no counterpart. A text event makes no report of its own but corrects the
 * character of the key press just before it. The joystick stays out of the queue: its object keeps
 * an instance number and finds the device by it at each read. SDL counts the starts of a
 * subsystem, so each constructor's start is matched by a stop in the destructor.
 */
#include "host/input_devices.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace host {
namespace {

// Ties a key's place on the keyboard, whatever the layout, to the number reported for it.
// KeyReport searches the rows from the top, so their order is free, but a position given twice
// would use its first row.
struct ScanCodeRow {
    SDL_Scancode position;
    int code;
};

// clang-format off
constexpr ScanCodeRow ScanCodes[] = {
    {SDL_SCANCODE_ESCAPE, 1},             {SDL_SCANCODE_1, 2},                  {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},                  {SDL_SCANCODE_4, 5},                  {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},                  {SDL_SCANCODE_7, 8},                  {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},                 {SDL_SCANCODE_0, 11},                 {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},            {SDL_SCANCODE_BACKSPACE, 14},         {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},                 {SDL_SCANCODE_W, 17},                 {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},                 {SDL_SCANCODE_T, 20},                 {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},                 {SDL_SCANCODE_I, 23},                 {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},                 {SDL_SCANCODE_LEFTBRACKET, 26},       {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},            {SDL_SCANCODE_LCTRL, 29},             {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},                 {SDL_SCANCODE_D, 32},                 {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},                 {SDL_SCANCODE_H, 35},                 {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},                 {SDL_SCANCODE_L, 38},                 {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},        {SDL_SCANCODE_GRAVE, 41},             {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},         {SDL_SCANCODE_Z, 44},                 {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},                 {SDL_SCANCODE_V, 47},                 {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},                 {SDL_SCANCODE_M, 50},                 {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},            {SDL_SCANCODE_SLASH, 53},             {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},       {SDL_SCANCODE_LALT, 56},              {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},          {SDL_SCANCODE_F1, 59},                {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},                {SDL_SCANCODE_F4, 62},                {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},                {SDL_SCANCODE_F7, 65},                {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},                {SDL_SCANCODE_F10, 68},               {SDL_SCANCODE_NUMLOCKCLEAR, 69},
    {SDL_SCANCODE_SCROLLLOCK, 70},        {SDL_SCANCODE_KP_7, 71},              {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},              {SDL_SCANCODE_KP_MINUS, 74},          {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},              {SDL_SCANCODE_KP_6, 77},              {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},              {SDL_SCANCODE_KP_2, 80},              {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},              {SDL_SCANCODE_KP_PERIOD, 83},         {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_F11, 87},               {SDL_SCANCODE_F12, 88},               {SDL_SCANCODE_F13, 100},
    {SDL_SCANCODE_F14, 101},              {SDL_SCANCODE_F15, 102},              {SDL_SCANCODE_INTERNATIONAL2, 112},
    {SDL_SCANCODE_INTERNATIONAL4, 121},   {SDL_SCANCODE_INTERNATIONAL5, 123},   {SDL_SCANCODE_INTERNATIONAL3, 125},
    {SDL_SCANCODE_KP_EQUALS, 141},        {SDL_SCANCODE_KP_ENTER, 156},         {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_KP_COMMA, 179},         {SDL_SCANCODE_KP_DIVIDE, 181},        {SDL_SCANCODE_PRINTSCREEN, 183},
    {SDL_SCANCODE_RALT, 184},             {SDL_SCANCODE_HOME, 199},             {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},           {SDL_SCANCODE_LEFT, 203},             {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},              {SDL_SCANCODE_DOWN, 208},             {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},           {SDL_SCANCODE_DELETE, 211},           {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},             {SDL_SCANCODE_APPLICATION, 221},      {SDL_SCANCODE_PAUSE, 255},
};
// clang-format on

constexpr std::array MouseButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1};
// Bounds the device indexes that the constructor tries, not the number it opens, which is at most
// one.
constexpr int JoysticksTried = 2;
// One for each bit of `State::buttons`; a higher button would shift past the end of the 32-bit
// mask.
constexpr int JoystickButtonCount = 32;

using Kind = DeviceReport::Kind;

// Lets through 1 to 126, as SDLK_DELETE is 127. SDL's codes for keys without a character, such as
// the arrows, are far larger and give 0. So does the first byte of a non-ASCII letter in UTF-8,
// which is negative or above 127, depending on whether char is signed.
char AsciiOrNone(int character) {
    return character > 0 && character < SDLK_DELETE ? static_cast<char>(character) : '\0';
}

// What a key types as far as its own event tells. The text event that follows a printing key knows better.
char CharacterOf(const SDL_Keysym& key) {
    if ((key.mod & (KMOD_CTRL | KMOD_ALT)) != 0) return '\0';
    const char plain = AsciiOrNone(key.sym);
    // Space, Tab, Return and the like are the same with Shift, and so is 0.
    if ((key.mod & KMOD_SHIFT) == 0 || plain <= ' ') return plain;
    // Only for letters is the effect of Shift known here: 'a' becomes 'A'. What Shift and 1 type
    // depends on the layout, so that is 0 until a text event fills it in.
    return plain >= 'a' && plain <= 'z' ? static_cast<char>(plain - 'a' + 'A') : '\0';
}

std::optional<DeviceReport> KeyReport(const SDL_KeyboardEvent& event) {
    const auto* row = std::ranges::find(ScanCodes, event.keysym.scancode, &ScanCodeRow::position);
    // Repeats of a held key and keys without a row are dropped; the row may be read only after
    // this test.
    if (event.repeat != 0 || row == std::end(ScanCodes)) return std::nullopt;
    return DeviceReport{.code = row->code, .down = event.type == SDL_KEYDOWN, .character = CharacterOf(event.keysym)};
}

// The code is the button's index in `MouseButtons`, not SDL's number: the right button is 3 to SDL
// and 1 here. A button outside the array gives nothing.
std::optional<DeviceReport> ButtonReport(const SDL_MouseButtonEvent& event) {
    const auto* button = std::ranges::find(MouseButtons, event.button);
    if (button == MouseButtons.end()) return std::nullopt;
    return DeviceReport{.kind = Kind::MouseButton,
                        .code = static_cast<int>(button - MouseButtons.begin()),
                        .down = event.type == SDL_MOUSEBUTTONDOWN};
}

std::optional<DeviceReport> ReportOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyReport(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ButtonReport(event.button);
        case SDL_MOUSEMOTION:
            return DeviceReport{.kind = Kind::MouseMotion, .x = event.motion.xrel, .y = event.motion.yrel};
        // Sideways scrolling is not passed on; a purely sideways turn gives a report whose y is 0.
        case SDL_MOUSEWHEEL: return DeviceReport{.kind = Kind::Wheel, .y = event.wheel.y};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return DeviceReport{.kind = Kind::FocusGained};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return DeviceReport{.kind = Kind::FocusLost};
            return std::nullopt;
        case SDL_QUIT: return DeviceReport{.kind = Kind::CloseRequested};
        default: return std::nullopt;
    }
}

}  // namespace

InputDevices::InputDevices() { SDL_InitSubSystem(SDL_INIT_EVENTS); }

InputDevices::~InputDevices() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

std::vector<DeviceReport> InputDevices::Poll() {
    std::vector<DeviceReport> reports;
    // True only when the event just before was a reported key press, so the last report exists and
    // is that key's. It starts false in each call, when the list is still empty.
    bool keyAwaitsText = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // With a US layout, Shift and 1 first report code 2 with no character, and the text "!"
        // then sets it. Only the first byte counts, so a text that starts with a non-ASCII letter
        // sets 0.
        if (event.type == SDL_TEXTINPUT && keyAwaitsText) reports.back().character = AsciiOrNone(event.text.text[0]);
        const std::optional<DeviceReport> report = ReportOf(event);
        if (report) reports.push_back(*report);
        // A dropped repeat clears this too, so the text that it types does not alter an earlier
        // report.
        keyAwaitsText = report && report->kind == Kind::Key && report->down;
    }
    return reports;
}

Joystick::Joystick() {
    // `instance` stays -1, and Read then returns nothing.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    // Without this, joystick events would join the queue that Poll drains. In return, SDL no
    // longer refreshes the state by itself, so Read has to.
    SDL_JoystickEventState(SDL_IGNORE);
    // Stops at the first device that opens; one that fails to open is passed over.
    for (int index = 0; index < std::min(SDL_NumJoysticks(), JoysticksTried) && instance < 0; ++index) {
        if (SDL_Joystick* device = SDL_JoystickOpen(index)) instance = SDL_JoystickInstanceID(device);
    }
}

Joystick::~Joystick() {
    if (SDL_Joystick* device = SDL_JoystickFromInstanceID(instance)) SDL_JoystickClose(device);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::optional<Joystick::State> Joystick::Read() {
    if (instance < 0) return std::nullopt;
    SDL_JoystickUpdate();
    SDL_Joystick* device = SDL_JoystickFromInstanceID(instance);
    // An unplugged joystick stays open and can still be found, so its presence is asked for
    // separately. SDL gives a joystick that is plugged in again a new instance number, so it takes
    // a new object to read it.
    if (device == nullptr || SDL_JoystickGetAttached(device) == SDL_FALSE) return std::nullopt;

    // Moves SDL's range of -32768 to 32767 up to 0 to 65535, so the centre is 32768. An axis that
    // the device lacks reads as 0 in SDL and so as centred.
    State state{SDL_JoystickGetAxis(device, 0) - SDL_JOYSTICK_AXIS_MIN,
                SDL_JoystickGetAxis(device, 1) - SDL_JOYSTICK_AXIS_MIN};
    for (int button = 0; button < std::min(SDL_JoystickNumButtons(device), JoystickButtonCount); ++button) {
        // Button n sets bit n: buttons 0 and 3 held together give 9.
        if (SDL_JoystickGetButton(device, button) != 0) state.buttons |= 1u << button;
    }
    return state;
}

}  // namespace host
