#pragma once
// Pages and files over loopback HTTP for the client's web panels and downloads. Each path gets
// a status and, when given, a file's bytes; requests are counted per path. One request a
// connection; the answer closes it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QTcpServer;
class QTcpSocket;

namespace server {

// A script line "http <path> <status> [file]". Status 0 holds the request unanswered (for
// time-outs); without a file the body is a short text naming the status. A relative file
// name is read from the responder's folder when the request comes.
struct HttpRoute {
  std::string path;  // the request target as sent: "/ad.html", "/pic?id=3"
  int status = 200;
  std::string file;
};

// The route of an "http" line; nothing when the line is another step or malformed.
std::optional<HttpRoute> ParseHttpRoute(std::string_view line);

class HttpResponder {
 public:
  HttpResponder();
  ~HttpResponder();
  HttpResponder(const HttpResponder&) = delete;
  HttpResponder& operator=(const HttpResponder&) = delete;

  // Listens on 127.0.0.1; port 0 picks a free one.
  bool Listen(uint16_t port = 0);
  uint16_t Port() const;

  // A later route for the same path replaces the earlier one; other paths answer 404.
  void Serve(const HttpRoute& route);
  // Requests received for that path, answered or not.
  int Requests(const std::string& path) const;

  // Where relative file names are read from; empty: the working folder.
  std::string folder;

 private:
  void OnNewConnection();
  void OnReadyRead(QTcpSocket* socket);
  void Answer(QTcpSocket* socket, const std::string& target);

  std::unique_ptr<QTcpServer> listener_;
  std::map<std::string, HttpRoute> routes_;
  std::map<std::string, int> requests_;
};

}  // namespace server
