// The club account, photos and chat against a real vantor-service over HTTP
// on 127.0.0.1, with SQLite and with PostgreSQL, through the game's own
// request code.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

#include "AccountWire.h"
#include "ReplyReaders.h"
#include "RunningService.h"
#include "ServiceEndpoints.h"
#include "ServiceRequest.h"
#include "TestJpeg.h"
#include "TestStores.h"
#include "WorldListRequests.h"
#include "WorldListWire.h"

namespace vantor::online {
namespace {

Reply Account(Fields fields, BodyStyle style = BodyStyle::Form) {
  return Exchange({CurrentOnline().Endpoints.Account, {std::move(fields), style, ""}});
}

Fields Registration(const std::string& nick) {
  return {{"nick", nick},        {"pw", "Zebra1234"}, {"city", "Paris"},    {"country1", "1-015"},
          {"country2", "1-015"}, {"sex", "W"},        {"email", "a@b.org"}, {"dater", "13.12.2026"},
          {"R01", "xxx"},        {"R02", "xxx"},      {"R03", "xxx"},       {"R04", "0"},
          {"R05", "0"},          {"R06", "0"}};
}

// The HTTP status and body of one exchange done by hand (a multipart post or a GET).
std::pair<int, QByteArray> Finished(QNetworkReply* reply) {
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray body = reply->readAll();
  reply->deleteLater();
  return {status, body};
}

QHttpPart Part(const QString& name, const QByteArray& value) {
  QHttpPart part;
  part.setHeader(QNetworkRequest::ContentDispositionHeader,
                 QString("form-data; name=\"%1\"").arg(name));
  part.setBody(value);
  return part;
}

class AccountEndToEndTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    fresh_ = std::make_unique<FreshStore>(GetParam());
    if (!fresh_->Available()) GTEST_SKIP() << "no PostgreSQL (VANTOR_TEST_POSTGRES) here";
    service_ = std::make_unique<RunningService>(fresh_->Address());
    ASSERT_TRUE(service_->Started());
    CurrentOnline() = OnlineState();
    CurrentOnline().Endpoints = EndpointsUnder(service_->Address());
  }

  std::pair<int, QByteArray> UploadPhoto(const std::string& password, const std::string& jpeg) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(Part("nick", "Ann"));
    form->append(Part("pw", QByteArray::fromStdString(password)));
    QHttpPart photo = Part("photo", QByteArray::fromStdString(jpeg));
    photo.setHeader(QNetworkRequest::ContentDispositionHeader,
                    "form-data; name=\"photo\"; filename=\"me.jpg\"");
    photo.setHeader(QNetworkRequest::ContentTypeHeader, "image/jpeg");
    form->append(photo);
    QNetworkReply* reply =
        network_.post(QNetworkRequest(QUrl(CurrentOnline().Endpoints.Account)), form);
    form->setParent(reply);
    return Finished(reply);
  }

  std::unique_ptr<FreshStore> fresh_;
  std::unique_ptr<RunningService> service_;
  QNetworkAccessManager network_;
};

TEST_P(AccountEndToEndTest, AnAccountIsCreatedLoggedIntoAndGivenAProfileAndAPhoto) {
  EXPECT_TRUE(HasMarker(*Account(Registration("Ann"), BodyStyle::Raw), "ok"));
  EXPECT_TRUE(HasMarker(*Account(Registration("Ann"), BodyStyle::Raw), "is"));
  EXPECT_FALSE(Account({{"nick", "Ann"}, {"pw", "Zebra9999"}, {online::ReadAccountMarker, "0"}}));
  const Reply login =
      Account({{"nick", "Ann"}, {"pw", "Zebra1234"}, {online::ReadAccountMarker, "0"}});
  ASSERT_TRUE(login);
  EXPECT_EQ(TokenOr(ReadRecord(*login), 1, ""), "Paris");

  Fields profile = {{"nick", "Ann"}, {"pw", "Zebra1234"}, {"labelinfosave", "0"}};
  for (const char* name : {"namei", "name2", "about", "telephone", "emailo", "website", "skype",
                           "ok", "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"})
    profile.push_back({name, name == std::string("about") ? "Plays every evening" : ""});
  EXPECT_TRUE(Account(profile, BodyStyle::Raw));
  const Reply info = Account({{"nick", "Ann"}, {"labelinforead", "0"}});
  ASSERT_TRUE(info);
  EXPECT_EQ(*info, "$~~Plays every evening~~~~~~~~~~~");

  EXPECT_EQ(UploadPhoto("Zebra9999", TestJpeg(300, 200)).first, 403);
  EXPECT_EQ(UploadPhoto("Zebra1234", "GIF89a").first, 400);
  EXPECT_EQ(UploadPhoto("Zebra1234", TestJpeg(300, 200)).first, 200);
  const auto [status, jpeg] =
      Finished(network_.get(QNetworkRequest(QUrl(CurrentOnline().Endpoints.Photos + "Ann.jpg"))));
  EXPECT_EQ(status, 200);
  EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), QSize(160, 160));
}

TEST_P(AccountEndToEndTest, ASecondChatLineWithinFifteenSecondsIsRefused) {
  const auto send = [](const std::string& text) {
    ResultPost line{ChatList, "Ann", "Paris", "1-015", 1, 'W'};
    WireRequest wire = PostResultRequest(line);
    for (Field& field : wire.Body) {
      if (field.Name == "R9") field.Value = "12:30:00_13.12.2026_Vantor";
      if (field.Name == "R10") field.Value = text;
    }
    return Exchange({CurrentOnline().Endpoints.WorldList, wire});
  };
  const Reply first = send("Good_evening");
  ASSERT_TRUE(first);
  EXPECT_EQ(ReadNumber(*first), 1);
  EXPECT_FALSE(send("Anyone_here"));
  const auto chat = FetchWorldList(ChatList);
  ASSERT_TRUE(chat);
  ASSERT_EQ(chat->size(), 1u);
  EXPECT_EQ((*chat)[0].R10, "Good_evening");
}

INSTANTIATE_TEST_SUITE_P(Stores, AccountEndToEndTest, testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return StoreKindName(info.param); });

}  // namespace
}  // namespace vantor::online
