#include "web/definition_json.h"

#include "form/control_parts.h"
#include "form/form_definition.h"
#include "form/program_name.h"
#include "form/tab_order.h"
#include "web/json_text.h"
#include "web/page_codes.h"

#include <vector>

namespace ml::web {
namespace {

std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Image:
        return "image";
    case ControlKind::CloseButton:
        return "closeButton";
    case ControlKind::Button:
        return "button";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::Label:
        return "label";
    case ControlKind::RadioGroup:
        return "radioGroup";
    case ControlKind::SpinEdit:
        return "spinEdit";
    case ControlKind::SaveDialog:
        return "saveDialog";
    }
    return "";
}

std::string colorText(FontColor color)
{
    const std::int64_t rgb = fontColorRgb(color);
    if (rgb < 0)
        return "null";
    return "\"#" + hexDigits(static_cast<unsigned>(rgb), 6) + '"';
}

std::string boxJson(const PartBox& box)
{
    return "{\"left\":" + std::to_string(box.left) + ",\"top\":" + std::to_string(box.top)
        + ",\"width\":" + std::to_string(box.width) + ",\"height\":" + std::to_string(box.height) + "}";
}

/// The parts of a composite control, where the form layer puts them; empty
/// for any other control.
std::string partsJson(const ControlDefinition& c)
{
    if (c.kind == ControlKind::SpinEdit) {
        const SpinEditParts spin = spinEditParts(c);
        return ",\"parts\":{\"field\":" + boxJson(spin.field) + ",\"up\":" + boxJson(spin.up)
            + ",\"down\":" + boxJson(spin.down) + "}";
    }
    if (c.kind == ControlKind::RadioGroup) {
        std::string out
            = ",\"parts\":{\"captionHeight\":" + std::to_string(radioCaptionHeight(c)) + ",\"items\":[";
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const RadioItemParts item = radioItemParts(c, static_cast<int>(i));
            out += std::string(i ? "," : "") + "{\"box\":" + boxJson(item.box)
                + ",\"circle\":" + boxJson(item.circle) + ",\"words\":" + boxJson(item.words) + "}";
        }
        return out + "]}";
    }
    return "";
}

std::string controlJson(const ControlDefinition& c)
{
    std::string out = "{\"id\":" + std::to_string(static_cast<int>(c.id)) + ",\"name\":" + jsonString(c.name)
        + ",\"kind\":" + jsonString(kindName(c.kind)) + ",\"left\":" + std::to_string(c.left)
        + ",\"top\":" + std::to_string(c.top) + ",\"width\":" + std::to_string(c.width)
        + ",\"height\":" + std::to_string(c.height) + ",\"tabIndex\":" + std::to_string(c.tabIndex)
        + ",\"text\":" + jsonString(c.text) + ",\"items\":[";
    for (std::size_t i = 0; i < c.items.size(); ++i)
        out += (i ? "," : "") + jsonString(c.items[i]);
    const int fontHeight = c.fontHeight != 0 ? c.fontHeight : kFormDefinition.fontHeight;
    return out + "],\"color\":" + colorText(c.color) + ",\"fontHeight\":" + std::to_string(fontHeight)
        + partsJson(c) + "}";
}

} // namespace

std::string definitionJson()
{
    // The page's keyboard order is its elements' order.
    std::vector<const ControlDefinition*> order;
    for (const ControlDefinition* c : controlsInTabOrder())
        if (c->kind != ControlKind::SaveDialog)
            order.push_back(c);

    const FormDefinition& form = kFormDefinition;
    std::string out = "{\"caption\":" + jsonString(form.caption) + ",\"applicationTitle\":"
        + jsonString(kProgramName) + ",\"clientWidth\":" + std::to_string(form.clientWidth)
        + ",\"clientHeight\":" + std::to_string(form.clientHeight)
        + ",\"fontHeight\":" + std::to_string(form.fontHeight) + ",\"controls\":[";
    for (std::size_t i = 0; i < order.size(); ++i)
        out += (i ? "," : "") + controlJson(*order[i]);
    return out + "],\"codes\":" + pageCodesJson() + "}";
}

} // namespace ml::web
