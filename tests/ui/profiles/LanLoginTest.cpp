#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <optional>

#include "AddressLookup.h"
#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "LanAddress.h"
#include "LocalServer.h"
#include "LoginDialog.h"
#include "OpenedAddresses.h"
#include "PlayerSession.h"
#include "QtPrinters.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::ClubFolder;
using testing_support::Profile;

constexpr int Server = 1, Client = 2;

// The LAN controls the window shows only in LAN mode.
QList<QWidget*> LanControls(const LoginDialog& form) {
  QList<QWidget*> controls{form.RoleGroup(), form.AddressField(),    form.PortField(),
                           form.GamesBox(),  form.AddressesButton(), form.HelpButton()};
  for (const char* label : {"AddressCaption", "PortCaption", "GamesCaption"})
    controls << form.findChild<QLabel*>(label);
  return controls;
}

// A LAN login window with an opener that records what it is given.
class LanLoginTest : public testing::Test {
 protected:
  LoginDialog& Open(LanPlace last = {"", 25666}) {
    form_.emplace(
        ClubFileFor(true), NewPlayerSlot, true, QString(),
        [this](const LanEntry& entry) {
          opened.push_back(entry);
          playerAtOpening = form_->Player();
          return openerAnswer;
        },
        last);
    form_->show();
    return *form_;
  }

  ClubFolder folder;
  bool openerAnswer = true;
  std::vector<LanEntry> opened;
  PlayerProfile playerAtOpening;

 private:
  std::optional<LoginDialog> form_;
};

struct LanOkCase {
  const char* name;
  int role;
  const char* address;
  const char* port;
  const TextEntry* refusal;  // nullptr: the opener is called
  const char* focusedField;
};

class LanOkTest : public LanLoginTest, public testing::WithParamInterface<LanOkCase> {};

TEST_P(LanOkTest, ChecksTheAddressAndThePortBeforeOpeningTheGame) {
  const LanOkCase& ok = GetParam();
  LoginDialog& form = Open();
  form.NameField()->setText("Ann");
  (ok.role == Client ? form.ClientItem() : form.ServerItem())->setChecked(true);
  if (ok.role == Client) form.AddressField()->setText(ok.address);
  form.PortField()->setText(ok.port);

  form.OkButton()->click();

  if (ok.refusal == nullptr) {
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Role, ok.role);
    EXPECT_EQ(opened[0].Address, ok.role == Client ? QString(ok.address) : QString());
    EXPECT_EQ(opened[0].Port, QString(ok.port).toUInt());
    EXPECT_EQ(opened[0].Name, "Ann");  // as typed: the messages pad it to four
    EXPECT_EQ(form.result(), QDialog::Accepted);
  } else {
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.ErrorLine()->text(), UiText(*ok.refusal));
    EXPECT_TRUE(form.ErrorLine()->isVisible());
    EXPECT_EQ(form.focusWidget()->objectName(), ok.focusedField);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ServerAndClient, LanOkTest,
    testing::Values(LanOkCase{"ServerNeedsNoAddress", Server, "", "25666", nullptr, ""},
                    LanOkCase{"Client", Client, "192.168.1.20", "4000", nullptr, ""},
                    LanOkCase{"HighestPort", Client, "10.0.0.1", "65535", nullptr, ""},
                    LanOkCase{"TwoPoints", Client, "192.168.1", "4000", &texts::IncorrectIPAddress,
                              "AddressField"},
                    LanOkCase{"PointsSideBySide", Client, "192..168.1", "4000",
                              &texts::IncorrectIPAddress, "AddressField"},
                    LanOkCase{"PointFirst", Client, ".192.168.1", "4000",
                              &texts::IncorrectIPAddress, "AddressField"},
                    LanOkCase{"PointLast", Client, "192.168.1.", "4000", &texts::IncorrectIPAddress,
                              "AddressField"},
                    LanOkCase{"GroupOfFour", Client, "1921.68.1.2", "4000",
                              &texts::IncorrectIPAddress, "AddressField"},
                    LanOkCase{"EmptyAddress", Client, "", "4000", &texts::IncorrectIPAddress,
                              "AddressField"},
                    LanOkCase{"AddressCheckedBeforePort", Client, "192.168.1", "",
                              &texts::IncorrectIPAddress, "AddressField"},
                    LanOkCase{"EmptyPort", Server, "", "", &texts::IncorrectPort, "PortField"},
                    LanOkCase{"PortZero", Server, "", "0", &texts::IncorrectPort, "PortField"},
                    LanOkCase{"PortAboveTheLast", Client, "192.168.1.20", "70000",
                              &texts::IncorrectPort, "PortField"}),
    [](const testing::TestParamInfo<LanOkCase>& info) { return info.param.name; });

