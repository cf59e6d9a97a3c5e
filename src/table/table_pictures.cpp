#include "table/table_pictures.h"

#include "core/resource_pictures.h"

namespace brask::table {

bool PutResourcePicture(platform::ui::Image& image, const std::string& id)
{
    return core::LoadResourcePicture(image, id);
}

platform::ui::Picture DesignPicture(platform::ui::Toolkit& toolkit, const std::string& name)
{
    return toolkit.pictures().load(":/brask/design/" + name + ".gif");
}

} // namespace brask::table
