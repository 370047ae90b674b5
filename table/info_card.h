#pragma once
// Information, the seat info card: a player's particulars beside the seat while the mouse rests
// on its portrait, name, money or level; and the wealth badge's tooltip. Loaded on first use,
// then shown and hidden; a shown card is not refilled until something hides it.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "dispatch/state.h"
#include "platform/forms.h"
#include "table/main_form.h"

namespace table {

// The membership title of a level 0 to 6; none for another value (the label keeps its text).
std::optional<std::string> MemberTitle(double memberLevel);

// Where the card of relative seat 0..3 stands, in twips of the screen, for a main window at
// (left, top) of that size whose table picture starts at (pic1Left, pic1Top).
struct CardPlace {
  double left = 0, top = 0;
};
CardPlace InfoCardPlace(int seat, double mainLeft, double mainTop, double mainWidth,
                        double mainHeight, double pic1Left, double pic1Top, bool smallScreen);

class InfoCard {
 public:
  // Wires the seat labels' and the wealth badge's mouse moves of the form.
  InfoCard(MainForm& form, const dispatch::State& dispatch);
  ~InfoCard();

  // The card of relative seat 0..3, unless it is shown already or nobody sits there.
  void Show(int seat);
  void Hide();
  bool Visible() const;
  // The window, loaded at its first use.
  platform::Form& Form();
  platform::Label& Inf(int k);

 private:
  struct Window;
  void WealthTip();

  MainForm& f_;
  const dispatch::State& d_;
  std::unique_ptr<Window> window_;
};

}  // namespace table
