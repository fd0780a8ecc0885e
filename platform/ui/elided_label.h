// Private to the platform layer: a one-line text that never hides what it
// says. When the text is wider than the control it ends in "...", and the
// whole text is the control's tooltip.
#pragma once

#include <QLabel>
#include <QString>

namespace platform {

class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {}
    void Set_full_text(const QString& text);
    const QString& Full_text() const { return full_; }
    // The tooltip shown while the whole text fits.
    void Set_own_tooltip(const QString& tip);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Refit();
    QString full_, own_tip_;
};

} // namespace platform
