#pragma once
// A small GIF89a encoder: one shared 256-colour table for all frames (exact when the picture
// has few colours, median cut otherwise), transparency for pixels under half alpha, LZW with
// 8-bit minimum code size, and a looping animation block when there is more than one frame.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace assets {

// frames: all of the same size; delayCs: the time each frame stands, in hundredths of a second.
QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs);

}  // namespace assets
