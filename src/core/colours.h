// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named colours of the windows. The system colours take the values of the
// classic light desktop theme, since Qt has no roles for them.

#include <QColor>

namespace colours {
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clSilver{0xC0, 0xC0, 0xC0};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clLime{0x00, 0xFF, 0x00};
inline const QColor clYellow{0xFF, 0xFF, 0x00};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clTeal{0x00, 0x80, 0x80};
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clMaroon{0x80, 0x00, 0x00};
inline const QColor clGradientInactiveCaption{0xD7, 0xE4, 0xF2};
inline const QColor clGradientActiveCaption{0xB9, 0xD1, 0xEA};
inline const QColor clActiveCaption{0x99, 0xB4, 0xD1};
inline const QColor clMenu{0xF0, 0xF0, 0xF0};
inline const QColor clWindow{0xFF, 0xFF, 0xFF};
inline const QColor clWindowText{0x00, 0x00, 0x00};
} // namespace colours
