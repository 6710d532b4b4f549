/*
 * Renders the texts, hands the image straight to the writer and turns the writer's message into an
 * exit status: an empty message means success, any other goes to the console under place.
 */
#include "render/stimulus_file.h"

#include "render/console.h"
#include "render/exit_status.h"
#include "render/fresh_start.h"
#include "render/image_file.h"

namespace ml::render {

int writeStimulusFile(FreshStartRenderer& renderer, const StimulusTexts& texts, ImageFileWriter& writer,
                      const std::string& output, ImageFormat format, const std::string& place,
                      Console& console)
{
    const std::string failure = writer.write(output, renderer.render(texts), format);
    if (failure.empty())
        return kWritten;
    console.error(place, failure);
    return kWriteFailed;
}

} // namespace ml::render
