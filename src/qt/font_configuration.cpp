#include "qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace ml {
namespace {

bool namesACacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders)
        return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

} // namespace

bool loadFontConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // No name: the file the library's own start reads.
    const bool set = FcConfigParseAndLoad(config, nullptr, FcTrue) && namesACacheFolder(config)
        && FcConfigSetCurrent(config); // builds the font list and takes a reference of its own
    FcConfigDestroy(config);
    return set;
}

} // namespace ml
