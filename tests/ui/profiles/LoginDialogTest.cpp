#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "LoginDialog.h"
#include "QtPrinters.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::ClubFolder;
using testing_support::Profile;

// One Ok in the login window: what is typed, and what comes of it.
struct LoginCase {
  const char* name;
  int slot;
  const char* typedName;  // nullptr leaves the name field as offered
  const char* password;
  const char* again;
  const TextEntry* refusal;  // nullptr: the player gets in
  const char* focusedField;  // where a refusal puts the focus
  PlayerProfile player;      // who got in
};

class LoginCaseTest : public testing::TestWithParam<LoginCase> {
 protected:
  ClubFolder folder{{Profile("Anna", 2.5, 12, 300, "ab"), Profile("Bob", 1.0, 3, 20, "")}};
};

TEST_P(LoginCaseTest, ChecksTheNameAndThePasswords) {
  const LoginCase& login = GetParam();
  LoginDialog form(ClubFileFor(false), login.slot, false, {});
  form.show();
  if (login.typedName != nullptr) form.NameField()->setText(QString::fromUtf8(login.typedName));
  form.PasswordField()->setText(login.password);
  form.RepeatField()->setText(login.again);

  form.OkButton()->click();

  if (login.refusal == nullptr) {
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.ErrorLine()->isVisible());
    EXPECT_EQ(form.Player().Slot, login.player.Slot);
    EXPECT_EQ(form.Player().Name, login.player.Name);
    EXPECT_EQ(form.Player().Password, login.player.Password);
  } else {
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.ErrorLine()->isVisible());
    EXPECT_EQ(form.ErrorLine()->text(), UiText(*login.refusal));
    EXPECT_EQ(form.focusWidget()->objectName(), login.focusedField);
  }
}

const PlayerProfile Nobody{};

