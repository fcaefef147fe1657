// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// The About window's picture: a doublet over its ladder line against the sky.
QImage aboutPicture();
