// Start-up and the table window's process-wide events. Form_Load is MainForm's Load
// handler and the client's one entry point: it refuses a second instance, sizes the
// window and picks the scale, starts the sound, lays out the table, reads the lobby's
// command line, builds the login message, starts the connection, restores the lobby
// window, shows the table minimised and installs the lobby's window procedure. Any
// failure on the way restores the lobby window and ends the process without a message.
#pragma once

namespace brask {
class Client;
}

namespace brask::core {

inline constexpr float kSmallScale = 0.78125f; // 800/1024 and 600/768
inline constexpr const char* kDefaultLobbyTitle = "Tamber山庄";

void Form_Load(Client& c);
// Activate: the chat box takes the focus when it can.
void Form_Activate(Client& c);
// Resize: the table came up (or changed size): bring it to the front, minimise the
// lobby window, end the boss key's hiding, tell the props plug-in.
void Form_Resize(Client& c);
// Unload: the window is closed from outside; the process ends.
void Form_Unload(Client& c);

} // namespace brask::core
