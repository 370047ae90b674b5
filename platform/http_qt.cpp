/*
 * Runs each GET as an entry of transfers_, keyed by id, until it completes, passes the size cap,
 * meets a refused redirect, times out or is cancelled. The reply's signals drive ReadMore and
 * Completed, and poll_ drives Poll; outcomes other than a cancel go through Finish, which removes
 * the entry before running its callback. Any of these steps can end a transfer, so handlers look
 * the id up again rather than keep a reference. poll_ is started by Get and stopped when the map
 * empties.
 */
#include "platform/http_qt.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <vector>

#include "platform/web_address.h"

namespace platform {

namespace {

// Errors that come with a whole response whose HTTP status says what went wrong (4xx, 5xx).
bool IsStatusError(QNetworkReply::NetworkError error) {
  // The range tests rely on Qt numbering its content errors and its server errors in two
  // contiguous blocks.
  return (error >= QNetworkReply::ContentAccessDenied &&
          error <= QNetworkReply::UnknownContentError) ||
         (error >= QNetworkReply::InternalServerError &&
          error <= QNetworkReply::UnknownServerError);
}

}  // namespace

QtHttp::QtHttp(Clock& clock, HttpLimits limits) : clock_(clock), limits_(limits) {
  poll_.Bind(clock_, [this] { Poll(); }, [this] { return NextTimeOut(); });
}

QtHttp::~QtHttp() {
  poll_.Unbind();
  // The stored callbacks are destroyed with the map, without being run.
  for (auto& [id, transfer] : transfers_) Drop(transfer);
}

Work QtHttp::NextTimeOut() {
  const uint32_t now = clock_.TickMs();
  uint32_t first = kNoDeadline;
  for (const auto& [id, transfer] : transfers_) {
    // Unsigned subtraction stays right when the tick count wraps: a start of 0xFFFFFF00 and a now
    // of 0x100 give 512.
    const uint32_t ran = now - transfer.startMs;
    // With a limit of 30000, a transfer that ran 12000 leaves 18000 and one that ran 31000 gives
    // 0. With no transfers the result stays kNoDeadline.
    first = std::min(first, ran >= limits_.timeoutMs ? 0 : limits_.timeoutMs - ran);
  }
  return {first, "download time-out"};
}

int QtHttp::Get(const std::string& url, HttpCallback done) {
  if (!IsWebAddress(url)) return 0;
  // Tolerant: a space or a bare "%" in the path is sent encoded rather than refused.
  QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
  // Redirects are followed only to http and https addresses (see below).
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  QNetworkReply* reply = manager_.get(request);
  const int id = nextId_++;
  // Stored before the signals are connected, so that each handler finds its entry.
  transfers_[id] = Transfer{reply, clock_.TickMs(), {}, std::move(done)};

  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, id, reply] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length over the cap ends the transfer early; without a length, ReadMore's count
    // enforces the cap.
    if (length.isValid() && length.toULongLong() > limits_.maxBytes) {
      Finish(id, HttpReply{HttpError::kTooLarge, 0, {}});
    }
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, id] { ReadMore(id); });
  QObject::connect(reply, &QNetworkReply::redirected, reply, [this, id, reply](const QUrl& to) {
    if (IsWebAddress(to.toString().toStdString())) {
      // Under this policy Qt does not follow the redirect until redirectAllowed is emitted.
      emit reply->redirectAllowed();
    } else {
      Finish(id, HttpReply{HttpError::kNetwork, 0, {}});
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { Completed(id); });
  poll_.Start();
  return id;
}

void QtHttp::Cancel(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  Drop(it->second);
  transfers_.erase(it);
  if (transfers_.empty()) poll_.Stop();
}

void QtHttp::Poll() {
  const uint32_t now = clock_.TickMs();
  // Ids are collected first because Finish erases from the map being walked.
  std::vector<int> late;
  for (const auto& [id, transfer] : transfers_) {
    if (now - transfer.startMs >= limits_.timeoutMs) late.push_back(id);
  }
  // Each callback may start or cancel transfers; Finish skips ids that are gone.
  for (int id : late) Finish(id, HttpReply{HttpError::kTimedOut, 0, {}});
}

void QtHttp::ReadMore(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  Transfer& transfer = it->second;
  const QByteArray bytes = transfer.reply->readAll();
  // Tested before appending, so body never exceeds the cap; a body of exactly maxBytes passes.
  if (transfer.body.size() + static_cast<size_t>(bytes.size()) > limits_.maxBytes) {
    Finish(id, HttpReply{HttpError::kTooLarge, 0, {}});
    return;
  }
  transfer.body.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void QtHttp::Completed(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  // Fetches what is still buffered in the reply, which may itself end the transfer.
  ReadMore(id);
  it = transfers_.find(id);
  if (it == transfers_.end()) return;  // the last bytes passed the cap
  QNetworkReply* reply = it->second.reply;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply->error();
  // A 404 is a whole response and keeps its status with kNone. A connection lost midway is
  // kNetwork even if a status of 200 had arrived.
  if (status > 0 && (error == QNetworkReply::NoError || IsStatusError(error))) {
    Finish(id, HttpReply{HttpError::kNone, status, std::move(it->second.body)});
  } else {
    Finish(id, HttpReply{HttpError::kNetwork, 0, {}});
  }
}

void QtHttp::Finish(int id, HttpReply reply) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  // Moved out before the erase destroys it. It runs last, when the map is consistent again, so it
  // may call Get or Cancel.
  HttpCallback done = std::move(it->second.done);
  Drop(it->second);
  transfers_.erase(it);
  if (transfers_.empty()) poll_.Stop();
  if (done) done(reply);
}

void QtHttp::Drop(Transfer& transfer) {
  // None of our handlers runs again, also not for the finished() that abort() raises; the
  // manager's own connections stay.
  QObject::disconnect(transfer.reply, nullptr, transfer.reply, nullptr);
  transfer.reply->abort();
  // Deletion is deferred because this can run inside one of the reply's own signals.
  transfer.reply->deleteLater();
}

}  // namespace platform
