/*
 * Writes the enum values shared with the page as one JSON object, a nested object for each kind of
 * code. Numbers are taken from the enums themselves, so renumbering one carries through, while a
 * new enumerator must be listed here to reach the page.
 */
#include "web/page_codes.h"

#include "web/json_text.h"

#include <initializer_list>

namespace ml::web {
namespace {

struct Code {
    std::string_view name;
    int value;
};

// Takes enums and also the plain int that stepCode returns.
template <class Enum> constexpr Code code(std::string_view name, Enum value)
{
    return {name, static_cast<int>(value)};
}

/// "group":{"name":value,…}
void group(JsonText& out, std::string_view name, std::initializer_list<Code> codes)
{
    out << '"' << name << "\":{";
    // The first element is known by its address, so c must stay a reference: a copy would never
    // match and a comma would follow the brace. Names are written unescaped.
    for (const Code& c : codes)
        out << (&c == codes.begin() ? "\"" : ",\"") << c.name << "\":" << c.value;
    out << '}';
}

} // namespace

std::string pageCodesJson()
{
    JsonText out;
    out << '{';
    group(out, "step",
          {code("up", stepCode(StepDirection::Up)), code("down", stepCode(StepDirection::Down))});
    out << ',';
    group(out, "arrow",
          {code("press", ArrowAction::Press), code("move", ArrowAction::Move),
           code("release", ArrowAction::Release), code("cancel", ArrowAction::Cancel)});
    out << ',';
    group(out, "typed",
          {code("insert", TypedText::Insert), code("command", TypedText::Command),
           code("refuse", TypedText::Refuse)});
    out << ',';
    group(out, "participantKey",
          {code("up", ParticipantKey::Up), code("down", ParticipantKey::Down),
           code("space", ParticipantKey::Space), code("enter", ParticipantKey::Enter),
           code("escape", ParticipantKey::Escape)});
    out << ',';
    group(out, "participantAction",
          {code("none", ParticipantAction::None), code("askToStop", ParticipantAction::AskToStop),
           code("close", ParticipantAction::Close)});
    out << '}';
    return out.take();
}

} // namespace ml::web
