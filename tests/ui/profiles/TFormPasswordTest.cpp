#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "QtPrinters.h"
#include "TFormPassword.h"
#include "TQelCardsButton.h"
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
  TFormPassword form(ClubFileFor(false), login.slot, false, {});
  form.show();
  if (login.typedName != nullptr) form.Edit1()->setText(QString::fromUtf8(login.typedName));
  form.Edit2()->setText(login.password);
  form.Edit3()->setText(login.again);

  form.Button1()->click();

  if (login.refusal == nullptr) {
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.Label4()->isVisible());
    EXPECT_EQ(form.Player().Slot, login.player.Slot);
    EXPECT_EQ(form.Player().Name, login.player.Name);
    EXPECT_EQ(form.Player().Password, login.player.Password);
  } else {
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Label4()->isVisible());
    EXPECT_EQ(form.Label4()->text(), UiText(*login.refusal));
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
                  "Edit2", Nobody},
        LoginCase{"KnownPlayerEmptyPassword", 2, nullptr, "", "", nullptr, "", {2, "Bob", "     "}},
        LoginCase{"KnownPlayerMustTypeHisPassword", 1, nullptr, "", "",
                  &texts::TheIncorrectPassword, "Edit2", Nobody},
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
                  &texts::ThePasswordsDoNotCoincide, "Edit2", Nobody},
        LoginCase{"EmptyName", 6, "", "xy", "xy", &texts::IncorrectName, "Edit1", Nobody},
        LoginCase{"BlankName", 6, "   ", "", "", &texts::IncorrectName, "Edit1", Nobody},
        // The club file keeps names in code page 1251.
        LoginCase{"NameTheClubFileCannotHold", 6, "\xe6\x9d\x8e", "", "", &texts::IncorrectName,
                  "Edit1", Nobody},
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

class TFormPasswordTest : public testing::Test {
 protected:
  ClubFolder folder{{Profile("Anna", 2.5, 12, 300, "ab")}};
};

TEST_F(TFormPasswordTest, KnownPlayerSeesHisNameAndTypesOnlyHisPassword) {
  TFormPassword form(ClubFileFor(false), 1, false, "Someone");
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.windowTitle(), UiText(texts::Welcome));
  EXPECT_EQ(form.height(), 295);
  EXPECT_EQ(form.Edit1()->text(), "Anna");
  EXPECT_FALSE(form.Edit1()->isEnabled());
  EXPECT_FALSE(form.Edit3()->isEnabled());
  EXPECT_FALSE(form.findChild<QLabel*>("Label3")->isEnabled());
  EXPECT_TRUE(form.Edit2()->isEnabled());
  EXPECT_EQ(form.focusWidget(), form.Edit2());
  EXPECT_FALSE(form.Label4()->isVisible());
}

TEST_F(TFormPasswordTest, PasswordsShowAsHashes) {
  TFormPassword form(ClubFileFor(false), 6, false, {});
  for (QLineEdit* password : {form.Edit2(), form.Edit3()}) {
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

class OfferedNameTest : public TFormPasswordTest,
                        public testing::WithParamInterface<OfferedName> {};

TEST_P(OfferedNameTest, NewPlayerIsOfferedTheLastTypedNameWhenItFits) {
  const OfferedName& offer = GetParam();
  TFormPassword form(ClubFileFor(offer.lanMode), 6, offer.lanMode, offer.lastTyped);
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.Edit1()->text(), offer.offered);
  EXPECT_EQ(form.Edit1()->maxLength(), offer.lanMode ? 4 : 20);
  EXPECT_TRUE(form.Edit1()->isEnabled());
  EXPECT_TRUE(form.Edit3()->isEnabled());
  EXPECT_EQ(form.focusWidget(), form.Edit1());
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

TEST_F(TFormPasswordTest, EnterInAFieldPressesOkAndTheNameIsRemembered) {
  TFormPassword form(ClubFileFor(false), 6, false, {});
  form.show();
  form.Edit1()->setText("Dora");
  form.Edit2()->setText("a");
  QTest::keyClick(form.Edit2(), Qt::Key_Return);
  EXPECT_EQ(form.Label4()->text(), UiText(texts::ThePasswordsDoNotCoincide));
  EXPECT_EQ(form.LastTypedName(), "Dora");
  form.Edit3()->setText("a");
  QTest::keyClick(form.Edit3(), Qt::Key_Return);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(TFormPasswordTest, EscapeLeavesWithoutAPlayer) {
  TFormPassword form(ClubFileFor(false), 1, false, {});
  form.show();
  form.Edit2()->setText("ab");
  QTest::keyClick(form.Edit2(), Qt::Key_Escape);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vantor
