#include "app/client.h"

#include "table/window_layout.h"

namespace app {

Client::Client()
    : mainForm(std::make_unique<table::MainForm>(table, cards, picIds)),
      frmTuoGuan(std::make_unique<table::AutoPlayOverlay>(table, cards, *mainForm)) {}

// Members go in reverse order: the owned panel before the main window.
Client::~Client() = default;

void ShowTable(Client& client, int screenWidthPx, int screenHeightPx) {
  table::MainForm& form = *client.mainForm;
  form.ApplyWindowLayout(table::LayoutForScreen(screenWidthPx, screenHeightPx));
  uikit::InitPicIds(client.picIds, static_cast<float>(form.TableScale().x));
  form.ArrangeSeatPanels();
  form.Show();
  form.ArrangeCardArea();
}

}  // namespace app