INSTANTIATE_TEST_SUITE_P(
    KnownAndNewPlayers, LoginCaseTest,
    testing::Values(
        LoginCase{"KnownPlayerWithoutTrailingSpaces",
                  1,
                  nullptr,
                  "ab",
                  "",
                  nullptr,
                  "",
                  {1, "Anna", "ab   "}},
        LoginCase{"KnownPlayerWrongPassword", 1, nullptr, "ba", "", &texts::TheIncorrectPassword,
                  "PasswordField", Nobody},
        LoginCase{"KnownPlayerEmptyPassword", 2, nullptr, "", "", nullptr, "", {2, "Bob", "     "}},
        LoginCase{"KnownPlayerMustTypeHisPassword", 1, nullptr, "", "",
                  &texts::TheIncorrectPassword, "PasswordField", Nobody},
        LoginCase{
            "NewPlayer", 6, "Cleo", "xy", "xy", nullptr, "", {6, "Cleo                ", "xy   "}},
        LoginCase{"NewPlayerWithoutPassword",
                  6,
                  "Mr.X",
                  "",
                  "",
                  nullptr,
                  "",
                  {6, "Mr.X                ", "     "}},
        LoginCase{"NewPlayerPasswordsDiffer", 6, "Cleo", "xy", "xz",
                  &texts::ThePasswordsDoNotCoincide, "PasswordField", Nobody},
        LoginCase{"EmptyName", 6, "", "xy", "xy", &texts::IncorrectName, "NameField", Nobody},
        LoginCase{"BlankName", 6, "   ", "", "", &texts::IncorrectName, "NameField", Nobody},
        // The club file keeps names in code page 1251.
        LoginCase{"NameTheClubFileCannotHold", 6, "\xe6\x9d\x8e", "", "", &texts::IncorrectName,
                  "NameField", Nobody},
        LoginCase{
            "CyrillicName",
            6,
            "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd",
            "",
            "",
            nullptr,
            "",
            {6, QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd").leftJustified(20), "     "}}),
    [](const testing::TestParamInfo<LoginCase>& info) { return info.param.name; });

class LoginDialogTest : public testing::Test {
 protected:
  ClubFolder folder{{Profile("Anna", 2.5, 12, 300, "ab")}};
};

TEST_F(LoginDialogTest, KnownPlayerSeesHisNameAndTypesOnlyHisPassword) {
  LoginDialog form(ClubFileFor(false), 1, false, "Someone");
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.windowTitle(), UiText(texts::Welcome));
  EXPECT_EQ(form.height(), 295);
  EXPECT_EQ(form.NameField()->text(), "Anna");
  EXPECT_FALSE(form.NameField()->isEnabled());
  EXPECT_FALSE(form.RepeatField()->isEnabled());
  EXPECT_FALSE(form.findChild<QLabel*>("RepeatCaption")->isEnabled());
  EXPECT_TRUE(form.PasswordField()->isEnabled());
  EXPECT_EQ(form.focusWidget(), form.PasswordField());
  EXPECT_FALSE(form.ErrorLine()->isVisible());
}

TEST_F(LoginDialogTest, PasswordsShowAsHashes) {
  LoginDialog form(ClubFileFor(false), 6, false, {});
  for (QLineEdit* password : {form.PasswordField(), form.RepeatField()}) {
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(
        password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password),
        '#');
    EXPECT_EQ(password->maxLength(), 5);
  }
}

struct OfferedName {
  const char* name;
  bool lanMode;
  QString lastTyped;
  QString offered;
};

class OfferedNameTest : public LoginDialogTest, public testing::WithParamInterface<OfferedName> {};

TEST_P(OfferedNameTest, NewPlayerIsOfferedTheLastTypedNameWhenItFits) {
  const OfferedName& offer = GetParam();
  LoginDialog form(ClubFileFor(offer.lanMode), 6, offer.lanMode, offer.lastTyped);
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.NameField()->text(), offer.offered);
  EXPECT_EQ(form.NameField()->maxLength(), offer.lanMode ? 4 : 20);
  EXPECT_TRUE(form.NameField()->isEnabled());
  EXPECT_TRUE(form.RepeatField()->isEnabled());
  EXPECT_EQ(form.focusWidget(), form.NameField());
}

INSTANTIATE_TEST_SUITE_P(
    Names, OfferedNameTest,
    testing::Values(OfferedName{"NothingTypedYet", false, "", "Mr.X"},
                    OfferedName{"LastName", false, "  Robert ", "Robert"},
                    OfferedName{"TwentyCharacters", false, "ABCDEFGHIJKLMNOPQRST",
                                "ABCDEFGHIJKLMNOPQRST"},
                    OfferedName{"TooLong", false, "ABCDEFGHIJKLMNOPQRSTU", "Mr.X"},
                    OfferedName{"LanFourCharacters", true, "Rob ", "Rob"},
                    OfferedName{"LanTooLong", true, "Robert", "Mr.X"}),
    [](const testing::TestParamInfo<OfferedName>& info) { return info.param.name; });

TEST_F(LoginDialogTest, EnterInAFieldPressesOkAndTheNameIsRemembered) {
  LoginDialog form(ClubFileFor(false), 6, false, {});
  form.show();
  form.NameField()->setText("Dora");
  form.PasswordField()->setText("a");
  QTest::keyClick(form.PasswordField(), Qt::Key_Return);
  EXPECT_EQ(form.ErrorLine()->text(), UiText(texts::ThePasswordsDoNotCoincide));
  EXPECT_EQ(form.LastTypedName(), "Dora");
  form.RepeatField()->setText("a");
  QTest::keyClick(form.RepeatField(), Qt::Key_Return);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(LoginDialogTest, EscapeLeavesWithoutAPlayer) {
  LoginDialog form(ClubFileFor(false), 1, false, {});
  form.show();
  form.PasswordField()->setText("ab");
  QTest::keyClick(form.PasswordField(), Qt::Key_Escape);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vantor