TEST(LanPasswordTest, PasswordIsCheckedBeforeTheGameOpens) {
  ClubFolder folder{{Profile("Anna", 2.5, 12, 300, "ab")}};
  std::vector<LanEntry> opened;
  LoginDialog form(ClubFileFor(false), 1, true, {},
                   [&opened](const LanEntry& entry) {
                     opened.push_back(entry);
                     return true;
                   },
                   {"", 25666});
  form.show();
  form.PasswordField()->setText("xx");
  form.OkButton()->click();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(form.ErrorLine()->text(), UiText(texts::TheIncorrectPassword));

  form.PasswordField()->setText("ab");
  form.OkButton()->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].Name, "Anna");
}

TEST_F(LanLoginTest, RefusedOpeningKeepsTheWindowOpenAndRemembersTheEntry) {
  LoginDialog& form = Open({"", 25666});
  form.NameField()->setText("Ann");
  form.ClientItem()->setChecked(true);
  form.AddressField()->setText("10.1.1");
  form.OkButton()->click();
  ASSERT_TRUE(form.ErrorLine()->isVisible());

  openerAnswer = false;
  form.AddressField()->setText("10.1.1.7");
  form.PortField()->setText("3000");
  form.OkButton()->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(form.isVisible());
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.ErrorLine()->isVisible());
  EXPECT_EQ(form.LastPlace().Address, "10.1.1.7");
  EXPECT_EQ(form.LastPlace().Port, 3000);
  // The player is known before the game opens, so that it can seat him.
  EXPECT_EQ(playerAtOpening.Name, QString("Ann").leftJustified(20));

  openerAnswer = true;
  form.ServerItem()->setChecked(true);
  form.OkButton()->click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].Role, Server);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.LastPlace().Address, "10.1.1.7");  // a server keeps the client's last address
}

struct WindowMode {
  const char* name;
  bool lanMode;
  int height;
};

class WindowModeTest : public testing::TestWithParam<WindowMode> {
 protected:
  ClubFolder folder;
};

