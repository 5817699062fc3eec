#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records every address the program asks the desktop to open, instead of
// opening it, while it lives.
class OpenedAddresses : public QObject {
  Q_OBJECT

 public:
  OpenedAddresses();
  ~OpenedAddresses() override;
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};
