#pragma once

#include "settings/setting_table.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ml {

/// Where a draw pass reads its settings: a front end, or a table in a test. Every read happens afresh in each
/// pass; nothing is cached.
class SettingSource {
public:
    virtual ~SettingSource() = default;

    /// The length control's value. Never fails: a text that is not an integer reads as 0.
    virtual std::int32_t outwardLength() const = 0;
    /// The text of a setting a draw pass converts (one with a draw order),
    /// exactly as the user left it (UTF-8). Which control holds it is the
    /// front end's business.
    virtual std::string fieldText(Setting setting) const = 0;
    /// The selected figure type: 0 stacked pair, 1 Brentano form, -1 none selected.
    virtual std::int32_t figureType() const = 0;
};

} // namespace ml
