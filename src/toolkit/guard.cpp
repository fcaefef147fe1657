// SPDX-License-Identifier: GPL-3.0-or-later
#include "guard.h"
#include "toolkit/language.h"

#include "checked.h"
#include "message_boxes.h"

#include <QString>
#include <new>

// Runs a handler and turns whatever it throws into an error box, then returns normally. The catch
// clauses go from specific to general because the first match wins, and QuorError and bad_alloc
// both derive from std::exception.
void runGuarded(MessageBoxes& boxes, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const QuorError& e) {
        boxes.error(e.text);
    } catch (const std::bad_alloc&) {
        boxes.error(Quor::tr("Mémoire insuffisante"));
    } catch (const std::exception& e) {
        boxes.error(Quor::tr("Erreur inattendue : %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        boxes.error(Quor::tr("Erreur inattendue"));
    }
}
