#pragma once
// The start-up flow made together with the program's own view of it, for
// the handler that runs its steps: the view lives exactly as long as the
// flow that calls it.

#include "suite/startup/startup_flow.h"
#include "platform/app/services.h"

namespace mirelo::startup {

template <class View>
struct FlowWithView {
    template <class Form>
    FlowWithView(Form& form, const StartupControls& controls, lan::Station& station, app::Services& services,
                 const StartupPlan& plan = kEditionStartup)
        : view(form), flow(controls, view, station, services.dialogs, services.programFolder, plan)
    {
    }
    View view;
    StartupFlow flow;
};

} // namespace mirelo::startup
