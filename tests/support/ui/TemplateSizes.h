#pragma once

#include <optional>
#include <string>

#include <QSize>

// The sizes the dialog templates of both deliverables give, in dialog units: no window may be larger than its
// template says. A window whose template gives no size (or that has no template) fits a screen of 800 x 600
// pixels instead.
std::optional<QSize> TemplateSize(const std::string& module, int nTemplate);

// The smallest screen a window must fit, in pixels.
inline constexpr int kSmallScreenWidth = 800;
inline constexpr int kSmallScreenHeight = 600;
