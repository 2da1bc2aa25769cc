#pragma once

class QBWorkOrderTemplate;

// How the work-order template form opens: to edit a template, or to add one.
struct WOTemplateFormMode {
    QBWorkOrderTemplate* editing = nullptr;

    static WOTemplateFormMode add() { return {}; }
    static WOTemplateFormMode edit(QBWorkOrderTemplate& source) { return {&source}; }
    bool isEdit() const { return editing != nullptr; }
};
