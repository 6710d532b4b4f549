#include "win32/build_controls.h"

#include "form/tab_order.h"

#include <memory>

namespace ml::win {
namespace {

// Child ids: clear of IDOK and IDCANCEL, which the window's keyboard
// navigation sends for Enter and Esc and which must press nothing.
constexpr int kFirstControlId = 100;
// A radio item's id is its group's plus this times its place + 1.
constexpr int kItemIdStep = 1000;

int controlId(ControlId id) noexcept
{
    return kFirstControlId + static_cast<int>(id);
}

COLORREF colorOf(FontColor color)
{
    const std::int64_t rgb = fontColorRgb(color);
    if (rgb < 0)
        return ::GetSysColor(COLOR_WINDOWTEXT);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool createControl(HWND window, const ControlDefinition& definition, WindowControls& controls,
                   const std::function<void(ControlId)>& clicked)
{
    CreateControlArgs args;
    args.parent = window;
    args.id = controlId(definition.id);
    args.text = std::string(definition.text);
    // Every tab stop starts a group of its own, so that the arrow keys stay
    // inside the one group that has several members: the radio items.
    const DWORD tabStop = WS_TABSTOP | WS_GROUP;
    const std::size_t index = static_cast<std::size_t>(definition.id);

    switch (definition.kind) {
    case ControlKind::Image:
        args.className = ImageView::className();
        controls.byId[index] = &controls.image;
        return controls.image.create(args);
    case ControlKind::CloseButton:
    case ControlKind::Button: {
        std::unique_ptr<PushButton> button = definition.kind == ControlKind::CloseButton
            ? std::make_unique<CloseButton>()
            : std::make_unique<PushButton>();
        args.className = L"BUTTON";
        args.style |= BS_PUSHBUTTON | tabStop;
        if (!button->create(args))
            return false;
        if (definition.kind == ControlKind::CloseButton) {
            // The close button closes the window, which ends the program;
            // posted, so that the button finishes its click before it goes.
            button->clicked = [window] { ::PostMessageW(window, WM_CLOSE, 0, 0); };
        } else {
            button->clicked = [clicked, id = definition.id] { clicked(id); };
        }
        controls.byId[index] = button.get();
        controls.owned[index] = std::move(button);
        return true;
    }
    case ControlKind::Edit: {
        auto edit = std::make_unique<Edit>();
        args.className = L"EDIT";
        args.style |= ES_AUTOHSCROLL | tabStop;
        args.exStyle = WS_EX_CLIENTEDGE;
        if (!edit->create(args))
            return false;
        if (definition.color != FontColor::Window)
            edit->setTextColor(colorOf(definition.color));
        controls.byId[index] = edit.get();
        controls.owned[index] = std::move(edit);
        return true;
    }
    case ControlKind::Label: {
        auto label = std::make_unique<Label>(colorOf(definition.color));
        args.style |= SS_LEFT | SS_NOPREFIX;
        if (!label->create(args))
            return false;
        controls.byId[index] = label.get();
        controls.owned[index] = std::move(label);
        return true;
    }
    case ControlKind::RadioGroup: {
        RadioGroup& group = controls.radioGroup;
        args.className = L"BUTTON";
        args.style |= BS_GROUPBOX;
        if (!group.box().create(args))
            return false;
        for (int i = 0; i < RadioGroup::kItems && i < static_cast<int>(definition.items.size()); ++i) {
            CreateControlArgs item = args;
            item.id = args.id + kItemIdStep * (i + 1);
            item.text = std::string(definition.items[static_cast<std::size_t>(i)]);
            // One tab stop for the group; the arrow keys move inside it.
            item.style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? tabStop : 0);
            if (!group.item(i).create(item))
                return false;
        }
        ::SendMessageW(group.item(kInitialFigureType).hwnd(), BM_SETCHECK, BST_CHECKED, 0);
        controls.byId[index] = &group.box();
        return true;
    }
    case ControlKind::SpinEdit: {
        args.className = L"EDIT";
        args.style |= ES_AUTOHSCROLL | tabStop;
        args.exStyle = WS_EX_CLIENTEDGE;
        if (!controls.spinField.create(args))
            return false;
        controls.spinField.textColor = colorOf(definition.color);
        CreateControlArgs arrow;
        arrow.parent = window;
        arrow.className = SpinArrow::className();
        if (!controls.upArrow.create(arrow) || !controls.downArrow.create(arrow))
            return false;
        controls.byId[index] = &controls.spinField;
        return true;
    }
    case ControlKind::SaveDialog:
        return true; // placed, never opened: nothing to show
    }
    return true;
}

} // namespace

bool buildControls(HWND window, WindowControls& controls, const std::function<void(ControlId)>& clicked)
{
    for (const ControlDefinition* definition : controlsInTabOrder())
        if (!createControl(window, *definition, controls, clicked))
            return false;
    return true;
}

} // namespace ml::win
