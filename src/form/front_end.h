#pragma once

#include "form/form_definition.h"

#include <cstdint>
#include <string>

namespace ml {

class Bitmap;
class Picture;

/// What the window's logic needs of a toolkit's window. The front end builds
/// its controls from the definition table, shows the length control's text
/// (LengthControl::setView) and passes its events to FormLogic.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    /// The text of an edit (ControlKind::Edit) exactly as the user left it, UTF-8.
    virtual std::string editText(ControlId edit) const = 0;
    /// RadioGroup1's selected item: 0, 1, or -1 when none is selected.
    virtual std::int32_t figureType() const = 0;
    /// Image1's picture, which the draw pass draws on and saving reads.
    virtual Picture& picture() = 0;
    /// The picture has been drawn on (completely or not): show it anew.
    virtual void refreshImage() = 0;
    /// Makes a control the active one; a radio group's focus goes to its
    /// selected item. Focus arriving by program selects an edit's whole text.
    virtual void setFocus(ControlId control) = 0;
    /// Shows a failure that stopped an event's handlers, and returns once the
    /// user has dismissed it. message: the exception's own text (UTF-8); the box
    /// shows withClosingPeriod(message).
    virtual void reportError(const std::string& message) = 0;
    /// Saves the stimulus for the path in Edit3 as typed (UTF-8), throwing the
    /// save's failures. A desktop writes the BMP file there (saveStimulus); a
    /// front end without a file system hands the same bytes on its own way.
    virtual void saveImage(const Bitmap& bitmap, const std::string& typedPath);

    // What an experiment does to the window (form/experiment_mode.h); a window
    // without one never sees these calls.

    /// Replaces an edit's text as the program, not the user: no handler runs.
    virtual void setEditText(ControlId edit, const std::string& text) = 0;
    /// Selects an item of RadioGroup1 as the program: RadioGroup1Click does not run.
    virtual void selectFigureType(std::int32_t index) = 0;
    /// Lets a control take input (keys, clicks, focus) or not; a control that
    /// takes none still shows its contents.
    virtual void enableInput(ControlId control, bool enabled) = 0;
    /// Replaces a label's text.
    virtual void setLabelText(ControlId label, const std::string& text) = 0;
    /// Shows a message that is no failure (an information box), and returns
    /// once the user has dismissed it; message as it stands, UTF-8.
    virtual void showNotice(const std::string& message) = 0;
    /// A participant screen shows these two lines under the stimulus: what
    /// to do in the trial now and the experiment's progress. Called as each
    /// trial of an experiment starts and as it ends; a window without a
    /// participant screen ignores it.
    virtual void showParticipantLines(const std::string& instruction, const std::string& progress);
};

} // namespace ml
