#pragma once
// The main loop and the game socket: the 50 ms tick with its transport steps, the socket's data
// and close events, the keep-alive and the proxy connection.
#include <cstdint>
#include <span>

#include "platform/clock.h"
#include "platform/socket.h"
#include "session/links.h"
#include "session/state.h"
#include "session/states.h"

namespace session {

// Hall messages the transport posts.
constexpr int kHallConnect = 22;
constexpr int kHallStatus = 771;

class Transport {
 public:
  // Binds the socket's events and the main loop's and keep-alive's timers to this transport.
  Transport(State& st, platform::Socket& socket, platform::Clock& clock, States& others,
            HallPort& hall, Hooks& hooks);
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // One tick of the main loop (TimerBong's body).
  void Tick();
  // When a tick has work (0: the next one; platform::kNoDeadline: none in sight) and what has
  // it; TimerBong skips the ticks before.
  platform::Work NextTickWork();

  // Socket events.
  void DataArrival();
  void SocketClosed();

  // The keep-alive timer's tick: queues command 24.
  void KeepAliveTick();

  // Opens the game connection the hall's command line asks for, closing one still open: straight
  // to the game server with the main loop running, or through the SOCKS5 proxy, whose handshake
  // starts the main loop. Start-up, the hall's 22 and each relogin attempt open it here.
  void OpenConnection();

  // Opens the proxy connection; once the proxy accepts it (TimerProxy looks), the handshake starts
  // and sends the login record when the proxy is through (the login step stays idle). A
  // connection already made goes on at once. The TCP leg and the handshake together have as long
  // as a direct connect. A proxy that refuses, or is not through with a fresh login's connection
  // in the login's time, closes the socket, then says so (a stalled handshake as a refusal of the
  // step it waits at): in a box, or on the first system line for a relogin attempt's refusal. The
  // rings are left as they are: the caller's event says what of them is kept.
  void ConnectToSock5Server();
  // The proxy's connect or handshake under way ends: nothing of it follows.
  void EndProxyConnect();

  // Connects straight to the game server and arms the login step, which sends the login record
  // once the socket stands.
  void ConnectDirect();

  // The connection is still being made (the socket connecting, or the proxy's handshake not
  // through), and its connect has not had its time (kConnectTimeoutMs).
  bool ConnectUnderWay();
  // The connection stands and can carry its login: through the proxy, once the handshake is
  // through.
  bool ConnectionStands();

  // The connection stands, has carried its login and no leave record: records may go on it.
  bool LinkCarries();
  // The leave record, straight to the socket: nothing goes on the connection after it.
  void SendLeave(const Record& leave);
  // What the send queue holds goes out now where the link carries it, as the main loop's send
  // step would send it (for a leave, whose record must not overtake it). While the queue waits
  // for a relogin's answer only the props plug-in's records go (its save is owed before the
  // leave record); the rest waits, and the leave drops it.
  void SendQueued();

  platform::Socket& socket() { return socket_; }
  platform::Clock& clock() { return clock_; }

 private:
  // Each returns false when the program has been ended.
  bool SendStep();
  bool SendOne();  // the next queued record, where the link carries it
  bool SendRecord(const Record& r);  // a record taken from the queue
  bool ReceiveStep();
  void LoginStep();
  bool ConnectionCheck();

  // The socket connecting, or through the proxy, the handshake not through.
  bool Connecting();
  void StoreReceived(std::span<const uint8_t> bytes);
  void OnSocks5Reply(std::span<const uint8_t> bytes);
  // A new connection: nothing has gone on it yet; its login is watched from now.
  void BeginConnection();
  void ProxyConnectTick();
  void StartHandshake();
  // Closes the socket, then tells the player; the connection is over.
  void ProxyFailed(const char* text);
  // The connection is over: its login is watched no longer, and is no longer under way but on the
  // link of an accepted login. A login under way on it has failed (`told`: the player knows).
  void ConnectionEnded(bool told = false);
  // The login record is a relogin: the reconnection's attempt, not a fresh login.
  bool IsRelogin() const;
  // The answer to the login under way has arrived and waits in the receive ring.
  bool AnswerReceived() const;
  // The login under way got no answer in its time.
  void LoginWatchRanOut();
  // A relogin attempt failed: its connection closed, and the next attempt follows at the
  // attempts' next tick, or, where they had stopped at a connection standing, once the main
  // loop's check finds the accepted login's link lost, as after any loss.
  void ReloginFailed();

  State& st_;
  platform::Socket& socket_;
  platform::Clock& clock_;
  States& others_;
  HallPort& hall_;
  Hooks& hooks_;
};

}  // namespace session
