// Where the table window's pictures come from: the numbered pictures (cards, buttons,
// marks, by the id text of the picture tables) at ":/brask/res/<id>.gif" and the design
// pictures of the window at ":/brask/design/<name>.gif", both through the toolkit's cache.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/picture.h"
#include "platform/ui/toolkit.h"

#include <string>

namespace brask::table {

// Puts numbered picture id (its id text, "178") on image. An empty id or a picture that
// cannot be had leaves the image with the picture it had, and gives false.
bool PutResourcePicture(platform::ui::Image& image, const std::string& id);

// A design picture by its name in the art catalogue ("Bird", "hand"); an empty Picture
// when there is none.
platform::ui::Picture DesignPicture(platform::ui::Toolkit& toolkit, const std::string& name);

} // namespace brask::table
