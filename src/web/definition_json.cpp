/*
 * Writes the form's definition table as one JSON object, appended piece by piece to a single
 * JsonText that the helpers receive by reference. definitionJson writes the window's fields, then
 * passes the visible controls to controlJson, which calls colorJson for the colour and partsJson
 * for composite parts. Commas and braces are written by hand inside the literals, so the pieces
 * form valid JSON only in this order.
 */
#include "web/definition_json.h"

#include "form/control_parts.h"
#include "form/form_definition.h"
#include "form/program_name.h"
#include "form/tab_order.h"
#include "web/json_text.h"
#include "web/page_codes.h"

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

void colorJson(JsonText& out, FontColor color)
{
    // A negative value stands for a colour without a fixed RGB. Otherwise the digits are padded to
    // six, so 0xff is written as "#0000ff".
    const std::int64_t rgb = fontColorRgb(color);
    if (rgb < 0)
        out << "null";
    else
        out << "\"#" << hexDigits(static_cast<unsigned>(rgb), 6) << '"';
}

/// key (with what separates it from the field before) and the box.
void boxJson(JsonText& out, std::string_view key, const PartBox& box)
{
    // The key is copied as it stands, so it must bring its own quotes, colon and any comma or
    // opening brace.
    out << key << "{\"left\":" << box.left << ",\"top\":" << box.top << ",\"width\":" << box.width
        << ",\"height\":" << box.height << '}';
}

/// The parts of a composite control, where the form layer puts them; nothing
/// for any other control.
void partsJson(JsonText& out, const ControlDefinition& c)
{
    if (c.kind == ControlKind::SpinEdit) {
        const SpinEditParts spin = spinEditParts(c);
        // This key also opens the parts object, which the last '}' of this branch closes.
        boxJson(out, ",\"parts\":{\"field\":", spin.field);
        boxJson(out, ",\"up\":", spin.up);
        boxJson(out, ",\"down\":", spin.down);
        out << '}';
    } else if (c.kind == ControlKind::RadioGroup) {
        out << ",\"parts\":{\"captionHeight\":" << radioCaptionHeight(c) << ",\"items\":[";
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const RadioItemParts item = radioItemParts(c, static_cast<int>(i));
            // The box key opens the item's object, after a comma from the second item on; the '}'
            // after words closes it.
            boxJson(out, i ? ",{\"box\":" : "{\"box\":", item.box);
            boxJson(out, ",\"circle\":", item.circle);
            boxJson(out, ",\"words\":", item.words);
            out << '}';
        }
        out << "]}";
    }
}

void controlJson(JsonText& out, const ControlDefinition& c)
{
    out << "{\"id\":" << static_cast<int>(c.id) << ",\"name\":";
    out.quoted(c.name) << ",\"kind\":";
    out.quoted(kindName(c.kind)) << ",\"left\":" << c.left << ",\"top\":" << c.top << ",\"width\":" << c.width
                                 << ",\"height\":" << c.height << ",\"tabIndex\":" << c.tabIndex
                                 << ",\"text\":";
    out.quoted(c.text) << ",\"items\":[";
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        if (i)
            out << ',';
        out.quoted(c.items[i]);
    }
    out << "],\"color\":";
    colorJson(out, c.color);
    // A fontHeight of 0 means the control sets none, so the form's is written and the page needs
    // no fallback.
    out << ",\"fontHeight\":" << (c.fontHeight != 0 ? c.fontHeight : kFormDefinition.fontHeight);
    partsJson(out, c);
    out << '}';
}

} // namespace

std::string definitionJson()
{
    const FormDefinition& form = kFormDefinition;
    JsonText out;
    out << "{\"caption\":";
    out.quoted(form.caption) << ",\"applicationTitle\":";
    out.quoted(kProgramName) << ",\"clientWidth\":" << form.clientWidth
                             << ",\"clientHeight\":" << form.clientHeight
                             << ",\"fontHeight\":" << form.fontHeight << ",\"controls\":[";
    // The page's keyboard order is its elements' order.
    bool first = true;
    for (const ControlDefinition* c : controlsInTabOrder()) {
        if (c->kind == ControlKind::SaveDialog)
            continue;
        // A flag rather than a position decides the comma: if a skipped save dialog came first,
        // the next control would still start without one.
        if (!first)
            out << ',';
        first = false;
        controlJson(out, *c);
    }
    // The codes are inserted unquoted, so pageCodesJson must return a complete JSON value.
    out << "],\"codes\":" << pageCodesJson() << '}';
    return out.take();
}

} // namespace ml::web
