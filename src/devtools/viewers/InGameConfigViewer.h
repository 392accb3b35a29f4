#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "ui/ScrollBar.h"

// Lists the bonuses as they stand when it is shown. Each row has a `caption`, a `value` and the name of its `label`.
class InGameConfigViewer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollBar* scrollbar MEMBER _scrollbar REQUIRED)
    Q_PROPERTY(Rows* rows READ RowsForView CONSTANT)

public:
    void OnOpen();

protected:
    void OnEnable() override { OnOpen(); }

private:
    Rows* RowsForView() { return &rows_; }

    ScrollBar* _scrollbar = nullptr;
    Rows rows_{this};
};
