#pragma once

class QBBOM;

// How the bill-of-materials form opens: to create a bill, or to edit the stored one.
struct BOMFormMode {
    QBBOM* editing = nullptr;

    static BOMFormMode add() { return {}; }
    static BOMFormMode edit(QBBOM& bom) { return {&bom}; }
    bool isEdit() const { return editing != nullptr; }
};
