#include "app/stand_ins.h"

#include "table/main_form.h"

namespace app {
namespace {

std::optional<std::string> Line(table::MainForm& form, int k) {
  platform::ListBox* box = form.Sysmsg.Find(k);
  if (!box || box->ListCount() == 0) return std::nullopt;
  return box->List(0);
}

void Write(table::MainForm& form, int k, const std::optional<std::string>& line) {
  platform::ListBox* box = form.Sysmsg.Find(k);
  if (!box) return;
  box->Clear();
  if (line) box->AddItem(*line);
}

}  // namespace

social::Ticker LogTickerStandIn::ReadTicker() { return {Line(form_, 0), Line(form_, 1)}; }

void LogTickerStandIn::WriteTicker(const social::Ticker& ticker) {
  Write(form_, 0, ticker.upper);
  Write(form_, 1, ticker.lower);
}

}  // namespace app
