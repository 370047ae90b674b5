// The session's calls of the props plug-in bridge.
#include "economy/economy.h"

namespace economy {

void Economy::ExitGameDll(int16_t kind) { plugin.ExitGameDll(kind); }

void Economy::ReleasePlugin() { plugin.ReleasePlugin(); }

void Economy::RecState(bool connected) { plugin.RecState(3, connected); }

void Economy::FixBuffPos() { plugin.FixBuffPos(); }

void Economy::UpdataMyProp() { plugin.UpdataMyProp(); }

int16_t Economy::CheckSendBuff() { return plugin.CheckSendBuff(); }

session::PropItem Economy::GetSendBuff() {
  PropRequest r = plugin.GetSendBuff();
  return {r.kind, std::move(r.text), std::move(r.record), std::move(r.geometry),
          std::move(r.style)};
}

int16_t Economy::GetScoreInfo(PropScoreInfo& info) { return plugin.GetScoreInfo(info); }

void Economy::InitShowNext() { plugin.InitShowNext(false); }

void Economy::ShowPropSysMsg(const std::string& text) { plugin.ShowPropSysMsg(text); }

void Economy::ShowPropNotice(const std::string& text, const std::vector<int32_t>& geometry,
                             const std::vector<int32_t>& extra) {
  plugin.ShowPropNotice(text, geometry, extra);
}

void Economy::StartChestPick() { plugin.StartChestPick(); }

void Economy::OpenChest(int16_t index) { plugin.OpenChest(index); }

void Economy::SetPropCaption(const std::string& text) { plugin.SetPropCaption(text); }

void Economy::PropLabelToFront() { plugin.LbProp.ZOrder(0); }

}  // namespace economy
