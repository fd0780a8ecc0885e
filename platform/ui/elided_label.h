// Private to the platform layer: a one-line text that never hides what it
// says. When the text is wider than the control it ends in "...", and the
// whole text is the control's tooltip. The whole text's width is measured
// once per text and font, so a text that fits is never laid out again to
// check it.
#pragma once

#include <QLabel>
#include <QString>

namespace platform {

class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {}
    void Set_full_text(const QString& text);
    const QString& Full_text() const { return full_; }
    // The width the whole text takes.
    int Full_width() const;
    // The tooltip shown while the whole text fits.
    void Set_own_tooltip(const QString& tip);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Refit();
    QString full_, own_tip_;
    mutable int full_width_ = -1; // -1 until measured
};

} // namespace platform
