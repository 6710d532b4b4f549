/*
 * Gives toolkit windows overridable defaults: saving goes through saveStimulus, and participant
 * lines are ignored.
 */
#include "form/front_end.h"

#include "export/save_stimulus.h"

namespace ml {

void FrontEnd::saveImage(const Bitmap& bitmap, const std::string& typedPath)
{
    saveStimulus(bitmap, typedPath);
}

void FrontEnd::showParticipantLines(const std::string&, const std::string&) { }

} // namespace ml
