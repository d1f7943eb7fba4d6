#pragma once
// A panel that hands out its drawing surface and an OnPaint event after its own painting.
#include "controls/VclPanel.h"

namespace tvl {

class TGraphicPanel : public TVyxPanel {
public:
    explicit TGraphicPanel(QWidget* parent = nullptr) : TVyxPanel(parent) {}
    vcl::TNotifyEvent OnPaint;
    void Paint() override {
        TVyxPanel::Paint();
        if (OnPaint) OnPaint(this);
    }
};

} // namespace tvl
