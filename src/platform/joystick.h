// Reads the joystick into events.
#pragma once

// While `use_joystick` is set, queues its position and the buttons that changed.
void I_ReadJoystick();
void I_CloseJoystick();
