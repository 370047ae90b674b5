/*
 * Passes the dispatcher's calls on to the parts of one Flow: its transport, hall window, leaving
 * and program end. It keeps nothing but the pointer, so the Flow must outlive it.
 */
#include "session/dispatcher_session.h"

#include "session/startup.h"

namespace session {

platform::Clock& DispatcherSession::Clock() { return flow_->transport.clock(); }
void DispatcherSession::CloseSocket() { flow_->transport.socket().Close(); }

void DispatcherSession::PostHallMessage(int msg) { flow_->hallWindow.PostHallMessage(msg); }
void DispatcherSession::MinimizeHallWindow() { flow_->hallWindow.MinimizeHallWindow(); }
void DispatcherSession::RestoreHallWindow() { flow_->hallWindow.RestoreHallWindow(); }
void DispatcherSession::RestoreHallAndEnd() { flow_->RestoreHallAndEnd(); }

void DispatcherSession::LeaveTable() { flow_->leaving.LeaveTable(); }

// Reads the flag afresh, so a caller sees an end that happened inside a call it has just made.
bool DispatcherSession::Ended() const { return flow_->ended; }
void DispatcherSession::ShowMessage(const std::string& text) { flow_->ShowMessage(text); }
void DispatcherSession::EndProgram() { flow_->EndProgram(); }

}  // namespace session
