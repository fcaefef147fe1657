// SPDX-License-Identifier: GPL-3.0-or-later
// Every Qt Widgets header includes this one. quorcore finds this file first,
// so a Widgets header in calculation or drawing code stops the build here.
#error "quorcore links Qt Core and Gui only: a Qt Widgets header belongs in quorui"
