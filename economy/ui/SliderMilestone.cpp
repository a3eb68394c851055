/*
 * Switches the whole object of the separator on or off; an unset separator is skipped.
 */
#include "economy/ui/SliderMilestone.h"

#include "platform/object/GameObject.h"

namespace Zorvik::UIComponents {

void SliderMilestone::ShowSeparator(bool show) {
    if (auto* s = separator.Get()) s->gameObject().SetActive(show);
}

}  // namespace Zorvik::UIComponents
