// Hints: the small text window that shows over a control when the pointer
// rests on it. A control without a hint of its own shows its parent's.
#pragma once

#include <QProxyStyle>

namespace varnolt {

/// Milliseconds the pointer rests on a control before its hint shows.
inline constexpr int kHintPause = 500;
/// Milliseconds a hint stays up.
inline constexpr int kHintHidePause = 2500;

/// The application's style with our hint timings.
class HintStyle : public QProxyStyle {
 public:
  explicit HintStyle(const QString& baseStyle);

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

/// Gives every control under `form` that has a hint our hide pause; Qt itself
/// passes a hint request on to the parent when a control has no hint.
void ApplyHintTimings(QWidget* form);

}  // namespace varnolt
