#include "core/progress.h"

#include <algorithm>

#include "core/panels.h"
#include "platform/ui/ui.h"

int Progress[kProgressSlots];     // bytes received by each slot's load (0 when none runs)
int Progress_max[kProgressSlots]; // bytes expected by each slot's load

// Each slot counts once: the slot just written is already in the sum.
void Show_overall_progress() {
    double received = 0, expected = 0;
    for (int i = 1; i < kProgressSlots; ++i) {
        received += Progress[i];
        if (Progress[i] != 0) expected += Progress_max[i];
    }
    // Nothing loading: the meter rests at empty.
    double fraction = expected > 0 ? std::min(1.0, received / expected) : 0.0;
    SetCtrlVal(PanelStatus, STATUS_OVERALL_PROGRESS, fraction);
}
