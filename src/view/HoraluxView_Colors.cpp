// Colours of the form, by the same requests as the dialogs': each coloured
// control asks for its colours before it paints, so a change of the weekend
// days or of the balance sign shows at the next paint; RefreshColors applies
// them at once.
#include "view/HoraluxView.h"

#include "platform/CtlColors.h"
#include "view/FormColors.h"
#include "view/FormSurface.h"

void CHoraluxView::InstallColorRequests() {
    ApplyCtlColors(m_pForm, m_controls, &FormCtlColor);
}

void CHoraluxView::RefreshColors() {
    RefreshCtlColors(m_pForm);
}
