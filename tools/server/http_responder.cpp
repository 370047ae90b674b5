/*
 * Answers loopback HTTP requests from a table of routes, so a script can stage pages, errors and
 * silence. ParseHttpRoute turns a script line into a route and Serve stores it by path, to be
 * looked up when a request comes. A connection passes from OnNewConnection to OnReadyRead, which
 * gathers the header across reads and counts the target, then to Answer, which replies and closes.
 * What is known of a connection lives in properties on its socket.
 */
#include "tools/server/http_responder.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <sstream>

#include "uikit/file_bytes.h"

namespace server {

namespace {

// Checked only while the blank line that ends the header is still awaited.
constexpr qsizetype kMaxHeaderBytes = 16 * 1024;

std::string Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// Matches the extension as written, so "AD.HTML" goes out as plain bytes.
std::string ContentType(const std::string& file) {
  const std::string ext = std::filesystem::path(file).extension().string();
  if (ext == ".html" || ext == ".htm") return "text/html; charset=utf-8";
  if (ext == ".xml") return "text/xml";
  if (ext == ".gif") return "image/gif";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

}  // namespace

std::optional<HttpRoute> ParseHttpRoute(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string op, status, extra;
  HttpRoute route;
  if (!(in >> op) || op != "http" || !(in >> route.path) || route.path.empty() ||
      route.path[0] != '/' || !(in >> status)) {
    return std::nullopt;
  }
  // stoi stops at the first odd character, so "200x" reads as 200 with 3 of 4 characters used and
  // is refused below.
  size_t used = 0;
  try {
    route.status = std::stoi(status, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (used != status.size() || route.status < 0 || route.status > 999 ||
      (route.status != 0 && route.status < 100)) {
    return std::nullopt;
  }
  in >> route.file;
  // A file name with a space in it reads as two words and makes the line malformed.
  if (in >> extra) return std::nullopt;
  return route;
}

HttpResponder::HttpResponder() : listener_(std::make_unique<QTcpServer>()) {
  QObject::connect(listener_.get(), &QTcpServer::newConnection, [this] { OnNewConnection(); });
}

// Defined here because the unique_ptr needs the complete QTcpServer, which the header only
// declares.
HttpResponder::~HttpResponder() = default;

bool HttpResponder::Listen(uint16_t port) {
  return listener_->listen(QHostAddress::LocalHost, port);
}

uint16_t HttpResponder::Port() const { return listener_->serverPort(); }

void HttpResponder::Serve(const HttpRoute& route) { routes_[route.path] = route; }

int HttpResponder::Requests(const std::string& path) const {
  auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

void HttpResponder::OnNewConnection() {
  // One signal may stand for several waiting connections, so the queue is emptied.
  while (QTcpSocket* socket = listener_->nextPendingConnection()) {
    // The socket is the listener's child: a held request stays open until the client or the
    // responder goes.
    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                     [this, socket] { OnReadyRead(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void HttpResponder::OnReadyRead(QTcpSocket* socket) {
  // Later bytes are read and dropped, also on a held request, which keeps the flag while it waits.
  if (socket->property("answered").toBool()) {
    socket->readAll();
    return;
  }
  // The header may arrive in pieces; the part so far is kept on the socket and searched again
  // whole.
  QByteArray head = socket->property("head").toByteArray() + socket->readAll();
  const qsizetype end = head.indexOf("\r\n\r\n");
  if (end < 0) {
    if (head.size() > kMaxHeaderBytes)
      socket->abort();
    else
      socket->setProperty("head", head);
    return;
  }
  socket->setProperty("answered", true);
  // "GET /path HTTP/1.1"
  const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
  if (words.size() != 3) {
    socket->abort();
    return;
  }
  const std::string target = words[1].toStdString();
  // Counted before the lookup, so unknown and held paths count too.
  ++requests_[target];
  Answer(socket, target);
}

void HttpResponder::Answer(QTcpSocket* socket, const std::string& target) {
  auto it = routes_.find(target);
  HttpRoute route = it != routes_.end() ? it->second : HttpRoute{target, 404, {}};
  if (route.status == 0) return;  // held: no answer
  std::string body = std::to_string(route.status) + " " + Reason(route.status) + "\n";
  std::string type = "text/plain";
  if (!route.file.empty()) {
    std::filesystem::path path(route.file);
    if (path.is_relative() && !folder.empty()) path = std::filesystem::path(folder) / path;
    if (std::optional<std::string> bytes = uikit::ReadFileBytes(path.string())) {
      body = std::move(*bytes);
      type = ContentType(route.file);
    } else {
      // The route is a copy: a file missing now gives 500 for this request only.
      route.status = 500;
      body = "cannot read " + route.file + "\n";
    }
  }
  // Built last, since the status, type and length depend on whether the file was read.
  const std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                           "\r\nContent-Type: " + type +
                           "\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n";
  socket->write(head.data(), static_cast<qint64>(head.size()));
  socket->write(body.data(), static_cast<qint64>(body.size()));
  // Closes once the written bytes are sent; the disconnected signal then deletes the socket.
  socket->disconnectFromHost();
}

}  // namespace server
