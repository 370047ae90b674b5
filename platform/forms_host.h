#pragma once
// Inside the window kit: the QWidget that painted controls and forms live in, and the event
// filter that hands every event of a control's widgets to the control.
#include <QObject>
#include <QWidget>

#include "platform/forms_control.h"

namespace platform {

class HostWidget : public QWidget {
 public:
  explicit HostWidget(QWidget* parent, Qt::WindowFlags flags = {});
  Control* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class ControlEventFilter : public QObject {
 public:
  explicit ControlEventFilter(Control* control) : control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    return control_->HandleEvent(watched, event);
  }

 private:
  Control* control_;
};

}  // namespace platform
