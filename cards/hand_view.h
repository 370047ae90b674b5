#pragma once
// What the hand layout needs of the table window: the four seats' card picture elements
// (0..33 each, pixels of the table picture) and the watch-cards marker.
namespace cards {

class HandView {
 public:
  virtual ~HandView() = default;
  // Current width of a card element; the own row's step follows it.
  virtual double ElementWidth(int seat, int element) = 0;
  // Shows the face with this picture index (16 * suit index + rank code, 18 the back).
  virtual void SetCardPicture(int seat, int element, int pictureIndex) = 0;
  virtual void SetVisible(int seat, int element, bool visible) = 0;
  // Moves an element horizontally only; top and size stay.
  virtual void SetLeft(int seat, int element, float left) = 0;
  virtual void SetBounds(int seat, int element, float left, float top, float width,
                         float height) = 0;
  virtual void BringToFront(int seat, int element) = 0;
  virtual void BringWatchMarkerToFront() = 0;
};

// Values of the table window and the main loop that the layout reads.
struct HandLayout {
  double scaleX = 1.0;
  double scaleY = 1.0;
  bool seat3RowLow = false;   // seat 3's row stands 54 pixels lower
  bool watchCardsOn = false;  // the watch-cards countdown runs; its marker stays on top
};

}  // namespace cards