TEST_P(WindowModeTest, ShowsTheLanControlsOnlyInLanModeWithoutOverlaps) {
  const WindowMode& mode = GetParam();
  LoginDialog form(ClubFileFor(mode.lanMode), 6, mode.lanMode, {}, {}, {"10.0.0.9", 4321});
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.height(), mode.height);
  for (QWidget* control : LanControls(form)) {
    EXPECT_EQ(control->isVisible(), mode.lanMode) << control->objectName().toStdString();
  }
  for (int n = 1; n <= AddressBoxCount; ++n) EXPECT_FALSE(form.ShownAddress(n)->isVisible());

  // Every control lies inside the window and clear of the others.
  form.ErrorLine()->show();
  QList<QWidget*> shown;
  for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) shown << child;
  }
  for (int n = 1; n <= AddressBoxCount && mode.lanMode; ++n) shown << form.ShownAddress(n);
  for (QWidget* control : shown) {
    EXPECT_TRUE(form.rect().contains(control->geometry())) << control->objectName().toStdString();
    for (QWidget* other : shown) {
      if (other != control) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << control->objectName().toStdString() << " " << other->objectName().toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowModeTest,
                         testing::Values(WindowMode{"AgainstTheComputer", false, 295},
                                         WindowMode{"Lan", true, 455}),
                         [](const testing::TestParamInfo<WindowMode>& info) {
                           return info.param.name;
                         });

TEST_F(LanLoginTest, TheHelpButtonOpensOnlyAWebPageOrALocalHelpFile) {
  const QUrl ownPage =
      QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/help/lan.html");
  folder.Write("rules.html", "<p>our club's own rules</p>");
  folder.Write("tool.sh", "#!/bin/sh\n");
  const QUrl clubPage = QUrl::fromLocalFile(folder.Path("rules.html"));
  const std::vector<std::pair<QString, QUrl>> cases = {
      {"https://example.org/lan-help.html", QUrl("https://example.org/lan-help.html")},
      {clubPage.toString(), clubPage},
      {"", ownPage},
      {"file:///usr/bin/xterm", ownPage},
      {QUrl::fromLocalFile(folder.Path("tool.sh")).toString(), ownPage},
      {QUrl::fromLocalFile(folder.Folder()).toString(), ownPage},
      {"javascript:alert(1)", ownPage},
      {"ftp://example.org/help.html", ownPage},
      {"mailto:someone@example.org", ownPage},
  };
  for (const auto& [configured, expected] : cases) {
    folder.Write("vantor.conf", "[Lan]\nHelpPage=" + configured.toUtf8() + "\n");
    OpenedAddresses desktop;
    QTest::mouseClick(Open().HelpButton(), Qt::LeftButton);
    EXPECT_EQ(desktop.opened, QList<QUrl>{expected}) << configured.toStdString();
  }
}

TEST_F(LanLoginTest, ServerIsPreselectedAndTheClientGetsTheLastAddress) {
  LoginDialog& form = Open({"10.0.0.9", 4321});
  EXPECT_TRUE(form.ServerItem()->isChecked());
  EXPECT_FALSE(form.AddressField()->isEnabled());
  EXPECT_FALSE(form.findChild<QLabel*>("AddressCaption")->isEnabled());
  EXPECT_TRUE(form.AddressField()->text().isEmpty());
  EXPECT_EQ(form.AddressField()->maxLength(), 20);
  EXPECT_EQ(form.PortField()->text(), "4321");
  EXPECT_EQ(form.PortField()->maxLength(), 5);
  EXPECT_FALSE(form.GamesBox()->isEnabled());
  EXPECT_EQ(form.GamesBox()->value(), 20);
  EXPECT_EQ(form.GamesBox()->minimum(), 1);
  EXPECT_EQ(form.GamesBox()->maximum(), 30);

  form.ClientItem()->setChecked(true);
  EXPECT_TRUE(form.AddressField()->isEnabled());
  EXPECT_TRUE(form.findChild<QLabel*>("AddressCaption")->isEnabled());
  EXPECT_EQ(form.AddressField()->text(), "10.0.0.9");
}

TEST_F(LanLoginTest, TypingFiltersBringBackTheLastAcceptedText) {
  LoginDialog& form = Open({"", 0});
  QTest::keyClicks(form.PortField(), "8a0-");
  EXPECT_EQ(form.PortField()->text(), "80");

  form.ClientItem()->setChecked(true);
  QTest::keyClicks(form.AddressField(), "10.0x.0 .5");
  EXPECT_EQ(form.AddressField()->text(), "10.0.0.5");
  EXPECT_EQ(form.LastPlace().Address, "10.0.0.5");

  // Choosing the server empties the field without forgetting the address.
  form.ServerItem()->setChecked(true);
  EXPECT_TRUE(form.AddressField()->text().isEmpty());
  EXPECT_EQ(form.LastPlace().Address, "10.0.0.5");
  form.ClientItem()->setChecked(true);
  EXPECT_EQ(form.AddressField()->text(), "10.0.0.5");
  QTest::keyClick(form.AddressField(), Qt::Key_Backspace);
  EXPECT_EQ(form.LastPlace().Address, "10.0.0.");
}

TEST_F(LanLoginTest, ChangingTheAddressHidesTheErrorLine) {
  LoginDialog& form = Open();
  form.ClientItem()->setChecked(true);
  form.AddressField()->setText("1.2.3");
  form.OkButton()->click();
  ASSERT_TRUE(form.ErrorLine()->isVisible());
  QTest::keyClicks(form.AddressField(), ".4");
  EXPECT_FALSE(form.ErrorLine()->isVisible());
}

// AddressesButton against an address-lookup service on 127.0.0.1, configured in the
// program folder's vantor.conf.
struct LookupCase {
  const char* name;
  const char* servedPath;  // nullptr: no service configured
  QString external;        // what the external address's box shows
};

class AddressLookupTest : public testing::TestWithParam<LookupCase> {
 protected:
  ClubFolder folder;
};

TEST_P(AddressLookupTest, BoxesShowInterfacesThenTheExternalAddressThenTheLoop) {
  const LookupCase& lookup = GetParam();
  std::optional<LocalServer> service;
  if (lookup.servedPath != nullptr) {
    service.emplace(lookup.servedPath, "203.0.113.7");
    folder.Write("vantor.conf", "[Lan]\nAddressLookup=" + service->Address().toEncoded() + "\n");
  }
  LoginDialog form(ClubFileFor(true), 6, true, {});
  form.show();

  form.AddressesButton()->click();
  QTRY_VERIFY_WITH_TIMEOUT(form.AddressesButton()->isEnabled(), 5000);

  std::vector<std::string> interfaces;
  for (const QString& address : InterfaceAddresses()) interfaces.push_back(address.toStdString());
  const std::vector<AddressBox> boxes = AddressBoxes(interfaces, lookup.external.toStdString());
  for (int n = 1; n <= AddressBoxCount; ++n) {
    const bool used = n <= static_cast<int>(boxes.size());
    EXPECT_EQ(form.ShownAddress(n)->isVisible(), used) << n;
    if (used) {
      EXPECT_EQ(form.ShownAddress(n)->text().toStdString(), boxes[n - 1].Address) << n;
    }
    EXPECT_TRUE(form.ShownAddress(n)->isReadOnly());
  }
  const int loop = static_cast<int>(boxes.size());
  EXPECT_EQ(form.ShownAddress(loop)->text(), "127.0.0.1");
  EXPECT_EQ(form.ShownAddress(loop)->toolTip(), UiText(texts::Loop));
  EXPECT_EQ(form.ShownAddress(loop - 1)->text(), lookup.external);
  if (service) {
    EXPECT_EQ(service->Requests(), QList<QByteArray>{"/get_ip.php"});
  }
}

INSTANTIATE_TEST_SUITE_P(Services, AddressLookupTest,
                         testing::Values(LookupCase{"Answered", "/get_ip.php", "203.0.113.7"},
                                         LookupCase{"Failed", "/elsewhere.php", ""},
                                         LookupCase{"NotConfigured", nullptr, ""}),
                         [](const testing::TestParamInfo<LookupCase>& info) {
                           return info.param.name;
                         });

TEST(AddressLookupClosing, ClosingTheWindowDropsAnUnansweredLookup) {
  ClubFolder folder;
  QTcpServer silent;  // takes the request and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  folder.Write(
      "vantor.conf",
      QString("[Lan]\nAddressLookup=http://127.0.0.1:%1\n").arg(silent.serverPort()).toUtf8());
  QTcpSocket* request = nullptr;
  {
    LoginDialog form(ClubFileFor(true), 6, true, {});
    form.show();
    form.AddressesButton()->click();
    EXPECT_FALSE(form.AddressesButton()->isEnabled());
    EXPECT_TRUE(form.ShownAddress(1)->isVisible());  // the window stays usable meanwhile
    QTRY_VERIFY(silent.hasPendingConnections());
    request = silent.nextPendingConnection();
  }
  QTRY_COMPARE(request->state(), QAbstractSocket::UnconnectedState);
}

