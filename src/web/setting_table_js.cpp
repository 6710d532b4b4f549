// Prints the settings table as a script for the page's own scripts (the
// jsPsych trial type's parameters, the summary page's labels), so that they
// list exactly the settings the core has: run at build time, under Node.js.
#include "settings/setting_table.h"
#include "web/json_text.h"

#include <cstdio>
#include <string>

namespace {

std::string kindWord(ml::SettingKind kind)
{
    switch (kind) {
    case ml::SettingKind::FigureType:
        return "figure-type";
    case ml::SettingKind::Integer:
        return "integer";
    case ml::SettingKind::Length:
        return "length";
    }
    return "integer";
}

} // namespace

int main()
{
    using ml::web::jsonString;
    std::string out = "// The settings table, written from the core's at build time: edit it there.\n"
                      "const mlSettingTable = Object.freeze([\n";
    for (const ml::SettingRow& setting : ml::settingRows()) {
        out += "  Object.freeze({ name: " + jsonString(setting.name) + ", column: " + jsonString(setting.column)
            + ", kind: " + jsonString(kindWord(setting.kind)) + ", drawn: " + (setting.drawOrder >= 0 ? "true" : "false")
            + ", defaultText: " + jsonString(setting.defaultText) + ", help: " + jsonString(setting.help)
            + ", labelJa: " + jsonString(setting.labelJa) + ", labelEn: " + jsonString(setting.labelEn) + " }),\n";
    }
    out += "]);\n";
    return std::fputs(out.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
