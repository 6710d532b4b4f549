// Writes the BMP file the window should save for given settings, drawn by the
// same core the window uses, so that the end-to-end tests compare whole files
// with cmp whatever the canvas draws.
//
// Usage: render_stimulus <out.bmp> <figure type> <outward length>... [<edit>=<text>]...
//   figure type: 0 stacked pair, 1 Brentano form.
//   outward length: one draw pass per length, in order, on the same picture,
//     as the window draws them (a trial start draws twice; each ↑ once more).
//     A pass keeps the pen the previous one left for its clear, so the history
//     can matter.
//   <edit>=<text>: a setting field's text by its edit's name (Edit1, Edit2,
//     Edit5 … Edit12); every other field keeps the window's default.
#include "export/bmp_encoder.h"
#include "platform/canvas/picture.h"
#include "platform/rtl/text_to_int.h"
#include "stimulus/draw_pass.h"
#include "support/table_setting_source.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using ml::SettingField;

const std::map<std::string, SettingField>& fieldsByEdit()
{
    static const std::map<std::string, SettingField> fields = {
        // clang-format off
        { "Edit1", SettingField::ShaftLength }, { "Edit2", SettingField::ShaftThickness },
        { "Edit5", SettingField::FrameGray },   { "Edit6", SettingField::FillGray },
        { "Edit7", SettingField::FrameWidth },  { "Edit8", SettingField::FinWidth },
        { "Edit9", SettingField::FinGray },     { "Edit10", SettingField::FinLength },
        { "Edit11", SettingField::FinAngle },   { "Edit12", SettingField::StackGap },
        // clang-format on
    };
    return fields;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: render_stimulus <out.bmp> <figure type> <outward length>... [<edit>=<text>]...\n");
    return 2;
}

int run(int argc, char** argv)
{
    if (argc < 4)
        return usage();
    const std::string out = argv[1];
    ml::test::TableSettingSource source;
    source.type = ml::StrToInt(argv[2]);

    std::vector<std::int32_t> lengths;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            lengths.push_back(ml::StrToInt(arg));
            continue;
        }
        const auto field = fieldsByEdit().find(arg.substr(0, equals));
        if (field == fieldsByEdit().end()) {
            std::fprintf(stderr, "render_stimulus: no setting field %s\n", arg.c_str());
            return 2;
        }
        source.set(field->second, arg.substr(equals + 1));
    }
    if (lengths.empty())
        return usage();

    ml::Picture picture(600, 400);
    for (const std::int32_t length : lengths) {
        source.S = length;
        ml::drawStimulus(source, picture);
    }

    const std::vector<std::uint8_t> bytes = ml::encodeBmp24(picture.bitmap());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "render_stimulus: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_stimulus: %s\n", e.what());
        return 1;
    }
}
