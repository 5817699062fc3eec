#include "AboutDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "HelpPages.h"
#include "LanguageTables.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowFont.h"

namespace vantor {
namespace {

// The credits of the pictures, fonts and music, compiled in from assets/CREDITS.md.
QString CreditsText() {
  QFile credits(QStringLiteral(":/vantor/about/CREDITS.md"));
  return credits.open(QIODevice::ReadOnly) ? QString::fromUtf8(credits.readAll()) : QString();
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutDialog");
  const LangIndex language = CurrentLanguage();
  setWindowTitle(UiText(texts::About));
  resize(560, 520);

  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(QString::fromUtf8(TitleText(language)) + "  " + UiText(texts::VersionWord) +
                          " " + QStringLiteral(VANTOR_VERSION),
                      this);
  title_->setObjectName("AboutTitle");
  title_->setFont(WindowFont(20, true));
  layout->addWidget(title_);
  release_ = new QLabel(
      UiText(texts::ReleaseDateWord) + ": " + QString::fromUtf8(ReleaseDate(language)), this);
  release_->setObjectName("AboutRelease");
  layout->addWidget(release_);
  auto* ours = new QLabel(UiText(texts::OurCredits), this);
  ours->setWordWrap(true);
  layout->addWidget(ours);
  auto* freeParts = new QLabel(UiText(texts::FreePartsWeUse), this);
  freeParts->setFont(WindowFont(12, true));
  layout->addWidget(freeParts);
  credits_ = new QTextBrowser(this);
  credits_->setObjectName("AboutCredits");
  credits_->setOpenExternalLinks(true);
  credits_->setMarkdown(CreditsText());
  layout->addWidget(credits_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  helpButton_ = buttons->addButton(UiText(texts::ReadTheHelp), QDialogButtonBox::HelpRole);
  helpButton_->setObjectName("AboutHelp");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(helpButton_, &QPushButton::clicked, this,
          [this] { OpenHelp(HelpBook::Help, HelpTopic::Menu, this); });
  layout->addWidget(buttons);
}

}  // namespace vantor
