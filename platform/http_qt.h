#pragma once
// Downloads over QNetworkAccessManager. The time-out is counted on the clock, and a timer of the
// clock looks at the running transfers at the first of its kPollMs ticks once one has run past
// it; Poll does the same at once.
#include <QNetworkAccessManager>
#include <map>

#include "platform/clock.h"
#include "platform/http.h"

class QNetworkReply;

namespace platform {

class QtHttp : public Http {
 public:
  static constexpr int kPollMs = 250;

  explicit QtHttp(Clock& clock, HttpLimits limits = {});
  // Stops every transfer without a callback.
  ~QtHttp() override;
  QtHttp(const QtHttp&) = delete;
  QtHttp& operator=(const QtHttp&) = delete;

  int Get(const std::string& url, HttpCallback done) override;
  void Cancel(int id) override;

  // Ends the transfers that have run past the time-out on the clock.
  void Poll();
  size_t Running() const { return transfers_.size(); }

 private:
  struct Transfer {
    QNetworkReply* reply = nullptr;
    uint32_t startMs = 0;
    std::string body;
    HttpCallback done;
  };
  void ReadMore(int id);
  void Completed(int id);
  // Takes the transfer out, stops its reply, then runs its callback with the reply.
  void Finish(int id, HttpReply reply);
  void Drop(Transfer& transfer);
  // When the first running transfer runs past the time-out.
  Work NextTimeOut();

  Clock& clock_;
  HttpLimits limits_;
  QNetworkAccessManager manager_;
  ClockTimer poll_{kPollMs, "download time-out"};
  std::map<int, Transfer> transfers_;
  int nextId_ = 1;
};

}  // namespace platform