// The session offers the last address and port again and keeps the port in
// the settings.
TEST(LanSessionTest, LastAddressAndPortComeBackAndTheSettingsKeepThem) {
  ClubFolder folder;
  const Settings saved = CurrentSettings();
  CurrentSettings().ServerPort = 5555;
  CurrentSettings().ServerAddress = "10.0.0.9";
  PlayerSession session;
  std::vector<LanEntry> opened;
  const LanOpener opener = [&opened](const LanEntry& entry) {
    opened.push_back(entry);
    return true;
  };
  auto loginWith = [&](auto fill) {
    QTimer::singleShot(0, [fill] {
      auto* form = qobject_cast<LoginDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      fill(*form);
      form->OkButton()->click();
    });
    return session.Login(6, true, opener, nullptr);
  };

  EXPECT_TRUE(loginWith([](LoginDialog& form) {
    EXPECT_EQ(form.PortField()->text(), "5555");
    form.ClientItem()->setChecked(true);
    EXPECT_EQ(form.AddressField()->text(), "10.0.0.9");
    form.AddressField()->setText("192.168.0.4");
    form.PortField()->setText("6000");
  }));
  EXPECT_EQ(CurrentSettings().ServerPort, 6000);
  EXPECT_EQ(CurrentSettings().ServerAddress, "192.168.0.4");

  EXPECT_TRUE(loginWith([](LoginDialog& form) {
    EXPECT_EQ(form.PortField()->text(), "6000");
    form.ClientItem()->setChecked(true);
    EXPECT_EQ(form.AddressField()->text(), "192.168.0.4");
  }));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].Address, "192.168.0.4");
  EXPECT_EQ(opened[1].Port, 6000);
  CurrentSettings() = saved;
}

}  // namespace
}  // namespace vantor
