#pragma once
// Pictures that belong to the table window's own design rather than to the numbered picture
// resources: table backgrounds, the frame skin, title-bar buttons, the auto-play panel and a
// few marks. Drawn in code, deterministically.
#include <QImage>

namespace table::art {

QImage TableBackground(int width, int height);  // the green table, 1024 x 768 or 800 x 600
QImage TableBackground16(int width, int height);  // the same in 16-bit colour (5-6-5)
QImage Skin();                                  // 46 x 220 frame source
enum class ChromeButton { kClose, kMinimize };
QImage TitleButton(ChromeButton which, int state);  // 16 x 16; state 1 normal, 2 hover, 3 pressed
QImage OverlayCover();                              // 866 x 147 dark panel in a wooden frame
QImage CancelAutoPlay(bool lit);                    // 97 x 22 plate reading 取消托管
QImage CountdownDigit(int digit);                   // 111 x 133 gold 3, 2 or 1
QImage TurnClock();                                 // 54 x 54
QImage TurnArrow();                                 // 44 x 30
QImage SeatMarker();                                // 45 x 35
QImage ReadyMark();                                 // 70 x 29
QImage BottomBar();                                 // 312 x 115 bar behind the bottom-right buttons
QImage CornerBird();                                // 75 x 74
QImage LevelBoard();                                // 80 x 120
QImage WatchCardsBoard();                           // 227 x 48
QImage CardMove();                                  // 78 x 104 card back
QImage DealPile();                                  // 100 x 140 stack of card backs
QImage WildFrame();                                 // 80 x 108 frame over a wild card
QImage WindowIcon();                                // 32 x 32
QImage CardPointer();  // 32 x 32 mouse pointer over the own cards, hot spot top left

}  // namespace table::art
