#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace vantor {

// A picture control: it keeps a canvas of its own size, repaints its piece of
// the window's background into it first and draws on top, so overlays look
// transparent. Painting the control only copies the canvas.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(QWidget* parent, const QImage* background);

  // Places the control and gives its canvas the same size.
  void Place(const QRect& rect);
  void RepaintFromBackground();
  // Paints the background piece of a rectangle of the canvas only.
  void RestoreRect(const QRect& rect);
  // The same with a painter already open on the canvas.
  void RestoreRect(QPainter& painter, const QRect& rect);
  QImage& Canvas() { return canvas_; }
  const QImage& Canvas() const { return canvas_; }

 signals:
  void MouseUp(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const QImage* background_;
  QImage canvas_;
};

}  // namespace vantor
