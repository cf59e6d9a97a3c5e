// The login reply (code 18): the server admits the client to the table or refuses it.
// Every reply first switches the keep-alive on and resets the state of a previous stay;
// an accepted one tells the lobby, greets in the ticker, takes the table's time-out
// limit and turn time and shows the advertisement page; a refused one tells the lobby,
// gives the reason in the ticker, restores the lobby window and ends the process. The
// branch itself, ReceiveLoginReply, is declared with the others in dispatch/branches.h;
// on a refusal the process ends inside it.
#pragma once

#include <string_view>

namespace brask::dispatch {

// The platform's web address, named in the greeting after an accepted login.
inline constexpr std::string_view kPlatformWebAddress = "www.tamber.example";

} // namespace brask::dispatch
