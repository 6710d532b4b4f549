#pragma once

namespace ml {

/// Sets up the font configuration before Qt first asks for it: the one the
/// font library would load itself on that first use (the system's, or the
/// one FONTCONFIG_FILE or FONTCONFIG_PATH point to), with its fonts, but
/// without also reading every template rule file the system merely offers
/// for copying into its own: the library reads those only to describe them,
/// they take no part in matching or drawing, and reading them cost the
/// window's start about a third as much as the whole configuration it uses.
///
/// Leaves everything to the library (false) when the configuration cannot be
/// read or names no cache folder: it then loads it the usual way, with its
/// own warnings and fallbacks. Call it before the QApplication.
bool loadFontConfiguration();

} // namespace ml
