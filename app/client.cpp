#include "app/client.h"

#include "table/window_layout.h"

namespace app {

Client::Client(const ClientOptions& options)
    : clock(options.clock ? *options.clock : qtClock),
      mainForm(std::make_unique<table::MainForm>(clock, table, cards, picIds)),
      frmTuoGuan(std::make_unique<table::AutoPlayOverlay>(table, cards, *mainForm)),
      tablePort(std::make_unique<table::SessionPort>(*mainForm, *frmTuoGuan, table, cards, picIds,
                                                     oMagneticWnd)),
      dispatch(std::make_unique<LoginDispatch>(clock, cards, table, *mainForm)),
      session(std::make_unique<session::ClientSession>(
          clock, cards, *mainForm, picIds,
          session::ClientSessionOptions{tablePort.get(), dispatch.get(), options.hallDir,
                                        options.lockPath})) {
  dispatch->Bind(*session);
  // The exit button and Esc: the confirmation dialog, centred over the table.
  mainForm->OpenExitDialog = [this] {
    session::ClientSession& s = *session;
    platform::Form& exit = s.dialogs.OpenExit(s.others.hand.InGame(), s.flow.st.cmdLine.watchMode);
    s.dialogs.Centre(exit);
    exit.Show(0, mainForm.get());
  };
}

// Members go in reverse order: the session before the windows it drives, the owned panel
// before the main window.
Client::~Client() = default;

bool Client::Start(int argc, char** argv) {
  if (!session->Start(argc, argv)) return false;
  // Start-up ran the restore handling itself when it showed the window; from now on every
  // change of the window's state runs it.
  mainForm->Resize = [this] { session->flow.OnResize(mainForm->WindowState() == 1); };
  return true;
}

void ShowTable(Client& client, int screenWidthPx, int screenHeightPx) {
  table::MainForm& form = *client.mainForm;
  form.ApplyWindowLayout(table::LayoutForScreen(screenWidthPx, screenHeightPx));
  uikit::InitPicIds(client.picIds, static_cast<float>(form.TableScale().x));
  form.ArrangeSeatPanels();
  form.Show();
  form.ArrangeCardArea();
}

}  // namespace app
