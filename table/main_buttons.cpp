/*
 * Swaps pictures on the button row and attaches the chat's two click handlers. Both picture
 * methods go through Load, which turns an entry of MainButtonPicId into a picture number for the
 * form to load.
 */
#include "table/main_buttons.h"

#include "table/controls.h"
#include "uikit/pic_ids.h"

namespace table {
namespace {

constexpr int kSendButton = 0, kChatButton = 1, kStartButton = 2;
constexpr int kStartPicture = 4;  // MainButtonPicId entries
constexpr int kContinuePicture = 6;
constexpr int kChatPicture = 2;
constexpr int kChatLitPicture = 3;

}  // namespace

// The entry selects the picture and index the button; an absent button is skipped.
void MainButtons::Load(int entry, int index) {
  if (platform::Image* button = Ui(f_).AnNiu.Find(index))
    f_.LoadGifRes(uikit::PicNumber(f_.PicIds().MainButtonPicId[entry]), *button);
}

void MainButtons::ShowStartPicture(bool start) {
  Load(start ? kStartPicture : kContinuePicture, kStartButton);
}

void MainButtons::LightChatButton(bool lit) {
  Load(lit ? kChatLitPicture : kChatPicture, kChatButton);
}

void MainButtons::OnChatClicks(std::function<void()> send, std::function<void()> chatLog) {
  // The handlers are moved into the wiring function, then copied to their buttons; other buttons
  // keep their own clicks.
  Ui(f_).AnNiu.Wire([send = std::move(send), chatLog = std::move(chatLog)](int k,
                                                                        platform::Image& button) {
    if (k == kSendButton) button.Click = send;
    if (k == kChatButton) button.Click = chatLog;
  });
}

}  // namespace table
