// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile as part of quorcore: a Widgets header by its class name.
#include <QWidget>
