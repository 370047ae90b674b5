#pragma once
// The local link between the hall and the client, at the socket level (POSIX, no Qt).
//
// Each hall listens on a Unix-domain socket named after its caption, inside a folder of the
// user's own (mode 0700). "Finding the hall window by caption" is connecting to that socket
// and getting an answer. Every peer is checked to run under our own user id.
//
// On the wire every message is one frame of three little-endian 32-bit numbers, like a window
// message: msg, wParam, lParam.
#include <cstdint>
#include <string>

namespace platform {

struct HallFrame {
  int32_t msg = 0;
  int32_t wParam = 0;
  int32_t lParam = 0;
  bool operator==(const HallFrame&) const = default;
};

constexpr int kHallFrameSize = 12;

// Frames of the link itself; the numbers the two programs exchange are their own.
constexpr int32_t kHallSysCommand = 0x0112;  // wParam kScRestore or kScMinimize; echoed when done
constexpr int32_t kScRestore = 0xF120;
constexpr int32_t kScMinimize = 0xF020;
constexpr int32_t kHallPing = -1;      // "are you there"; echoed
constexpr int32_t kHallRegister = -2;  // this connection stays open for the hall's messages

void EncodeHallFrame(const HallFrame& f, uint8_t out[kHallFrameSize]);
HallFrame DecodeHallFrame(const uint8_t in[kHallFrameSize]);

// The folder of the endpoints: $LUODUI_HALL_DIR when set, else $XDG_RUNTIME_DIR/luodui-hall,
// else /tmp/luodui-hall-<uid>.
std::string DefaultHallDirectory();

// Creates the folder (0700) when missing. False, with the reason, when it is not a real
// folder owned by us and closed to everybody else.
bool PrepareHallDirectory(const std::string& dir, std::string* why);

// The socket file of a caption: its UTF-8 bytes in hex, so that no caption can name another
// path; long captions are cut and carry a hash of the whole. A local socket's address holds at
// most 107 bytes: when the folder is too deep for that, the endpoint lives in the short private
// folder ShortHallDirectory() under a hash of the folder and the caption, which both sides
// compute alike.
std::string HallEndpointPath(const std::string& dir, const std::string& caption);

// /tmp/luodui-hall-<uid>: where the endpoints of folders too deep for a socket address go.
std::string ShortHallDirectory();

// True when the connected peer runs under our own user id.
bool PeerIsSameUser(int fd);

// Connects to the hall of this caption. -1 when there is none, the folder is not safe, or the
// peer is another user.
int ConnectHallEndpoint(const std::string& dir, const std::string& caption);

// Listens as the hall of this caption; a stale socket file is replaced, a live one refused.
int ListenHallEndpoint(const std::string& dir, const std::string& caption, std::string* why);

// Accepts one pending peer; -1 when none is pending or the peer is another user (it is closed).
int AcceptHallPeer(int listenFd);

bool WriteHallFrame(int fd, const HallFrame& f);

// Waits up to timeoutMs for one whole frame. False on time-out, end of stream or error.
bool ReadHallFrame(int fd, HallFrame* f, int timeoutMs);

void CloseHallSocket(int fd);

}  // namespace platform
